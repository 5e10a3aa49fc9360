#include "platform/qt/addin/reference_texts.h"

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

QString ProcedureTitle(const RecordedProcedure& procedure) {
  return ToQString(procedure.RowName());
}

QString ReferenceKindText(const RecordedReference& reference) {
  if (reference.kind == ReferenceKind::kCall) return QStringLiteral("Aufruf");
  QString scope;
  switch (reference.scope) {
    case ReferenceScope::kGlobal:
      scope = QStringLiteral("global");
      break;
    case ReferenceScope::kModule:
      scope = QStringLiteral("Modul");
      break;
    case ReferenceScope::kParameter:
      scope = QStringLiteral("Parameter");
      break;
    case ReferenceScope::kProcedure:
      break;
  }
  const QString verb =
      reference.kind == ReferenceKind::kRead ? QStringLiteral("liest") : QStringLiteral("schreibt");
  return scope.isEmpty() ? verb : verb + u' ' + scope;
}

}  // namespace qorvex::qt
