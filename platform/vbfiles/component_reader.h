// Reading one component file of a project: its path resolved, the file read
// and decoded, its code module read. A reader holds its own decoder and
// buffers, so that readers on two threads share nothing.
#pragma once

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
  explicit ComponentReader(const std::string& encoding) : decoder_(encoding) {}

  Decoder& decoder() { return decoder_; }
  // `folder` holds the project file, `project_given` names it in messages.
  LoadedComponent Read(const ComponentLine& line, const std::string& folder,
                       const CcConstants& constants, const std::string& project_given);

 private:
  Decoder decoder_;
  // The file being read and its text; their memory serves every file.
  std::string bytes_;
  std::u16string text_;
};

}  // namespace qorvex::vbfiles
