// Registration of the document class.
#include "connect/class_registration.h"

#include "connect/connect.h"
#include "ui/qorvex_doc.h"

namespace qorvex {

void RegisterClasses(ClassRegistry& registry, UiRuntime& runtime) {
  registry.RegisterDocument(kToolWindowProgId,
                            [&runtime] { return std::make_shared<QorvexDoc>(runtime); });
}

}  // namespace qorvex
