// The limits tests' project, written with CRLF line ends as the IDE saves.
#include "tests/apps/qorvex/limits_fixture.h"

#include <utility>

namespace qorvex::testing {
namespace {

// Writes a small project of one module and one form, and runs the analyser on a given project with
// shared options. The sources are spelled with a bare \n and pass through Crlf, which makes each
// \n a \r\n; a text already holding \r\n would get its \r twice. AnalyseAs adds the format and the
// working folder, then hands over to AnalyseQuietly, which builds the argument list and starts the
// process.
std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

}  // namespace

std::string WriteLimitsProject(const ScratchDir& dir, const std::string& folder) {
  dir.Write(folder + "modA.bas",
            Crlf("Attribute VB_Name = \"modA\"\n"
                 "Option Explicit\n"
                 "\n"
                 "Public Sub Busy(ByVal n As Long)\n"
                 "    If n > 0 Then n = 1\n"
                 "    If n > 1 Then n = 2\n"
                 "End Sub\n"
                 "' qorvex: ignore McCabe\n"
                 "Private Sub Quiet(ByVal n As Long)\n"
                 "    If n > 0 Then n = 1\n"
                 "    If n > 1 Then n = 2\n"
                 "End Sub\n"
                 "Private Sub Loud(ByVal n As Long, ByVal a As Long, b) ' qorvex: ignore\n"
                 "    If n > 0 Then n = 1\n"
                 "    If n > 1 Then n = 2\n"
                 "End Sub\n"
                 "' qorvex: ignore LOC\n"
                 "Private Sub Other(ByVal n As Long)\n"
                 "    If n > 0 Then n = 1\n"
                 "    If n > 1 Then n = 2\n"
                 "End Sub\n"));
  dir.Write(folder + "frmB.frm", Crlf("VERSION 5.00\n"
                             "Begin VB.Form frmB\n"
                             "   Caption         =   \"B\"\n"
                             "   ClientHeight    =   3000\n"
                             "End\n"
                             "Attribute VB_Name = \"frmB\"\n"
                             "Attribute VB_GlobalNameSpace = False\n"
                             "Attribute VB_Creatable = False\n"
                             "Attribute VB_PredeclaredId = True\n"
                             "Attribute VB_Exposed = False\n"
                             "Option Explicit\n"
                             "\n"
                             "Private Sub Form_Load()\n"
                             "    Dim x As Long\n"
                             "    If x = 0 Then x = 1\n"
                             "    If x = 1 Then x = 2\n"
                             "    If x = 2 Then x = 3\n"
                             "End Sub\n"));
  return dir.Write(folder + "P.vbp", Crlf("Type=Exe\n"
                                 "Module=modA; modA.bas\n"
                                 "Form=frmB.frm\n"
                                 "Name=\"P\"\n"));
}

ProcessRun AnalyseQuietly(std::vector<std::string> options, const std::string& path,
                          const ProcessSetup& setup) {
  // The path goes last, after the caller's options.
  std::vector<std::string> args = {"analyse", "-q"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(path);
  return RunQorvexProcess(args, setup);
}

ProcessRun AnalyseAs(const std::string& format, std::vector<std::string> options,
                     const std::string& path, const std::string& folder) {
  options.insert(options.begin(), {"--format", format});
  ProcessSetup setup;
  setup.working_folder = folder;
  return AnalyseQuietly(std::move(options), path, setup);
}

}  // namespace qorvex::testing
