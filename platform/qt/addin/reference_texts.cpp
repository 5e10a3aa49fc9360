/*
 * Turns recorded references and procedures into display text by converting the names the portable
 * code supplies to QString.
 */
#include "platform/qt/addin/reference_texts.h"

#include "platform/qt/qt_text.h"
#include "ui/reference_explanation.h"

namespace qorvex::qt {

QString ProcedureTitle(const RecordedProcedure& procedure) {
  return ToQString(procedure.RowName());
}

QString ReferenceKindText(const RecordedReference& reference) {
  return ToQString(ReferenceKindName(reference));
}

}  // namespace qorvex::qt
