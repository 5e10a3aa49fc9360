// One QApplication for all tests of the desktop host, on the offscreen
// platform unless another one is asked for. Listing the tests (as the
// build does to register them) needs none.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<QApplication> app;
  if (!GTEST_FLAG_GET(list_tests)) app.emplace(argc, argv);
  return RUN_ALL_TESTS();
}
