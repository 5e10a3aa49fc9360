// The host's first window, with Qorvex's tool window shown, fits the
// screen it opens on. The tests run on a 1600x1000 screen; a second run of
// this test has the scale factor 2, which makes that screen 800x500.
#include <QScreen>
#include <QTest>

#include "tests/platform/qt/ide_fixture.h"

namespace qorvex::qt::testing {
namespace {

class FirstWindowTest : public IdeTest {};

TEST_F(FirstWindowTest, FitsTheScreenWithTheCodeAndTheToolWindowInSight) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  HostWindow& window = session->Window();
  QTest::qWait(50);
  const QRect screen = window.screen()->availableGeometry();
  SCOPED_TRACE(QStringLiteral("screen %1x%2, scale %3")
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(window.devicePixelRatioF())
                   .toStdString());
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  EXPECT_TRUE(Dock(*session).isVisible());
  EXPECT_GE(window.CodeArea().height(), screen.height() / 5);
  EXPECT_GE(Dock(*session).height(), screen.height() / 5);
}

}  // namespace
}  // namespace qorvex::qt::testing
