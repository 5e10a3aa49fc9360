/*
 * Shows one procedure's references as a tree of calls, reads and writes, with a title above and
 * the arithmetic in words below. Explain fills the widgets from a finished FlowExplanation, and
 * ShowNothing empties them and puts a message in the title. Both set module_, which the
 * double-click handler combines with the line stored in a row to call open_code.
 */
#include "platform/qt/addin/why_view.h"

#include <QVBoxLayout>

#include "platform/qt/addin/reference_texts.h"
#include "platform/qt/qt_text.h"

namespace qorvex::qt {
namespace {

// Besides the visible number, this column holds the line under Qt::UserRole, where the
// double-click handler reads it.
constexpr int kLineColumn = 1;

// Module numbers start at 1, so 3 reads modules[2]; 0 or a number past the end gives an empty
// name.
QString ModuleName(const std::vector<QString>& modules, int64_t module) {
  if (module < 1 || module > static_cast<int64_t>(modules.size())) return {};
  return modules[static_cast<size_t>(module - 1)];
}

}  // namespace

WhyView::WhyView(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      tree_(new QTreeWidget(this)),
      summary_(new QLabel(this)) {
  tree_->setColumnCount(4);
  tree_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Zeile"), QStringLiteral("Art"),
                          QStringLiteral("Modul")});
  tree_->setUniformRowHeights(true);
  tree_->setAllColumnsShowFocus(true);
  title_->setWordWrap(true);
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(tree_, 1);
  layout->addWidget(summary_);
  // Group rows carry no line and so open nothing. The module is that of the explained procedure,
  // not the one in the "Modul" column: the click leads to where the reference stands, not to its
  // target.
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const QVariant line = item->data(kLineColumn, Qt::UserRole);
    if (open_code && line.isValid() && module_ > 0) open_code(module_, line.toLongLong());
  });
  ShowNothing(
      QStringLiteral("\u201eWarum?\u201c im Kontextmen\u00fc einer Zeile von "
                     "\u201eProzeduren\u201c (oder Umschalt+F1) erkl\u00e4rt ihre "
                     "Werte FanOut und InfoFlow."));
}

// Module 0 marks that no procedure is shown.
void WhyView::ShowNothing(const QString& why) {
  module_ = 0;
  tree_->clear();
  title_->setText(why);
  summary_->clear();
}

// `procedure` is a zero-based index that is not checked here, so the caller must pass a valid one.
void WhyView::Explain(std::span<const RecordedProcedure> procedures, int32_t procedure,
                      const FlowExplanation& flow, const std::vector<QString>& modules,
                      const QString& fan_out, const QString& info_flow) {
  tree_->clear();
  const RecordedProcedure& shown = procedures[static_cast<size_t>(procedure)];
  module_ = shown.module;
  title_->setText(
      QStringLiteral("%1.%2").arg(ModuleName(modules, shown.module), ProcedureTitle(shown)));
  // Creating the item with the tree as parent comes first, since spanning and expanding act only
  // on an item already in a tree. The order of the group calls below must match the enum Group.
  auto group = [this](const QString& text) {
    auto* item = new QTreeWidgetItem(tree_, {text});
    item->setFirstColumnSpanned(true);
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setExpanded(true);
    return item;
  };
  auto add = [this, &modules](QTreeWidgetItem* parent, const RecordedReference& reference) {
    auto* item =
        new QTreeWidgetItem(parent, {name_of ? name_of(reference) : ToQString(reference.name),
                                     QString::number(reference.line), ReferenceKindText(reference),
                                     ModuleName(modules, reference.target_module)});
    item->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kLineColumn, Qt::UserRole, QVariant::fromValue<qlonglong>(reference.line));
  };
  QTreeWidgetItem* calls = group(QStringLiteral("Aufrufe: %1 (FanOut)").arg(flow.FanOut()));
  for (const RecordedReference& reference : flow.calls) add(calls, reference);
  QTreeWidgetItem* reads = group(QStringLiteral("Gelesen: %1 Namen (DataIn)").arg(flow.DataIn()));
  for (const RecordedReference& reference : flow.reads) add(reads, reference);
  QTreeWidgetItem* writes =
      group(QStringLiteral("Geschrieben: %1 Namen (DataOut; ein geschriebener Parameter ist "
                           "ByRef)")
                .arg(flow.DataOut()));
  for (const RecordedReference& reference : flow.writes) add(writes, reference);
  // The function's result is not among flow.writes, so its row is built by hand and points to the
  // procedure's header line.
  if (flow.function_result) {
    auto* result = new QTreeWidgetItem(
        writes, {QStringLiteral("(Funktionsergebnis)"), QString::number(shown.header_line),
                 QStringLiteral("schreibt Parameter"), ModuleName(modules, shown.module)});
    result->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
    result->setData(kLineColumn, Qt::UserRole, QVariant::fromValue<qlonglong>(shown.header_line));
  }
  for (int c = 0; c < tree_->columnCount(); ++c) tree_->resizeColumnToContents(c);
  QString summary = QStringLiteral(
                        "FanOut = %1 Aufrufe. InfoFlow = DataIn \u00d7 DataOut = %2 "
                        "\u00d7 %3 = %4.")
                        .arg(flow.FanOut())
                        .arg(flow.DataIn())
                        .arg(flow.DataOut())
                        .arg(flow.InfoFlow());
  // The cells are compared as text with the fresh counts: a cell "5" against 4 calls adds the
  // sentence, and so does an empty cell.
  if (fan_out != QString::number(flow.FanOut()) || info_flow != QString::number(flow.InfoFlow())) {
    summary += QStringLiteral(
                   " Die Tabelle zeigt FanOut %1 und InfoFlow %2: sie stammt aus "
                   "einem anderen Lauf.")
                   .arg(fan_out, info_flow);
  }
  summary_->setText(summary);
}

}  // namespace qorvex::qt
