// The loader's entry: inputs to projects. Each input is a .vbp, a .vbg or a
// directory; whatever fails becomes a message and the rest goes on.
#include "platform/vbfiles/loader.h"

#include <unordered_set>

#include "platform/vbfiles/code_module_reader.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/decoding.h"
#include "platform/vbfiles/file_system.h"
#include "platform/vbfiles/group_file.h"
#include "platform/vbfiles/lines.h"
#include "platform/vbfiles/path_resolution.h"
#include "platform/vbfiles/project_file.h"
#include "source/utf.h"

namespace qorvex {
namespace {

using namespace vbfiles;

std::u16string WithoutExtension(std::u16string name) {
  const size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos && dot > 0) name.resize(dot);
  return name;
}

// The last segment of a path as written in a project file.
std::u16string WrittenFileName(const std::u16string& path) {
  std::u16string p = UnquoteText(path);
  const size_t slash = p.find_last_of(u"/\\");
  return slash == std::u16string::npos ? p : p.substr(slash + 1);
}

class Loader {
 public:
  explicit Loader(const LoadOptions& options) : decoder_(options.encoding) {
    if (!decoder_.ok()) {
      Message(LoadMessage::Kind::kWarning, "--encoding", 0,
              "unknown code page '" + options.encoding + "', reading WINDOWS-1252");
    }
  }

  void LoadInput(const std::string& input) {
    if (IsDirectory(input)) {
      const std::vector<std::string> found = FindProjectFiles(input);
      if (found.empty()) {
        Message(LoadMessage::Kind::kError, input, 0, "no .vbp file below this directory");
      }
      for (const std::string& relative : found) {
        const std::string path = JoinPath(input, relative);
        LoadProject(path, path);
      }
    } else if (!PathExists(input)) {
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
    if (!ReadWholeFile(path, bytes, error)) return false;
    lines = SplitLines(decoder_.Decode(bytes));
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
    if (!seen_.insert(CanonicalPath(path)).second) return;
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
    for (const ComponentLine& line : file.components) {
      std::shared_ptr<VBComponent> component = LoadComponent(line, folder, constants, given);
      if (component) project->VBComponents().Add(std::move(component));
    }
    result_.projects.push_back(std::move(project));
  }

  std::shared_ptr<VBComponent> LoadComponent(const ComponentLine& line, const std::string& folder,
                                             const CcConstants& constants,
                                             const std::string& project_given) {
    const std::string written = ToUtf8(line.path);
    const std::optional<ResolvedPath> resolved = ResolvePath(folder, written);
    if (!resolved) {
      Message(LoadMessage::Kind::kWarning, project_given, line.line, "file not found: " + written);
      return nullptr;
    }
    std::string error;
    if (!ReadWholeFile(resolved->open_path, bytes_, error)) {
      Message(LoadMessage::Kind::kWarning, project_given, line.line,
              "cannot read " + written + ": " + error);
      return nullptr;
    }
    if (line.type == kResFile || line.type == kRelatedDocument) {
      // No code: named by the file name as written, extension kept.
      return std::make_shared<VBComponent>(WrittenFileName(line.path), line.type,
                                           CodeModuleContent{}, resolved->relative);
    }
    ModuleFile module = ReadCodeModule(decoder_.Decode(bytes_, text_), constants);
    std::u16string name;
    if (module.vb_name) {
      name = *module.vb_name;
    } else if (!line.name.empty()) {
      name = line.name;
    } else {
      name = WithoutExtension(WrittenFileName(line.path));
    }
    const int16_t type =
        (line.type == kForm && module.mdi_form) ? int16_t{kMDIForm} : line.type;
    return std::make_shared<VBComponent>(std::move(name), type, std::move(module.content),
                                         resolved->relative);
  }

  Decoder decoder_;
  // The component file being read and its text; their memory serves every file.
  std::string bytes_;
  std::u16string text_;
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
