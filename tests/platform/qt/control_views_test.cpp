// The views of the in-memory controls, driven as a user would: each sits at
// its control's twips place in pixels of the screen's logical dpi and
// follows it; clicks, picks and tab changes reach the control's handlers;
// the progress form is a fixed dialog whose Esc presses "Abbrechen"; and
// the UI services map onto Qt's cursor, message boxes and repainting.
#include "platform/qt/control_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include "metrics/progress_form.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/qt/desktop_runtime.h"
#include "platform/qt/list_view_table.h"
#include "platform/qt/tab_strip_view.h"
#include "platform/qt/twips.h"
#include "tests/platform/qt/message_box_answerer.h"

namespace qorvex::qt::testing {
namespace {

// A shown window holding views of the controls.
struct Window {
  // A child widget counts as visible only while its window is shown, so the window is up before a
  // view is made in it.
  Window() {
    widget.resize(600, 400);
    widget.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  }
  template <class View>
  View* Show(Control& control) {
    auto* view = dynamic_cast<View*>(MakeControlView(control, &widget));
    EXPECT_NE(view, nullptr);
    return view;
  }
  QWidget widget;
};

// The window of a control, whose repainting is its widget's.
struct PlainWindow : ControlWindow {
  QWidget* Widget() override { return &widget; }
  // The widget's updatesEnabled flag holds the state, so a test can read there whether repainting
  // is suspended.
  void SuspendRepaint() override { widget.setUpdatesEnabled(false); }
  void ResumeRepaint() override { widget.setUpdatesEnabled(true); }
  QWidget widget;
};

TEST(ControlViewsTest, TwipsBecomePixelsAtTheScreensLogicalDpi) {
  // An inch has 1440 twips, so pixels are twips * dpi / 1440: at 96 dpi a pixel is 15 twips, and
  // at 120 dpi 100 pixels are 100 * 1440 / 120 = 1200 twips.
  EXPECT_EQ(TwipsToPixels(1440, 96), 96);
  EXPECT_EQ(TwipsToPixels(15, 96), 1);
  EXPECT_EQ(TwipsToPixels(1440, 144), 144);
  EXPECT_EQ(TwipsToPixels(607.5, 96), 41);  // 40.5 rounded away from zero
  EXPECT_DOUBLE_EQ(PixelsToTwips(96, 96), 1440);
  EXPECT_DOUBLE_EQ(PixelsToTwips(100, 120), 1200);

  Window window;
  Label label;
  label.Move(120, 180, 615, 255);
  auto* view = window.Show<QLabel>(label);
  const double dpi_x = view->logicalDpiX(), dpi_y = view->logicalDpiY();
  // The edges are converted, not the size: the right edge is 120 + 615 = 735 and the bottom edge
  // 180 + 255 = 435. At 96 dpi the width is 49 - 8 = 41 pixels. Converting the width by itself can
  // differ by a pixel at other resolutions, because each edge is rounded.
  EXPECT_EQ(view->geometry(), QRect(TwipsToPixels(120, dpi_x), TwipsToPixels(180, dpi_y),
                                    TwipsToPixels(735, dpi_x) - TwipsToPixels(120, dpi_x),
                                    TwipsToPixels(435, dpi_y) - TwipsToPixels(180, dpi_y)));
  label.SetWidth(1500);
  // The left edge stays at 120 and the right edge moves to 120 + 1500 = 1620, which at 96 dpi
  // gives 108 - 8 = 100 pixels.
  EXPECT_EQ(view->width(), TwipsToPixels(1620, dpi_x) - TwipsToPixels(120, dpi_x));
  label.SetCaption(u"Modul:");
  EXPECT_EQ(view->text(), "Modul:");
  label.SetVisible(false);
  EXPECT_FALSE(view->isVisible());
}

TEST(ControlViewsTest, AClickPressesTheButtonWhileItIsEnabled) {
  Window window;
  CommandButton button;
  button.Move(120, 120, 1455, 285);
  button.SetCaption(u"Analyse");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  auto* view = window.Show<QPushButton>(button);
  EXPECT_EQ(view->text(), "Analyse");
  QTest::mouseClick(view, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(false);
  EXPECT_FALSE(view->isEnabled());
  // Qt gives a disabled button no mouse clicks, so the count stays at 1.
  QTest::mouseClick(view, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(ControlViewsTest, APickInTheListSetsItsIndexAndRaisesTheClick) {
  Window window;
  ComboBox list;
  list.Move(2280, 120, 2535, 315);
  // One entry is added before the view exists and two after it, so the count of 3 below shows that
  // the view takes over what it finds and also follows later additions.
  list.AddItem(u"Eins");
  std::vector<int64_t> clicked;
  list.OnClick = [&] { clicked.push_back(list.ListIndex()); };
  auto* view = window.Show<QComboBox>(list);
  list.AddItem(u"Zwei");
  list.AddItem(u"Drei");
  list.SetListIndex(0);
  ASSERT_EQ(view->count(), 3);
  EXPECT_EQ(view->currentIndex(), 0);
  // Drops whatever setting the index from code has raised, so that the check below sees the key
  // press alone.
  clicked.clear();

  view->setFocus();
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 1);
  // The handler reads ListIndex itself, so a recorded 1 shows that the index was already set when
  // the click was raised.
  EXPECT_EQ(clicked, std::vector<int64_t>{1});
  // What the control does shows: a text replaced, an entry removed (the
  // selection moves with its entry), the list cleared.
  list.SetList(1, u"Zwo");
  EXPECT_EQ(view->currentText(), "Zwo");
  // "Zwo" moves from index 1 to 0 and stays selected. Removing it as well leaves nothing selected
  // (-1), although "Drei" is still in the list.
  list.RemoveItem(0);
  EXPECT_EQ(view->currentIndex(), 0);
  EXPECT_EQ(view->currentText(), "Zwo");
  list.RemoveItem(0);
  EXPECT_EQ(view->currentIndex(), -1);
  list.Clear();
  EXPECT_EQ(view->count(), 0);
}

TEST(ControlViewsTest, AClickOnATabSelectsItAndRaisesTheClick) {
  Window window;
  TabStrip strip;
  strip.Move(120, 600, 8295, 2775);
  // Two tabs exist before the view is made and the third is added after it, so the bar has to do
  // both: copy and follow.
  strip.AddTab(u"Prozeduren");
  strip.AddTab(u"Ø Prozeduren");
  strip.Select(1);
  std::vector<int64_t> clicked;
  strip.OnClick = [&] { clicked.push_back(strip.SelectedIndex()); };
  auto* view = window.Show<TabStripView>(strip);
  strip.AddTab(u"Module");
  QTabBar* bar = view->tabBar();
  ASSERT_EQ(bar->count(), 3);
  EXPECT_EQ(bar->tabText(1), "Ø Prozeduren");

  // The bar counts tabs from 0 and the strip from 1, so the bar's tab 2 is the strip's tab 3.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  EXPECT_EQ(strip.SelectedIndex(), 3);
  EXPECT_EQ(clicked, std::vector<int64_t>{3});
  strip.Select(1);  // from code: shown, and not told back
  EXPECT_EQ(bar->currentIndex(), 0);
  // Selecting from code raises one click of its own. If the bar reported its change back to the
  // strip, a second 1 could follow.
  EXPECT_EQ(clicked, (std::vector<int64_t>{3, 1}));
}

TEST(ControlViewsTest, ClicksOnATableGoToItsListView) {
  Window window;
  ListView list;
  list.Move(240, 1080, 4000, 2000);
  list.AddColumn(u"Modul", 1000, kAlignLeft);
  list.AddColumn(u"LOC", 600, kAlignRight);
  for (const char16_t* name : {u"modA", u"modB", u"modC"}) list.AddRow(name).SetSubItem(1, u"1");
  std::vector<int64_t> headers;
  int double_clicks = 0;
  list.OnColumnClick = [&](int64_t column) { headers.push_back(column); };
  list.OnDblClick = [&] { ++double_clicks; };
  auto* table = window.Show<ListViewTable>(list);
  EXPECT_EQ(table->horizontalHeader()->sectionSize(0),
            std::max(TwipsToPixels(1000, table->logicalDpiX()),
                     table->horizontalHeader()->sectionSizeHint(0)));

  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  EXPECT_EQ(headers, std::vector<int64_t>{2});  // 1-based, as the control counts
  EXPECT_EQ(list.Row(1).Text(), u"modA");       // only the handler sorts

  const QPoint row_two = table->visualRect(table->model()->index(1, 0)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row_two);
  ASSERT_NE(list.SelectedItem(), nullptr);
  EXPECT_EQ(list.SelectedItem()->Index(), 2);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row_two);
  EXPECT_EQ(double_clicks, 1);
  // Enter on the current row acts as the double-click; Tab leaves the table.
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(double_clicks, 2);
  EXPECT_FALSE(table->tabKeyNavigation());
  list.SetSelectedItem(&list.Row(3));  // from code: shown
  ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 2);

  list.SetEnabled(false);  // a disabled table takes no clicks
  EXPECT_FALSE(table->isEnabled());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row_two);
  EXPECT_EQ(double_clicks, 2);
}

// After a run, the columns fit the first rows and the totals row, always
// last; a very long name is cut at the text column's bound and shown whole
// in the cell's tooltip.
TEST(ControlViewsTest, ColumnsFitTheTotalsRowAndLongNamesAreCutWithATooltip) {
  Window window;
  window.widget.resize(1600, 400);
  ListView list;
  list.Move(0, 0, 20000, 4000);
  list.AddColumn(u"Modul", 600, kAlignLeft);
  list.AddColumn(u"LOC", 300, kAlignRight);
  auto* table = window.Show<ListViewTable>(list);
  table->SuspendUpdates();
  const std::u16string long_name(254, u'M');
  list.AddRow(long_name).SetSubItem(1, u"1");
  for (int i = 0; i < 150; ++i) list.AddRow(u"m").SetSubItem(1, u"1");
  list.AddRow(u"(gesamt)").SetSubItem(1, u"135 (+1234567)");
  table->ResumeUpdates();
  QHeaderView* header = table->horizontalHeader();
  const QModelIndex total = table->model()->index(151, 1);
  EXPECT_GE(header->sectionSize(1), table->sizeHintForIndex(total).width());
  const QModelIndex name = table->model()->index(0, 0);
  EXPECT_LE(header->sectionSize(0), 320);
  EXPECT_LT(header->sectionSize(0), table->sizeHintForIndex(name).width());

  const QPoint at = table->visualRect(name).center();
  QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
  QApplication::sendEvent(table->viewport(), &help);
  EXPECT_EQ(QToolTip::text(), QString(254, u'M'));
  // A cell that shows all of its text has none.
  table->scrollToBottom();
  const QPoint short_cell = table->visualRect(table->model()->index(150, 1)).center();
  QHelpEvent none(QEvent::ToolTip, short_cell, table->viewport()->mapToGlobal(short_cell));
  QApplication::sendEvent(table->viewport(), &none);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST(ControlViewsTest, TheProgressFormIsAFixedDialogOwnedByItsOwnersWindow) {
  DesktopRuntime desktop;
  UiRuntime& runtime = desktop.Runtime();

  // The owner's window, as a tool window's view registers it.
  PlainWindow owner;
  Label owner_control;
  desktop.Windows().Register(owner_control, owner);
  owner.widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.widget));

