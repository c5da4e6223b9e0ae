#include "framework/widgets/QtMessageSink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <QWindow>

#include "framework/widgets/Window.h"

namespace {

QMessageBox::Icon DialogIcon(int icon) {
  switch (icon) {
    case 0:
      return QMessageBox::Information;
    case 1:
      return QMessageBox::Warning;
    case 2:
      return QMessageBox::Critical;
    case 3:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

// A caption is shown as it is: an "&" is not taken as the mark of a shortcut letter.
QString PlainCaption(const std::string& caption) {
  return QString::fromStdString(caption).replace('&', QStringLiteral("&&"));
}

// The text with each web address in it (from its scheme, such as "https://", or from "www.", to
// the next blank) kept whole on one line: a label wraps a text at its blanks but also after a
// slash, which would leave "https://" at the end of one line and the rest of the address on the
// next. A word joiner between each two characters of an address leaves the label no place to
// break it, and shows nothing.
QString WithAddressesWhole(const QString& text) {
  static const QRegularExpression kAddress(QStringLiteral(R"((?:\b[A-Za-z][A-Za-z0-9+.-]*://|\bwww\.)\S+)"));
  static constexpr QChar kWordJoiner(0x2060);
  QString kept;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& address : kAddress.globalMatch(text)) {
    kept += QStringView(text).sliced(from, address.capturedStart() - from);
    const QStringView characters = address.capturedView();
    for (qsizetype i = 0; i < characters.size(); ++i) {
      kept += characters[i];
      // The two halves of a character beyond the first 65,536 stay together.
      if (i + 1 < characters.size() && !characters[i].isHighSurrogate()) kept += kWordJoiner;
    }
    from = address.capturedEnd();
  }
  kept += QStringView(text).sliced(from);
  return kept;
}

// The box's text format reaches only its message; the label of the explanation would take a text
// that looks like markup as markup, so it is made plain as well.
void SetPlainInformativeText(QMessageBox& box, const QString& text) {
  box.setInformativeText(text);
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == text) label->setTextFormat(Qt::PlainText);
  }
}

// A message box that can be closed with no button pressed. Qt's box takes a close request (its
// close box, a key of the window manager's) or Escape only as a press of its escape button, and
// ignores both when it has none, though the windowing system shows the close box all the same.
// Once it may close without an answer, both close it and no button counts as pressed.
class ClosableMessageBox : public QMessageBox {
 public:
  void CloseWithoutAnswer() { closesWithoutAnswer_ = true; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closesWithoutAnswer_) {
      QDialog::closeEvent(event);
      return;
    }
    QMessageBox::closeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (closesWithoutAnswer_ && event->matches(QKeySequence::Cancel)) {
      reject();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  bool closesWithoutAnswer_ = false;
};

// Keeps a box modal to the whole program above the windows it blocks, with the keyboard, while
// it is up, as a desktop keeps a dialog above its window. The box belongs to the window it blocks,
// the program's frontmost window as it comes up: the windowing system keeps it above that window
// and gives it the keyboard as it comes up (a compositor places it over that window, where it
// places windows itself). When a window it blocks becomes the active window all the same (a click
// on it, the windowing system handing it the keyboard), the box takes the keyboard back and comes
// to the front: raised and activated, or, where a program cannot raise a window, taken down and
// shown again at once, still modal, with nothing answered. Only another window's activation asks,
// never the box's own, so the two never hand the keyboard to each other in turn.
class KeptInFront : public QObject {
 public:
  explicit KeptInFront(QWidget& box) : box_(&box) {
    // A sheet in front is part of its window: the box belongs to that window.
    QWidget* front = FrontmostWindow();
    if (QWidget* blocked = front != nullptr ? front->window() : nullptr;
        blocked != nullptr && blocked != &box) {
      box.winId();
      if (box.windowHandle() != nullptr && blocked->windowHandle() != nullptr)
        box.windowHandle()->setTransientParent(blocked->windowHandle());
    }
    qApp->installEventFilter(this);
  }
  ~KeptInFront() override { qApp->removeEventFilter(this); }
  KeptInFront(const KeptInFront&) = delete;
  KeptInFront& operator=(const KeptInFront&) = delete;

