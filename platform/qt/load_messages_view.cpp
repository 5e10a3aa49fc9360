/*
 * Formats load messages as text, translated through GermanLoadText, and appends each to a list
 * widget with an icon matching its kind.
 */
#include "platform/qt/load_messages_view.h"

#include <QAction>
#include <QStyle>

#include "platform/qt/load_message_german.h"

namespace qorvex::qt {

QString MessageText(const LoadMessage& message) {
  QString text = message.kind == LoadMessage::Kind::kWarning ? QStringLiteral("Warnung: ")
                                                             : QStringLiteral("Fehler: ");
  text += QString::fromStdString(message.file);
  // A line of 0 or below counts as none: "a.frm" with 12 gives "a.frm:12", with 0 just "a.frm".
  if (message.line > 0) text += QLatin1Char(':') + QString::number(message.line);
  return text + QStringLiteral(": ") + GermanLoadText(message.text);
}

LoadMessagesView::LoadMessagesView(QWidget* parent) : QListWidget(parent) {
  setUniformItemSizes(true);
  setIconSize(QSize(16, 16));
  setWordWrap(false);
  // With this policy the widget's own actions form its context menu, so the action added below
  // needs no menu code.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(addAction(QStringLiteral("Liste leeren")), &QAction::triggered, this,
          &QListWidget::clear);
}

void LoadMessagesView::Append(const std::vector<LoadMessage>& messages) {
  for (const LoadMessage& message : messages) {
    // Passing the list as parent appends the item and makes the list its owner, so clear() frees
    // it.
    auto* item = new QListWidgetItem(MessageText(message), this);
    item->setIcon(style()->standardIcon(message.kind == LoadMessage::Kind::kWarning
                                            ? QStyle::SP_MessageBoxWarning
                                            : QStyle::SP_MessageBoxCritical));
  }
  if (count() > 0) scrollToBottom();
}

}  // namespace qorvex::qt
