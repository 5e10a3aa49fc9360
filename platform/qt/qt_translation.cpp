/*
 * Loads one Qt translation catalogue and installs it into the running application, which must
 * already exist.
 */
#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qorvex::qt {

QTranslator* InstallQtTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Deleted by hand, since its parent would keep it until exit.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace qorvex::qt
