// The add-in's public classes as the platform's class registry knows them,
// so that the environment can create the tool window's document by its
// class identifier.
#pragma once

#include "platform/controls/runtime.h"
#include "source/host_services.h"

namespace qorvex {

// Registers "QorvexAddIn.QorvexDoc": a new QorvexDoc on `runtime`, which must
// outlive every document the registry creates.
void RegisterClasses(ClassRegistry& registry, UiRuntime& runtime);

}  // namespace qorvex
