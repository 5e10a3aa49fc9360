// The loader's entry: inputs to projects. Each input is a .vbp, a .vbg or a
// directory; whatever fails becomes a message and the rest goes on.
#include "platform/vbfiles/loader.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "platform/files/file_system.h"
#include "platform/system/thread_placement.h"
#include "platform/system/usable_cores.h"
#include "platform/vbfiles/component_reader.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/group_file.h"
#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/lines.h"
#include "platform/vbfiles/path_resolution.h"
#include "platform/vbfiles/project_file.h"
#include "source/utf.h"

namespace qorvex {
namespace {

using namespace vbfiles;

class Loader {
 public:
  explicit Loader(const LoadOptions& options)
      : options_(options),
        reader_(options_),
        threads_(options.threads > 0 ? options.threads : system::UsableCores()),
        progress_(options.progress) {
    if (!reader_.decoder().ok()) {
      Message(LoadMessage::Kind::kWarning, "--encoding", 0,
              "unknown code page '" + options.encoding + "', reading WINDOWS-1252");
    }
  }

  void LoadInput(const std::string& input) {
    if (result_.cancelled) return;
    if (files::IsDirectory(input)) {
      std::vector<UnreadableDirectory> unreadable;
      const std::vector<std::string> found = FindProjectFiles(input, unreadable);
      const bool top_unreadable = !unreadable.empty() && unreadable[0].path == input;
      if (top_unreadable) {
        Message(LoadMessage::Kind::kError, input, 0,
                "cannot read this directory: " + unreadable[0].reason);
      } else {
        for (const UnreadableDirectory& d : unreadable) {
          Message(LoadMessage::Kind::kWarning, input, 0,
                  "cannot read directory " + d.path + ": " + d.reason);
        }
        if (found.empty()) {
          Message(LoadMessage::Kind::kError, input, 0, "no .vbp file below this directory");
        }
      }
      for (size_t k = 0; k < found.size(); ++k) {
        const std::string& relative = found[k];
        if (result_.cancelled) break;
        if (k == kMaxProjectsPerInput) {
          Message(LoadMessage::Kind::kError, input, 0, TooManyProjectsText());
          break;
        }
        const std::string path = JoinPath(input, relative);
        LoadProject(path, path);
      }
    } else if (const std::string missing = files::MissingPathReason(input); !missing.empty()) {
      Message(LoadMessage::Kind::kError, input, 0, missing);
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
  // Counts a file read on any thread.
  void FileRead() { files_read_.fetch_add(1, std::memory_order_relaxed); }
  // Tells the progress callback, on the loading thread; false once loading
  // is to stop.
  bool GoOn() {
    if (progress_ && !result_.cancelled) result_.cancelled = !progress_(files_read_.load());
    return !result_.cancelled;
  }

  void Message(LoadMessage::Kind kind, const std::string& file, int64_t line, std::string text) {
    result_.messages.push_back({kind, file, line, std::move(text)});
  }

  // Decoded physical lines of a project or group file, named `given` in
  // messages; false after an error when it cannot be read or has too many
  // lines.
  bool ReadLines(const std::string& path, const std::string& given,
                 std::vector<std::u16string>& lines) {
    std::string bytes;
    std::string error;
    const bool read = files::ReadWholeFile(path, bytes, error);
    FileRead();
    GoOn();
    if (!read) {
      Message(LoadMessage::Kind::kError, given, 0, "cannot read: " + error);
      return false;
    }
    std::vector<int64_t> cut_lines;
    lines = SplitLines(reader_.decoder().Decode(bytes), &cut_lines);
    if (lines.size() > kMaxLinesPerFile) {
      Message(LoadMessage::Kind::kError, given, static_cast<int64_t>(lines.size()),
              TooManyLinesText());
      return false;
    }
    for (const int64_t line : cut_lines) {
      Message(LoadMessage::Kind::kWarning, given, line, LineCutText());
    }
    return true;
  }

  void LoadGroup(const std::string& input) {
    std::vector<std::u16string> lines;
    if (!ReadLines(input, input, lines)) return;
    const std::string folder = FolderOf(input);
    const std::vector<GroupEntry> entries = ParseGroupFile(lines);
    for (size_t k = 0; k < entries.size(); ++k) {
      const GroupEntry& entry = entries[k];
      if (result_.cancelled) break;
      if (k == kMaxProjectsPerInput) {
        Message(LoadMessage::Kind::kError, input, entry.line, TooManyProjectsText());
        break;
      }
      const std::string written = ToUtf8(entry.path);
      if (written.empty()) {
        Message(LoadMessage::Kind::kError, input, entry.line, "project line names no file");
        continue;
      }
      // A group names projects: a group there (itself, say) would be read as
      // a project file, which it is not.
      if (HasExtension(written, ".vbg")) {
        Message(LoadMessage::Kind::kError, input, entry.line,
                "a group lists projects, not groups: " + written);
        continue;
      }
      const std::optional<ResolvedPath> resolved = ResolvePath(folder, written);
      // A folder ("." too, which no folder entry matches) is no project.
      if (files::IsDirectory(resolved ? resolved->open_path : JoinPath(folder, written))) {
        Message(LoadMessage::Kind::kError, input, entry.line, "project is a directory: " + written);
        continue;
      }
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
    if (!ReadLines(path, given, lines)) return;
    if (result_.cancelled) return;
    const ProjectFile file = ParseProjectFile(lines);
    if (!file.IsProject()) {
      Message(LoadMessage::Kind::kError, given, 0,
              "not a Visual Basic project (no component line and no Type= line)");
      return;
    }
    if (file.components.size() > kMaxComponents) {
      Message(
          LoadMessage::Kind::kError, given, file.components.back().line,
          "more than " + std::to_string(kMaxComponents) + " components: the project is not loaded");
      return;
    }
    std::u16string name = file.name ? *file.name : WithoutExtension(FromUtf8(FileNameOf(path)));
    if (const size_t n = BoundedNameLength(name); n < name.size()) {
      name.resize(n);
      Message(LoadMessage::Kind::kWarning, given, file.name_line,
              "the project's name is " + NameCutText());
    }
    auto project = std::make_shared<VBProject>(name, given);
    std::vector<LineWarning> cond_comp_warnings;
    const CcConstants constants =
        ProjectConstants(file.cond_comp ? *file.cond_comp : u"", &cond_comp_warnings);
    for (LineWarning& w : cond_comp_warnings) {
      Message(LoadMessage::Kind::kWarning, given, file.cond_comp_line, std::move(w.what));
    }
    // A link to a project file stands for the project where it lies: its
    // paths are relative to the target's folder.
    const std::string folder =
        files::IsSymbolicLink(path) ? FolderOf(files::CanonicalPath(path)) : FolderOf(path);
    std::vector<LoadedComponent> components =
        ReadComponents(file.components, folder, constants, given);
    if (result_.cancelled) return;
    for (LoadedComponent& loaded : components) {
      for (LoadMessage& m : loaded.messages) result_.messages.push_back(std::move(m));
      if (loaded.component) project->VBComponents().Add(std::move(loaded.component));
    }
    result_.projects.push_back(std::move(project));
  }

  // The components in the order of their lines. Reading a file is most of
  // the loading, so readers on as many threads as there are cores take the
  // files in turn, each thread on a core of its own; what they give is put
  // in order here, so the result and its messages do not depend on which
  // thread read what.
  std::vector<LoadedComponent> ReadComponents(const std::vector<ComponentLine>& lines,
                                              const std::string& folder,
                                              const CcConstants& constants,
                                              const std::string& given) {
    std::vector<LoadedComponent> loaded(lines.size());
    std::atomic<size_t> next{0};
    // Only the loading thread tells the progress; a stop ends every reader.
    auto read = [&](ComponentReader& reader, bool loading_thread) {
      for (size_t k = next++; k < lines.size(); k = next++) {
        loaded[k] = reader.Read(lines[k], folder, constants, given);
        FileRead();
        if (loading_thread && !GoOn()) next = lines.size();
      }
    };
    const auto helpers = static_cast<size_t>(
        std::max<int64_t>(0, std::min<int64_t>(threads_, static_cast<int64_t>(lines.size())) - 1));
    if (helper_readers_.size() < helpers) helper_readers_.resize(helpers);
    std::vector<std::exception_ptr> failures(helpers);
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (size_t h = 0; h < helpers; ++h) {
      try {
        pool.emplace_back([&, h] {
          try {
            // The loading thread keeps whichever core it is on; the helpers
            // take the others.
            system::PlaceThread(static_cast<int64_t>(h) + 1);
            // Made on its own thread: building a decoder takes a few
            // milliseconds that the other threads spend reading.
            std::unique_ptr<ComponentReader>& reader = helper_readers_[h];
            if (!reader) reader = std::make_unique<ComponentReader>(options_);
            read(*reader, false);
          } catch (...) {
            failures[h] = std::current_exception();
            next = lines.size();
          }
        });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: those started read the rest
      }
    }
    try {
      read(reader_, true);
    } catch (...) {
      next = lines.size();
      for (std::thread& t : pool) t.join();
      throw;
    }
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& failure : failures) {
      if (failure) std::rethrow_exception(failure);
    }
    // The helpers may have read the last files after the loading thread last
    // told the progress: tell it the full count.
    if (!pool.empty()) GoOn();
    return loaded;
  }

  const LoadOptions& options_;  // outlives the loader
  ComponentReader reader_;                          // also decodes the project and group files
  const int64_t threads_;
  // One for each helper thread, made when first needed.
  std::vector<std::unique_ptr<ComponentReader>> helper_readers_;
  const std::function<bool(int64_t)> progress_;
  std::atomic<int64_t> files_read_{0};
  LoadResult result_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

LoadResult LoadInputs(const std::vector<std::string>& inputs, const LoadOptions& options) {
  Loader loader(options);
  for (const std::string& input : inputs) loader.LoadInput(input);
  return loader.Take();
}

void AddLoadedProjects(VBE& vbe, LoadResult& loaded) {
  for (auto& project : loaded.projects) vbe.VBProjects().Add(std::move(project));
  loaded.projects.clear();
}

}  // namespace qorvex
