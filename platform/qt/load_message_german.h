// The German of what loading reports, for the "Meldungen" list. The loader
// writes its messages in English, as the command line prints them; the
// desktop host shows them in German. A text this table does not know, and
// the operating system's reasons inside a text, stay as written.
#pragma once

#include <QString>
#include <string>

namespace qorvex::qt {

QString GermanLoadText(const std::string& text);

}  // namespace qorvex::qt
