// Qt's own texts in German once the host has installed Qt's translation.
#include "platform/qt/qt_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace qorvex::qt::testing {
namespace {

TEST(QtTranslationTest, QtsOwnTextsAreGerman) {
  const QString before = QCoreApplication::translate("QFileDialog", "&Open");
  QTranslator* translator = InstallQtTranslation();
  ASSERT_NE(translator, nullptr) << "qtbase_de.qm missing (Debian: qt6-translations-l10n)";
  EXPECT_EQ(before, "&Open");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&\u00d6ffnen");
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace qorvex::qt::testing
