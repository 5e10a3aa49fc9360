// A writer killed at each step of its write: the settings store's file and
// the add-in list are then exactly the old file or exactly the new one, byte
// for byte, with every other section, key and comment; a reader finds one
// of the two, and the temporary file a killed writer leaves is removed by a
// later write once it is stale.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/atomic_write_steps.h"
#include "platform/settings/add_in_list.h"
#include "platform/settings/settings_store.h"
#include "source/utf.h"
#include "tests/support/test_files.h"

namespace qorvex::settings {
namespace {

namespace fs = std::filesystem;
using files::AtomicWriteStep;
using testing::ReadFile;
using testing::ScratchDir;

AtomicWriteStep g_kill_at;

void KillAtChosenStep(AtomicWriteStep step) {
  if (step == g_kill_at) raise(SIGKILL);
}

// Runs `write` in a child that is killed right after `step`; false when it
// ended otherwise (the step was never reached).
bool KilledAfter(AtomicWriteStep step, const std::function<void()>& write) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    g_kill_at = step;
    files::atomic_write_step_hook = &KillAtChosenStep;
    try {
      write();
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct Writer {
  const char* name;
  std::string file_name;
  std::string before;
  std::string after;  // the file once the write is done
  std::function<void(const std::string& dir)> write;
  std::function<std::string(const std::string& dir)> read;  // what a reader finds
};

std::vector<Writer> Writers() {
  return {
      {"settings store", "QorvexAddIn.ini",
       "; written by hand\r\n[Window]\r\nDock = left\r\nUnknown=kept\r\n\r\n"
       "[Settings]\r\nDisplayOnConnect=1\r\n; a note\r\nZoom=2\r\n",
       "; written by hand\r\n[Window]\r\nDock = left\r\nUnknown=kept\r\n\r\n"
       "[Settings]\r\nDisplayOnConnect=0\r\n; a note\r\nZoom=2\r\n",
       [](const std::string& dir) {
         IniSettingsStore(dir).SaveSetting(u"QorvexAddIn", u"Settings", u"DisplayOnConnect", u"0");
       },
       [](const std::string& dir) {
         return ToUtf8(IniSettingsStore(dir).GetSetting(u"QorvexAddIn", u"Settings",
                                                        u"DisplayOnConnect", u"missing"));
       }},
      {"add-in list", "vbaddin.ini",
       "; add-ins of this host\n[Add-Ins32]\nOther.Connect=0\nQorvex.Connect=3\n"
       "Odd.Connect=x\n\n[Other]\nkey=value\n",
       "; add-ins of this host\n[Add-Ins32]\nOther.Connect=0\nQorvex.Connect=1\n"
       "Odd.Connect=x\n\n[Other]\nkey=value\n",
       [](const std::string& dir) {
         AddInList(dir + "/vbaddin.ini").SetState("Qorvex.Connect", AddInState::kLoaded);
       },
       [](const std::string& dir) {
         AddInList list(dir + "/vbaddin.ini");
         list.Load();
         std::string values;
         for (const AddInEntry& e : list.Entries()) values += e.id + "=" + e.value + ";";
         return values;
       }},
  };
}

TEST(KilledWriteTest, TheFileIsTheOldOrTheNewOneAfterAKillAtEveryStep) {
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.name);
    // What a reader finds in the old and the new file.
    std::string read_before;
    std::string read_after;
    {
      ScratchDir dir;
      dir.Write(w.file_name, w.before);
      read_before = w.read(dir.path());
      w.write(dir.path());
      ASSERT_EQ(ReadFile(dir.path() + "/" + w.file_name), w.after);
      read_after = w.read(dir.path());
      ASSERT_NE(read_before, read_after);
    }
    for (int k = 0; k < files::kAtomicWriteSteps; ++k) {
      const auto step = static_cast<AtomicWriteStep>(k);
      SCOPED_TRACE("killed after step " + std::to_string(k));
      ScratchDir dir;
      const std::string file = dir.Write(w.file_name, w.before);
      ASSERT_TRUE(KilledAfter(step, [&] { w.write(dir.path()); }));
      const bool renamed = step >= AtomicWriteStep::kRenamed;
      EXPECT_EQ(ReadFile(file), renamed ? w.after : w.before);
      EXPECT_EQ(w.read(dir.path()), renamed ? read_after : read_before);

      // Before the rename the killed writer leaves its temporary file. A
      // later write leaves it while it may still be a live writer's, and
      // removes it once it is stale.
      std::vector<std::string> names = Names(dir.path());
      ASSERT_EQ(names.size(), renamed ? 1u : 2u);
      if (renamed) continue;
      const std::string temporary = names[0];
      EXPECT_TRUE(temporary.starts_with("." + w.file_name + ".qorvex-tmp-")) << temporary;
      w.write(dir.path());
      EXPECT_EQ(ReadFile(file), w.after);
      EXPECT_EQ(Names(dir.path()), names);
      fs::last_write_time(dir.path() + "/" + temporary,
                          fs::file_time_type::clock::now() - std::chrono::minutes(11));
      w.write(dir.path());
      EXPECT_EQ(Names(dir.path()), std::vector<std::string>{w.file_name});
      EXPECT_EQ(ReadFile(file), w.after);
    }
  }
}

}  // namespace
}  // namespace qorvex::settings
