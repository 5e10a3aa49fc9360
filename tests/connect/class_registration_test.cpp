// The registration data of the add-in's library: its description, its
// three public classes with theirs, and instances made through it as the
// environment makes them, the add-in connecting through the headless host.
#include "connect/class_registration.h"

#include <gtest/gtest.h>

#include "connect/connect.h"
#include "metrics/name_registry.h"
#include "platform/headless/headless_host.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/support/test_files.h"

namespace qorvex {
namespace {

// Checks what RegisterClasses puts into a ClassRegistry, first by reading the entries back and
// then by using them. The first test compares names and descriptions, creates instances by
// identifier and collects the errors of wrong requests as text through Failure. The second creates
// a Connect from the registry and takes it through connection and disconnection, with the same
// registry given to the host that opens the tool window. Failure gives an empty string when
// nothing is thrown and lets exceptions other than HostError through.
std::string Failure(const std::function<void()>& call) {
  try {
    call();
  } catch (const HostError& error) {
    return error.what();
  }
  return "";
}

TEST(ClassRegistrationTest, TheLibraryAndItsThreeClassesAreRegisteredWithTheirDescriptions) {
  UiRuntime runtime;
  settings::MemorySettingsStore settings;
  ClassRegistry registry;
  RegisterClasses(registry, runtime, settings);
  EXPECT_EQ(registry.LibraryDescription(u"QorvexAddIn"), u"pentavio Qorvex Add-In");
  const std::vector<ClassRegistry::Class> classes = registry.Classes();
  // Fatal on a mismatch, because the lines below index the list. They also fix the order in which
  // the classes are listed.
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[0].prog_id, u"QorvexAddIn.Connect");
  EXPECT_EQ(classes[0].description, u"pentavio Qorvex");
  EXPECT_EQ(classes[1].prog_id, u"QorvexAddIn.QorvexDoc");
  EXPECT_EQ(classes[1].description, u"");
  EXPECT_EQ(classes[2].prog_id, u"QorvexAddIn.ProcNamesType");
  EXPECT_EQ(classes[2].description, u"");
  EXPECT_EQ(registry.Description(u"QorvexAddIn.Connect"), u"pentavio Qorvex");

  // Each class makes new instances of its own.
  const std::shared_ptr<ProcNamesType> entry = registry.Create<ProcNamesType>(kProcNamesTypeProgId);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name, u"");
  EXPECT_EQ(entry->Module, 0);
  EXPECT_EQ(entry->used, 0);
  EXPECT_EQ(entry->isByVal, kVbFalse);
  // `entry` is still alive here, so a different address proves a different object.
  EXPECT_NE(registry.Create<ProcNamesType>(kProcNamesTypeProgId), entry);
  EXPECT_NE(std::dynamic_pointer_cast<QorvexDoc>(registry.CreateDocument(kToolWindowProgId)),
            nullptr);

  // A class asked for as what it is not, or one never registered.
  EXPECT_EQ(Failure([&] { registry.Create<ProcNamesType>(kConnectProgId); }), "type mismatch");
  EXPECT_EQ(Failure([&] { registry.CreateDocument(kConnectProgId); }), "type mismatch");
  // The requested type is right this time, so only the unknown identifier can cause the error.
  EXPECT_EQ(Failure([&] { registry.Create<Connect>(u"QorvexAddIn.Nirgends"); }),
            "class not registered");
  // An unknown library gives an empty description, where an unknown class throws.
  EXPECT_EQ(registry.LibraryDescription(u"Nirgends"), u"");
}

TEST(ClassRegistrationTest, AConnectMadeThroughTheRegistrationConnectsAsTheEnvironmentLoadsIt) {
  UiRuntime runtime;
  RecordingMessageBox messages;
  runtime.messages = &messages;
  settings::MemorySettingsStore settings;
  ClassRegistry registry;
  RegisterClasses(registry, runtime, settings);
  auto host = std::make_shared<headless::HeadlessHost>(registry);
  auto vbe = std::make_shared<VBE>();
  vbe->SetHost(host);
  vbe->VBProjects().Add(std::make_shared<VBProject>(u"Projekt1"));

  const std::shared_ptr<Connect> connect = registry.Create<Connect>(kConnectProgId);
  ASSERT_NE(connect, nullptr);
  EXPECT_EQ(connect->ToolWindow, nullptr);  // Class_Initialize ran
  headless::HeadlessAddIn addin{kConnectProgId};
  std::vector<std::any> custom;
  connect->IDTExtensibility_OnConnection(vbe, kConnectAfterStartup, addin, custom);
  // Connect reports a failed connection in a message box, so an empty list shows that every step
  // went through.
  EXPECT_TRUE(messages.messages.empty());
  ASSERT_NE(connect->DocInstance, nullptr);
  EXPECT_EQ(connect->DocInstance->ConnectInst, connect.get());
  EXPECT_TRUE(connect->ToolWindow->Visible());  // no stored value: shown
  connect->IDTExtensibility_OnDisconnection(kRemoveUserClosed, custom);
  // The window was still visible at disconnection, which is stored as "1" for the next connection.
  EXPECT_EQ(settings.Stored(kApplicationTitle, u"Settings", u"DisplayOnConnect"), u"1");
  host->Windows()->CloseAll();
}

}  // namespace
}  // namespace qorvex