  // Runs the box modal until it is answered or closed; a box taken down only to come to the front
  // is shown again.
  void Exec(QDialog& box) {
    do {
      shownAgain_ = false;
      box.exec();
    } while (shownAgain_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box shown anew waits for its own activation: the windowing system may hand the keyboard to
    // the window behind it for a moment as the box goes, and that is no reason to show it again.
    if (event->type() == QEvent::WindowActivate && watched == box_) awaitingOwnActivation_ = false;
    if (event->type() == QEvent::WindowActivate && watched != box_ && !awaitingOwnActivation_ &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      // Asked once the activation has run its course, so the windowing system hands the keyboard
      // on after it, not before.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (box_.isNull() || !box_->isVisible() || box_->isActiveWindow()) return;
            // A box shown over this one (a message while it is up) is the one in front.
            if (QApplication::activeModalWidget() != box_) return;
            if (DisplayServerPlacesWindows()) {
              // No raising there (sway 1.7 grants the activation of a floating window and leaves
              // it where it lies): a box shown anew comes to the front. Hiding the box ends its
              // modal run, which Exec starts again.
              shownAgain_ = true;
              awaitingOwnActivation_ = true;
              box_->hide();
              return;
            }
            box_->raise();
            box_->activateWindow();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QPointer<QWidget> box_;
  bool shownAgain_ = false;
  bool awaitingOwnActivation_ = false;
};

QPushButton* AddButton(QMessageBox& box, const MessageDialogButtonRecord& button,
                       QMessageBox::ButtonRole role) {
  if (!button.visible) return nullptr;
  return box.addButton(PlainCaption(button.caption), role);
}

}  // namespace

void QtMessageSink::ShowMessageBox(const MessageBoxRecord& message) {
  QMessageBox box;
  box.setIcon(message.icon == kCautionIcon ? QMessageBox::Warning : QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(message.title));
  box.setTextFormat(Qt::PlainText);  // names and paths are shown as they are, never as markup
  box.setText(WithAddressesWhole(QString::fromStdString(message.text)));
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  KeptInFront inFront(box);
  inFront.Exec(box);
}

MessageDialogAnswer QtMessageSink::ShowMessageDialog(const MessageDialogRecord& dialog) {
  ClosableMessageBox box;
  box.setIcon(DialogIcon(dialog.icon));
  box.setTextFormat(Qt::PlainText);
  box.setText(WithAddressesWhole(QString::fromStdString(dialog.message)));
  SetPlainInformativeText(box, WithAddressesWhole(QString::fromStdString(dialog.explanation)));
  QPushButton* action = AddButton(box, dialog.actionButton, QMessageBox::AcceptRole);
  // The alternate button stands apart from the other two, where a Mac dialog puts it; the role
  // only places it.
  QPushButton* alternate = AddButton(box, dialog.alternateActionButton, QMessageBox::DestructiveRole);
  QPushButton* cancel = AddButton(box, dialog.cancelButton, QMessageBox::RejectRole);
  if (action != nullptr) box.setDefaultButton(action);
  // Closing the dialog (its close box, Escape) presses its cancel button, or the one button of a
  // notice, as closing a message box presses its OK: Qt's box takes either as its escape button by
  // itself. A dialog with neither, no cancel button among several, closes without an answer.
  if (cancel == nullptr && box.buttons().size() > 1) box.CloseWithoutAnswer();
  box.setWindowModality(Qt::ApplicationModal);
  KeptInFront inFront(box);
  inFront.Exec(box);
  const QAbstractButton* pressed = box.clickedButton();
  if (pressed == nullptr) return MessageDialogAnswer::None;
  if (pressed == action) return MessageDialogAnswer::Action;
  if (pressed == alternate) return MessageDialogAnswer::AlternateAction;
  if (pressed == cancel) return MessageDialogAnswer::Cancel;
  return MessageDialogAnswer::None;
}