  VbBool cancel = kVbFalse;
  auto form = std::make_unique<FrmAnalyse>(cancel);
  runtime.forms->FormCreated(*form);
  FormDialog* dialog = desktop.Forms().DialogOf(*form);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());  // created, not shown
  form->Form_Load();
  form->Move(3000, 2000, form->Width(), form->Height());
  form->ShowModeless(&owner_control);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->parentWidget(), &owner.widget);
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "Analyse");
  const Qt::WindowFlags flags = dialog->windowFlags();
  // Kept out of the task bar: a tool window, with its title bar alone.
  EXPECT_EQ(flags, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QSize size(TwipsToPixels(5565, dialog->logicalDpiX()),
                   TwipsToPixels(1470, dialog->logicalDpiY()));
  EXPECT_EQ(dialog->minimumSize(), size);
  EXPECT_EQ(dialog->maximumSize(), size);
  EXPECT_EQ(dialog->pos(), QPoint(TwipsToPixels(3000, dialog->logicalDpiX()),
                                  TwipsToPixels(2000, dialog->logicalDpiY())));

  auto* button = dialog->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Abbrechen");
  form->LabelProgressBar1.SetCaption(u"Schritt 1 von 2");
  EXPECT_NE(dialog->findChild<QLabel*>(), nullptr);
  EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "Schritt 1 von 2");

  // Esc presses "Abbrechen", which leaves the form open.
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_EQ(cancel, kVbTrue);
  EXPECT_TRUE(dialog->isVisible());
  cancel = kVbFalse;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(cancel, kVbTrue);

  QPointer<FormDialog> closing = dialog;
  form->Unload();
  runtime.forms->FormClosed(*form);
  EXPECT_TRUE(closing.isNull() || !closing->isVisible());
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull());
  desktop.Windows().Unregister(owner_control);
}

