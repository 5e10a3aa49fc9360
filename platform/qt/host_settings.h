// Where the desktop host keeps its own settings (window layout, the places
// of the tool windows): $XDG_CONFIG_HOME/qorvex/qorvex-ide.ini, else
// ~/.config/qorvex/qorvex-ide.ini.
#pragma once

#include <QString>

namespace qorvex::qt {

QString HostSettingsFile();

}  // namespace qorvex::qt
