#pragma once

#include <QPointer>

#include "framework/widgets/Window.h"

class QCloseEvent;

// A window shown attached to another window and modal to it: the other window takes no input
// until the sheet is dismissed. A sheet has no close box and only its own code closes it (Close),
// so neither the windowing system's close nor the program's closing of the front window can
// take it away while the person is still choosing. Quitting the program takes it down with its
// window (CloseForQuit).
class Sheet : public Window {
 public:
  Sheet();

  // Attaches the sheet to parent's window, modal to it, and shows it: centred across the window,
  // below its menu bar (at its top edge when it has none). The sheet moves with the window while
  // it is shown, and keeps the keyboard when the window is clicked or handed the keyboard. Returns
  // at once: what follows the showing waits for nothing.
  void ShowModalWithin(QWidget& parent);
  // Hides the sheet and runs its Close event.
  void Close();
  // Quitting takes the sheet down with its window, whatever it shows: it closes as Close does.
  bool CloseForQuit() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Keeps the sheet in its place when its window moves or changes size, and the keyboard in the
  // sheet when its window becomes the active window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Under the menu bar of its window (at its top edge when it has none), centred across it.
  void PlaceOnWindow();
  // Makes the sheet the active window again once its window has become it; not while a window
  // modal to the whole program is up.
  void TakeKeyboardBack();

  bool closing_ = false;
  QPointer<QWidget> owner_;
};
