// The loader's entry: inputs to projects. Each input is a .vbp, a .vbg or a
// directory; whatever fails becomes a message and the rest goes on.
#include "platform/vbfiles/loader.h"

#include <atomic>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "platform/vbfiles/component_reader.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "platform/files/file_system.h"
#include "platform/vbfiles/group_file.h"
#include "platform/vbfiles/lines.h"
#include "platform/vbfiles/path_resolution.h"
#include "platform/vbfiles/project_file.h"
#include "source/utf.h"

namespace qorvex {
namespace {

using namespace vbfiles;

class Loader {
 public:
  explicit Loader(const LoadOptions& options) : encoding_(options.encoding), reader_(encoding_) {
    if (!reader_.decoder().ok()) {
      Message(LoadMessage::Kind::kWarning, "--encoding", 0,
              "unknown code page '" + options.encoding + "', reading WINDOWS-1252");
    }
  }

  void LoadInput(const std::string& input) {
    if (files::IsDirectory(input)) {
      const std::vector<std::string> found = FindProjectFiles(input);
      if (found.empty()) {
        Message(LoadMessage::Kind::kError, input, 0, "no .vbp file below this directory");
      }
      for (const std::string& relative : found) {
        const std::string path = JoinPath(input, relative);
        LoadProject(path, path);
      }
    } else if (!files::PathExists(input)) {
      Message(LoadMessage::Kind::kError, input, 0, "no such file or directory");
    } else if (HasExtension(input, ".vbg")) {
      LoadGroup(input);
    } else if (HasExtension(input, ".vbp")) {
      LoadProject(input, input);
    } else {
      Message(LoadMessage::Kind::kError, input, 0, "not a .vbp, .vbg or directory");
    }
  }

  LoadResult Take() { return std::move(result_); }

 private:
  void Message(LoadMessage::Kind kind, const std::string& file, int64_t line, std::string text) {
    result_.messages.push_back({kind, file, line, std::move(text)});
  }

  // Decoded physical lines of a file; false after a message when unreadable.
  bool ReadLines(const std::string& path, std::vector<std::u16string>& lines, std::string& error) {
    std::string bytes;
    if (!files::ReadWholeFile(path, bytes, error)) return false;
    lines = SplitLines(reader_.decoder().Decode(bytes));
    return true;
  }

  void LoadGroup(const std::string& input) {
    std::vector<std::u16string> lines;
    std::string error;
    if (!ReadLines(input, lines, error)) {
      Message(LoadMessage::Kind::kError, input, 0, "cannot read: " + error);
      return;
    }
    const std::string folder = FolderOf(input);
    for (const GroupEntry& entry : ParseGroupFile(lines)) {
      const std::string written = ToUtf8(entry.path);
      const std::optional<ResolvedPath> resolved = ResolvePath(folder, written);
      if (!resolved) {
        Message(LoadMessage::Kind::kError, input, entry.line, "project not found: " + written);
        continue;
      }
      LoadProject(resolved->open_path, JoinPath(folder, resolved->written));
    }
  }

  // `path` is where the file is opened, `given` how the user names it.
  void LoadProject(const std::string& path, const std::string& given) {
    // A project reached twice is loaded once, at its first place.
    if (!seen_.insert(files::CanonicalPath(path)).second) return;
    std::vector<std::u16string> lines;
    std::string error;
    if (!ReadLines(path, lines, error)) {
      Message(LoadMessage::Kind::kError, given, 0, "cannot read: " + error);
      return;
    }
    const ProjectFile file = ParseProjectFile(lines);
    if (!file.IsProject()) {
      Message(LoadMessage::Kind::kError, given, 0,
              "not a Visual Basic project (no component line and no Type= line)");
      return;
    }
    const std::u16string name =
        file.name ? *file.name : WithoutExtension(FromUtf8(FileNameOf(path)));
    auto project = std::make_shared<VBProject>(name, given);
    const CcConstants constants = ProjectConstants(file.cond_comp ? *file.cond_comp : u"");
    const std::string folder = FolderOf(path);
    for (LoadedComponent& loaded : ReadComponents(file.components, folder, constants, given)) {
      if (loaded.message) result_.messages.push_back(std::move(*loaded.message));
      if (loaded.component) project->VBComponents().Add(std::move(loaded.component));
    }
    result_.projects.push_back(std::move(project));
  }

  // The components in the order of their lines. Reading a file is most of
  // the loading, so two readers take the files in turn on two threads where
  // the machine has more than one core; what they give is put in order here, so the
  // result and its messages do not depend on which thread read what.
  std::vector<LoadedComponent> ReadComponents(const std::vector<ComponentLine>& lines,
                                              const std::string& folder,
                                              const CcConstants& constants,
                                              const std::string& given) {
    std::vector<LoadedComponent> loaded(lines.size());
    std::atomic<size_t> next{0};
    auto read = [&](ComponentReader& reader) {
      for (size_t k = next++; k < lines.size(); k = next++) {
        loaded[k] = reader.Read(lines[k], folder, constants, given);
      }
    };
    if (lines.size() < 2 || std::thread::hardware_concurrency() < 2) {
      read(reader_);
      return loaded;
    }
    std::exception_ptr helper_failure;
    std::thread helper;
    try {
      helper = std::thread([&] {
        try {
          // Made on its own thread: building its decoder takes a few
          // milliseconds that the first thread spends reading.
          if (!helper_reader_) helper_reader_ = std::make_unique<ComponentReader>(encoding_);
          read(*helper_reader_);
        } catch (...) {
          helper_failure = std::current_exception();
          next = lines.size();
        }
      });
    } catch (const std::system_error&) {
      read(reader_);  // no second thread to be had: one reads them all
      return loaded;
    }
    try {
      read(reader_);
    } catch (...) {
      next = lines.size();
      helper.join();
      throw;
    }
    helper.join();
    if (helper_failure) std::rethrow_exception(helper_failure);
    return loaded;
  }

  const std::string encoding_;
  ComponentReader reader_;                          // also decodes the project and group files
  std::unique_ptr<ComponentReader> helper_reader_;  // made when first needed
  LoadResult result_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

LoadResult LoadInputs(const std::vector<std::string>& inputs, const LoadOptions& options) {
  Loader loader(options);
  for (const std::string& input : inputs) loader.LoadInput(input);
  return loader.Take();
}

}  // namespace qorvex
