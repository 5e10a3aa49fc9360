// Test support: writes a small Visual Basic project to a temporary folder
// (CRLF line ends, as the IDE saves), loads it through the environment, and
// runs the tool window's analysis on it as a user would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/runtime.h"
#include "source/object_model.h"
#include "ui/qorvex_doc.h"

namespace qorvex::testing {

struct VbModule {
  std::string key;   // the .vbp key: Module, Class, Form, ...
  std::string name;  // the component name (Attribute VB_Name)
  std::string code;  // the code lines, '\n'-separated; written with CRLF
};

class TempProject {
 public:
  explicit TempProject(const std::vector<VbModule>& modules, const std::string& name = "Test");
  ~TempProject();
  const std::filesystem::path& Vbp() const { return vbp_; }
  // Loads the project into a fresh environment.
  std::shared_ptr<VBE> Load() const;

 private:
  std::filesystem::path dir_;
  std::filesystem::path vbp_;
};

// A fresh environment holding the projects of `vbp` (a .vbp, .vbg or
// folder), whatever loaded of them.
std::shared_ptr<VBE> LoadVbp(const std::string& vbp);

// A document with its runtime, connected to an environment.
struct Session {
  explicit Session(std::shared_ptr<VBE> vbe);
  // Selects the module (by name; "(alle Module)" for all) and clicks "Analyse".
  void Analyse(const std::u16string& module = u"(alle Module)");
  // The rows of table i, each row's cells joined by tabs, in UTF-8.
  std::vector<std::string> Rows(int64_t table) const;

  std::shared_ptr<VBE> vbe;
  UiRuntime runtime;
  ScriptedEventPump events;
  RecordingMessageBox messages;
  std::unique_ptr<QorvexDoc> doc;
};

// The code of a public Sub `proc` that calls each of `names` `count` times,
// a hundred calls a line: enough calls to reach a 16-bit counter's limit.
std::string CallingProcedure(const std::string& proc, const std::vector<std::string>& names,
                             int count);

}  // namespace qorvex::testing
