// Qt's own German texts (file dialogs, standard buttons, the code window's
// context menu), so that the host speaks one language: Debian's
// qt6-translations-l10n puts qtbase_de beside Qt.
#pragma once

#include <QTranslator>

namespace qorvex::qt {

// Installs qtbase_de from Qt's translations folder into the application;
// the translator (the application's child), or null when the file is
// missing.
QTranslator* InstallQtTranslation();

}  // namespace qorvex::qt
