// The registration data the add-in's library carries: its description and
// its public classes, as the platform's class registry knows them, so that
// the environment can create the add-in and the tool window's document by
// their class identifiers.
#pragma once

#include "platform/controls/runtime.h"
#include "source/host_services.h"

namespace qorvex {

inline constexpr char16_t kLibraryName[] = u"QorvexAddIn";
inline constexpr char16_t kLibraryDescription[] = u"pentavio Qorvex Add-In";
inline constexpr char16_t kProcNamesTypeProgId[] = u"QorvexAddIn.ProcNamesType";

// Registers the library and its classes "QorvexAddIn.Connect" (described as
// "pentavio Qorvex"), "QorvexAddIn.QorvexDoc" and
// "QorvexAddIn.ProcNamesType". Connect and the documents run on `runtime`;
// Connect keeps its setting in `settings`. Both must outlive every object
// the registry creates.
void RegisterClasses(ClassRegistry& registry, UiRuntime& runtime, SettingsStore& settings);

}  // namespace qorvex
