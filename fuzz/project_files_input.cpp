// The project file reader under arbitrary bytes: the same bytes as P.vbp and
// as G.vbg in a scratch folder that also holds a module, a class, a form and
// a project file the lines can name.
#include <string>

#include "fuzz/fuzz_inputs.h"
#include "platform/vbfiles/loader.h"
#include "tests/support/test_files.h"

namespace qorvex::fuzz {
namespace {

// The files beside the input that its lines can name.
void WriteNeighbours(const testing::ScratchDir& folder) {
  folder.Write("Module1.bas", "Attribute VB_Name = \"Module1\"\r\nSub Main()\r\nEnd Sub\r\n");
  folder.Write("Class1.cls",
               "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
               "Attribute VB_Name = \"Class1\"\r\nPublic Function F() As Long\r\nEnd Function\r\n");
  folder.Write("Form1.frm",
               "VERSION 5.00\r\nBegin VB.Form Form1\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n"
               "Private Sub Form_Load()\r\nEnd Sub\r\n");
  folder.Write("sub/Other.vbp", "Type=Exe\r\nModule=Module1; ..\\Module1.bas\r\n");
}

// One folder for the process, made at the first input and removed at exit.
const testing::ScratchDir& Folder() {
  static const testing::ScratchDir folder;
  static const bool written = (WriteNeighbours(folder), true);
  (void)written;
  return folder;
}

}  // namespace

void LoadProjectFiles(std::string_view bytes) {
  const testing::ScratchDir& folder = Folder();
  const std::string content(bytes);
  const std::string project = folder.Write("P.vbp", content);
  const std::string group = folder.Write("G.vbg", content);
  LoadInputs({project}, LoadOptions{});
  LoadInputs({group}, LoadOptions{});
}

}  // namespace qorvex::fuzz
