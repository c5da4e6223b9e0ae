#include "framework/widgets/Sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMetaObject>

Sheet::Sheet() {
  // A title and nothing else in the frame: no close, minimize or zoom box.
  setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Sheet::ShowModalWithin(QWidget& parent) {
  QWidget* window = parent.window();
  if (owner_ != window) {
    if (!owner_.isNull()) owner_->removeEventFilter(this);
    owner_ = window;
    // A window shown just before its sheet is often placed by the windowing system only after
    // the sheet came down; the sheet then follows it there.
    window->installEventFilter(this);
  }
  setParent(window, windowFlags());
  setWindowModality(Qt::WindowModal);
  PlaceOnWindow();
  Show();
}

void Sheet::PlaceOnWindow() {
  if (owner_.isNull()) return;
  const QRect frame = owner_->geometry();
  // A window with a menu bar keeps it in sight: the sheet hangs from the top of its content area,
  // the window's top edge when it has no menu bar.
  const auto* window = dynamic_cast<const Window*>(owner_.data());
  const int top = window != nullptr ? window->ContentArea().y() : 0;
  move(frame.x() + (frame.width() - width()) / 2, frame.y() + top);
}

void Sheet::TakeKeyboardBack() {
  // Asked once the activation of the window has run its course, so the windowing system hands
  // the keyboard on after it, not before.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!isVisible() || isActiveWindow() || owner_.isNull() || !owner_->isActiveWindow()) return;
        // A message box modal to the whole program keeps the keyboard while it is up.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this && modal->windowModality() == Qt::ApplicationModal) return;
        activateWindow();
      },
      Qt::QueuedConnection);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && isVisible()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        PlaceOnWindow();
        break;
      case QEvent::WindowActivate:
        // The window takes no input while its sheet is down: a click on it, or the windowing
        // system handing it the keyboard when a window above it closed, gives the keyboard back
        // to the sheet. Only the window's activation asks, never the sheet's, so the two never
        // hand it to each other in turn.
        TakeKeyboardBack();
        break;
      default:
        break;
    }
  }
  return Window::eventFilter(watched, event);
}

void Sheet::Close() {
  closing_ = true;
  close();
  closing_ = false;
}

bool Sheet::CloseForQuit() {
  Close();
  return Ended();
}

void Sheet::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    event->ignore();
    return;
  }
  Window::closeEvent(event);
}
