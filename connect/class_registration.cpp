// Registration of the library and its public classes.
#include "connect/class_registration.h"

#include "connect/connect.h"
#include "metrics/name_registry.h"
#include "source/product.h"
#include "ui/qorvex_doc.h"

namespace qorvex {

// Gives the registry one factory per class identifier, each building a new object per call;
// captured references mean `runtime` and `settings` must outlive the last call too.
void RegisterClasses(ClassRegistry& registry, UiRuntime& runtime, SettingsStore& settings) {
  registry.RegisterLibrary(kLibraryName, kLibraryDescription);
  registry.Register<Connect>(kConnectProgId, kProductTitle, [&runtime, &settings] {
    return std::make_shared<Connect>(runtime, settings);
  });
  // Connect casts the tool window's document to QorvexDoc, so another type here would end its
  // connection with "type mismatch".
  registry.Register<QorvexDoc>(kToolWindowProgId, u"",
                               [&runtime] { return std::make_shared<QorvexDoc>(runtime); });
  registry.Register<ProcNamesType>(kProcNamesTypeProgId, u"",
                                   [] { return std::make_shared<ProcNamesType>(); });
}

}  // namespace qorvex
