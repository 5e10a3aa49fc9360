// Temporary Visual Basic projects for tests.
#include "tests/support/vb_project.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/vbfiles/loader.h"
#include "source/utf.h"
#include "source/utf8_path.h"

namespace qorvex::testing {
namespace {

// Writes a Visual Basic project to disk, loads it and drives a document's analysis of it.
// TempProject writes the component files and then the project file naming them; Load passes that
// file to LoadVbp, which fills a new VBE. A Session connects a QorvexDoc to such an environment,
// Analyse selects a module and presses the button, and Rows reads what the result tables hold at
// that time.
std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Extension(const std::string& key) {
  if (key == "Module") return ".bas";
  if (key == "Class") return ".cls";
  if (key == "Form") return ".frm";
  if (key == "UserControl") return ".ctl";
  return ".txt";
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace

TempProject::TempProject(const std::vector<VbModule>& modules, const std::string& name) {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() / ("qorvex-test-" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
  std::string vbp = "Type=Exe\n";
  for (const VbModule& m : modules) {
    const std::string file = m.name + Extension(m.key);
    std::string header;
    if (m.key == "Class") {
      header = "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\n";
    } else if (m.key == "Form") {
      header = "VERSION 5.00\nBegin VB.Form " + m.name + "\n   Caption = \"" + m.name + "\"\nEnd\n";
    }
    // Crlf puts a '\r' before every '\n', so header and code must come with bare '\n'; a "\r\n"
    // would end up as "\r\r\n".
    Write(dir_ / Utf8Path(file), Crlf(header + "Attribute VB_Name = \"" + m.name + "\"\n" + m.code));
    // These two keys carry the component name before the file, as in "Module=A; A.bas"; the others
    // name the file alone, as in "Form=F.frm".
    if (m.key == "Module" || m.key == "Class") {
      vbp += m.key + "=" + m.name + "; " + file + "\n";
    } else {
      vbp += m.key + "=" + file + "\n";
    }
  }
  vbp += "Name=\"" + name + "\"\n";
  vbp_ = dir_ / Utf8Path(name + ".vbp");
  Write(vbp_, Crlf(vbp));
}

TempProject::~TempProject() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::shared_ptr<VBE> LoadVbp(const std::string& vbp) {
  LoadResult loaded = LoadInputs({vbp}, LoadOptions{});
  auto vbe = std::make_shared<VBE>();
  AddLoadedProjects(*vbe, loaded);
  return vbe;
}

std::shared_ptr<VBE> TempProject::Load() const {
  std::shared_ptr<VBE> vbe = LoadVbp(vbp_.string());
  // LoadVbp returns an environment even when nothing loaded, so an empty one is caught here before
  // a test works on it.
  if (vbe->VBProjects().Count() == 0) throw std::runtime_error("the test project did not load");
  return vbe;
}

Session::Session(std::shared_ptr<VBE> environment) : vbe(std::move(environment)) {
  // The services are set before the document is built on this runtime. They are members of the
  // session, and the runtime only points to them.
  runtime.events = &events;
  runtime.messages = &messages;
  doc = std::make_unique<QorvexDoc>(runtime);
  doc->InitDoc(vbe, nullptr);
}

void Session::Analyse(const std::u16string& module) {
  for (int64_t i = 0; i < doc->ComboModul.ListCount(); ++i) {
    if (doc->ComboModul.List(i) == module) {
      // The selection comes before the press, so the analysis starts with this module chosen. List
      // entries count from 0, unlike the table rows and columns in Rows.
      doc->ComboModul.SetListIndex(i);
      doc->C_Analyse.Press();
      return;
    }
  }
  throw std::runtime_error("no such module in the list");
}

std::vector<std::string> Session::Rows(int64_t table) const {
  std::vector<std::string> rows;
  const ListView& view = doc->ListViewResult(table);
  for (int64_t r = 1; r <= view.RowCount(); ++r) {
    std::u16string row;
    for (int64_t c = 1; c <= view.ColumnCount(); ++c) {
      // The tab goes before each cell but the first, so empty cells keep their place and no tab
      // trails the row.
      if (c > 1) row += u'\t';
      row += view.Row(r).Cell(c);
    }
    rows.push_back(ToUtf8(row));
  }
  return rows;
}

std::string CallingProcedure(const std::string& proc, const std::vector<std::string>& names,
                             int count) {
  std::string code = "Public Sub " + proc + "()\n";
  for (const std::string& name : names) {
    // Each pass writes one line of up to 100 calls: a count of 250 gives lines of 100, 100 and 50,
    // and a count of 0 gives none. The colon separates statements on a line.
    for (int done = 0; done < count; done += 100) {
      code += "    ";
      for (int k = done; k < std::min(count, done + 100); ++k) code += name + ": ";
      code += "\n";
    }
  }
  return code + "End Sub\n";
}

}  // namespace qorvex::testing