TEST(ControlViewsTest, TheServicesAreQtsCursorMessageBoxesRepaintingAndEvents) {
  DesktopRuntime desktop;
  UiRuntime& runtime = desktop.Runtime();
  EXPECT_GT(runtime.screen.Width(), 0);

  runtime.screen.SetMousePointer(kMousePointerHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  runtime.screen.SetMousePointer(kMousePointerDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  MessageBoxAnswerer answerer;
  runtime.messages->Show(u"Fertig.", kVbInformation, u"pentavio Qorvex");
  runtime.messages->Show(u"Ohne Titel", kVbOkOnly, u"");
  ASSERT_EQ(answerer.Answered().size(), 2u);
  EXPECT_EQ(answerer.Answered()[0].text, "Fertig.");
  EXPECT_EQ(answerer.Answered()[0].title, "pentavio Qorvex");
  EXPECT_EQ(answerer.Answered()[0].icon, QMessageBox::Information);
  EXPECT_EQ(answerer.Answered()[1].title, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(answerer.Answered()[1].icon, QMessageBox::NoIcon);

  PlainWindow window, other;
  Label control, other_control;
  desktop.Windows().Register(control, window);
  desktop.Windows().Register(other_control, other);
  runtime.repaint->LockWindowUpdate(&control);
  EXPECT_FALSE(window.widget.updatesEnabled());
  runtime.repaint->LockWindowUpdate(&other_control);  // one at a time
  EXPECT_TRUE(window.widget.updatesEnabled());
  EXPECT_FALSE(other.widget.updatesEnabled());
  runtime.repaint->LockWindowUpdate(nullptr);
  EXPECT_TRUE(other.widget.updatesEnabled());

  // Pending events run at a poll, at most once an interval. The timers
  // belong to a context that ends with the test, so the one left pending
  // never runs into a later test's events.
  int ran = 0;
  QObject timers;
  QTimer::singleShot(0, &timers, [&] { ++ran; });
  QTimer::singleShot(0, &timers, [&] { ++ran; });
  runtime.events->DoEvents();
  EXPECT_EQ(ran, 2);
  QTimer::singleShot(0, &timers, [&] { ++ran; });
  runtime.events->DoEvents();  // too soon
  EXPECT_EQ(ran, 2);
  desktop.Windows().Unregister(control);
  desktop.Windows().Unregister(other_control);
}

}  // namespace
}  // namespace qorvex::qt::testing
