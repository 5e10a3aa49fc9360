// Reading one component file of a project: its path resolved, the file read
// and decoded, its code module read. A reader holds its own decoder and
// buffers, so that readers on two threads share nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vbfiles/cc_expression.h"
#include "platform/vbfiles/decoding.h"
#include "platform/vbfiles/loader.h"
#include "platform/vbfiles/project_file.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {

// The component a line of a .vbp names, or the warning that stands for it,
// and warnings about its file.
struct LoadedComponent {
  std::shared_ptr<VBComponent> component;
  std::vector<LoadMessage> messages;
};

class ComponentReader {
 public:
  // `options` gives the encoding and the texts that stand in for files; it
  // outlives the reader.
  explicit ComponentReader(const LoadOptions& options)
      : decoder_(options.encoding), overlay_(options.overlay) {}

  Decoder& decoder() { return decoder_; }
  // `folder` holds the project file, `project_given` names it in messages.
  LoadedComponent Read(const ComponentLine& line, const std::string& folder,
                       const CcConstants& constants, const std::string& project_given);

 private:
  Decoder decoder_;
  const std::function<std::optional<std::string_view>(const std::string&)>& overlay_;
  // The file being read and its text; their memory serves every file.
  std::string bytes_;
  std::u16string text_;
};

}  // namespace qorvex::vbfiles
