/*
 * Turns one component line of a project into a component object, or into messages that say why
 * there is none. The path is resolved, the bytes come from the overlay or else from the disk, and
 * the decoder's text goes to the code module reader; resource files and related documents skip the
 * decoding. The name is then chosen, cut and cleaned before the component is built. A null
 * component always comes with a message, while a loaded one may carry warnings too.
 */
#include "platform/vbfiles/component_reader.h"

#include "platform/files/file_system.h"
#include "platform/vbfiles/code_module_reader.h"
#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/path_resolution.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::vbfiles {
namespace {

// The last segment of a path as written in a project file.
std::u16string WrittenFileName(const std::u16string& path) {
  // Unquoted first, so that no closing quote stays on the name. Either slash separates:
  // "Forms\Main.frm" gives "Main.frm", and a path without one is returned whole.
  std::u16string p = UnquoteText(path);
  const size_t slash = p.find_last_of(u"/\\");
  return slash == std::u16string::npos ? p : p.substr(slash + 1);
}

}  // namespace

LoadedComponent ComponentReader::Read(const ComponentLine& line, const std::string& folder,
                                      const CcConstants& constants,
                                      const std::string& project_given) {
  // Ends the reading with no component and one warning, placed at the component's line in the
  // project file.
  auto warning = [&](std::string text) {
    return LoadedComponent{
        nullptr,
        {LoadMessage{LoadMessage::Kind::kWarning, project_given, line.line, std::move(text)}}};
  };
  if (line.path.empty()) return warning("component line names no file");
  const std::string written = ToUtf8(line.path);
  const std::optional<ResolvedPath> resolved = ResolvePath(folder, written);
  if (!resolved) return warning("file not found: " + written);
  std::string error;
  std::optional<std::string_view> bytes;
  // The overlay is asked first, by resolved path; the disk is read only when it has no text for
  // that path.
  if (overlay_) bytes = overlay_(resolved->open_path);
  if (!bytes) bytes = files::ReadWholeFileInto(resolved->open_path, bytes_, error);
  if (!bytes) return warning("cannot read " + written + ": " + error);
  if (line.type == kResFile || line.type == kRelatedDocument) {
    // No code: named by the file name as written, extension kept.
    return {std::make_shared<VBComponent>(WrittenFileName(line.path), line.type,
                                          CodeModuleContent{}, resolved->relative),
            {}};
  }
  // The decoded text may lie in `text_`, which the next Read overwrites.
  ModuleFile module = ReadCodeModule(decoder_.Decode(*bytes, text_), constants);
  // Messages about the contents name the component's own file and its lines; those about the path
  // or the name point to the project's line.
  const std::string file = JoinPath(FolderOf(project_given), resolved->relative);
  if (module.refused) {
    return {nullptr,
            {{LoadMessage::Kind::kError, file, module.refused->line,
              std::move(module.refused->what), project_given}}};
  }
  // The name in the file's header wins over the one on the project's line, and the file name
  // without its extension comes last.
  std::u16string name;
  if (module.vb_name) {
    name = *module.vb_name;
  } else if (!line.name.empty()) {
    name = line.name;
  } else {
    name = WithoutExtension(WrittenFileName(line.path));
  }
  // The result tables are made of tab-separated rows: a tab or a line break
  // in a name would split its row, so the name holds U+FFFD instead.
  std::vector<LoadMessage> messages;
  // Cut before the control characters are looked for, so a character beyond the bound causes no
  // second warning.
  if (const size_t n = BoundedNameLength(name); n < name.size()) {
    name.resize(n);
    messages.push_back({LoadMessage::Kind::kWarning, project_given, line.line,
                        "the component's name is " + NameCutText()});
  }
  if (HoldsControlCharacter(name)) {
    name = WithVisibleControlCharacters(std::move(name));
    messages.push_back(
        {LoadMessage::Kind::kWarning, project_given, line.line,
         "the component's name holds a control character, read as U+FFFD: " + ToUtf8(name)});
  }
  // The project's line says only that it is a form; whether it is an MDI form is known once the
  // file is read.
  const ComponentType type = (line.type == kForm && module.mdi_form) ? kMDIForm : line.type;
  LoadedComponent loaded{std::make_shared<VBComponent>(
                             std::move(name), type, std::move(module.content), resolved->relative),
                         std::move(messages)};
  // Added after the warnings about the name, in the order the module reader gave them.
  for (LineWarning& w : module.warnings) {
    loaded.messages.push_back(
        {LoadMessage::Kind::kWarning, file, w.line, std::move(w.what), project_given});
  }
  return loaded;
}

}  // namespace qorvex::vbfiles
