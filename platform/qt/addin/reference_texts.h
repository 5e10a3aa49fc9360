// How the views name recorded references: the procedure as its row names
// it, the kind of a reference, and the name referred to.
#pragma once

#include <QString>

#include "metrics/reference_recorder.h"

namespace qorvex::qt {

// "Wert(Get)": the name as the procedure table's row gives it.
QString ProcedureTitle(const RecordedProcedure& procedure);

// "Aufruf", "liest global", "schreibt Parameter", ...
QString ReferenceKindText(const RecordedReference& reference);

}  // namespace qorvex::qt
