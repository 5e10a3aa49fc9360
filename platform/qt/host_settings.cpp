#include "platform/qt/host_settings.h"

#include <QDir>

namespace qorvex::qt {

QString HostSettingsFile() {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base
  // directory rules say.
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.config";
  return base + "/qorvex/qorvex-ide.ini";
}

}  // namespace qorvex::qt
