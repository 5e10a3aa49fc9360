// Drives the generation: draws the plan, writes the project file, every
// component file and, when the seed says so, the resource file.
#include "bench/project_generator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bench/module_writer.h"
#include "bench/project_plan.h"

namespace qorvex::bench {
namespace {

// Works on its own copy, so the plan keeps the '\' form that ProjectFile writes into the .vbp,
// while the sink gets the '/' form it is promised: "Forms\a.frm" becomes "Forms/a.frm".
std::string SlashPath(std::string path) {
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  return path;
}

// Component lines follow the order of the plan's modules, and each line ends in CRLF whatever the
// platform.
std::string ProjectFile(const ProjectPlan& plan) {
  std::string out;
  out += "Type=Exe\r\n";
  out += "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\..\\WINDOWS\\system32\\stdole2.tlb#OLE Automation\r\n";
  out += "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n";
  for (const ModulePlan& module : plan.modules) {
    switch (module.kind) {
      case ComponentKind::kModule: out += "Module=" + module.name + "; " + module.file + "\r\n"; break;
      case ComponentKind::kClass: out += "Class=" + module.name + "; " + module.file + "\r\n"; break;
      case ComponentKind::kUserControl: out += "UserControl=" + module.file + "\r\n"; break;
      // Takes both kForm and kMdiForm. Like a user control, a form is entered by its file alone,
      // without the name.
      default: out += "Form=" + module.file + "\r\n"; break;
    }
  }
  // Present or missing, as the seed decides: a missing resource file is a
  // load warning, not an error.
  out += "ResFile32=\"Generated.RES\"\r\n";
  out += "Startup=\"Sub Main\"\r\n";
  out += "HelpFile=\"\"\r\n";
  out += "Title=\"Generated\"\r\n";
  out += "ExeName32=\"Generated.exe\"\r\n";
  out += "Command32=\"\"\r\n";
  out += "Name=\"Generated\"\r\n";
  out += "HelpContextID=\"0\"\r\n";
  out += "CompatibleMode=\"0\"\r\n";
  out += "CondComp=\"DEBUGMODE = 1 : TRACE = -1\"\r\n";
  out += "MajorVer=1\r\nMinorVer=0\r\nRevisionVer=0\r\nAutoIncrementVer=0\r\n";
  out += "ServerSupportFiles=0\r\n";
  out += "VersionCompanyName=\"Qorvex\"\r\n";
  out += "CompilationType=0\r\nOptimizationType=0\r\nFavorPentiumPro(tm)=0\r\nCodeViewDebugInfo=0\r\n";
  out += "NoAliasing=0\r\nBoundsCheck=0\r\nOverflowCheck=0\r\nFlPointCheck=0\r\nFDIVCheck=0\r\nUnroundedFP=0\r\n";
  out += "StartMode=0\r\nUnattended=0\r\nRetained=0\r\nThreadPerObject=0\r\nMaxNumberOfThreads=1\r\n";
  out += "\r\n[MS Transaction Server]\r\nAutoRefresh=1\r\n";
  return out;
}

// An empty 32-bit resource file: one null resource entry header.
std::string ResourceFile() {
  const unsigned char header[32] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0,
                                    0, 0, 0, 0, 0,    0, 0, 0, 0,    0,    0, 0, 0,    0,    0, 0};
  // The length is passed explicitly because the array holds zero bytes: read as a C string it
  // would end at the first one and give an empty file.
  return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

}  // namespace

GenerationSummary GenerateProject(const GeneratorOptions& options, const FileSink& sink) {
  const ProjectPlan plan = MakePlan({options.lines, options.seed, options.modules});
  GenerationSummary summary;
  summary.resource_present = plan.resource_present;
  // Each file goes through here, so that the file and byte totals match what the sink received.
  auto emit = [&](const std::string& path, std::string_view bytes) {
    sink(path, bytes);
    ++summary.files;
    summary.bytes += static_cast<int64_t>(bytes.size());
  };
  emit("Generated.vbp", ProjectFile(plan));
  std::string text;
  for (size_t i = 0; i < plan.modules.size(); ++i) {
    // WriteModule appends, so without this each file would repeat the modules before it. The
    // buffer is reused, so a sink that keeps the bytes must copy them during the call.
    text.clear();
    summary.code_lines += WriteModule(plan, i, options.seed, text);
    emit(SlashPath(plan.modules[i].file), text);
  }
  // The extra one is the resource entry, which ProjectFile writes even when the file is absent.
  // With 10 modules this gives 11 components, but 12 files with the resource and 11 without.
  summary.components = static_cast<int64_t>(plan.modules.size()) + 1;
  if (plan.resource_present) emit("Generated.RES", ResourceFile());
  return summary;
}

GenerationSummary WriteProject(const GeneratorOptions& options, const std::string& directory) {
  namespace fs = std::filesystem;
  const fs::path root(directory);
  fs::create_directories(root);
  // Files of an earlier run would change what is loaded and counted; only
  // what this generator writes is removed.
  fs::remove(root / "Generated.RES");
  // Other files in the directory stay, such as a limits file put there by a benchmark.
  // Generated.vbp needs no removal, as it is overwritten.
  for (const char* folder : {"Modules", "Classes", "Forms", "Controls"}) fs::remove_all(root / folder);
  return GenerateProject(options, [&](const std::string& path, std::string_view bytes) {
    const fs::path target = root / path;
    fs::create_directories(target.parent_path());
    // Binary mode keeps the CRLF line ends and the resource bytes unchanged.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    // A failed open also ends here, since writing to an unopened stream fails. The flush brings
    // out errors of buffered data, such as a full disk, which the destructor would swallow.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
      throw std::runtime_error("cannot write " + target.string());
    }
  });
}

}  // namespace qorvex::bench
