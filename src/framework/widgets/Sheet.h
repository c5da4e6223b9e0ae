#pragma once

#include <QPointer>
#include <vector>

#include "framework/widgets/Window.h"

class QCloseEvent;
class QKeyEvent;
class QPaintEvent;

// A panel shown within another window and modal to it: it hangs from under the window's menu bar
// (from its top edge when it has none), centred across it, over its controls, and is part of that
// window, so it has no frame of its own and moves with it. Until the sheet is dismissed the window
// takes no input: its controls and its menu bar stay in sight as they look but take no clicks, and
// the keyboard is the sheet's (Tab and Backtab move among the sheet's controls only, and of the
// window's menu commands only Quit's shortcut works). Assistive technology finds the sheet as a
// dialog named by its title. A sheet has no close box and only its own code closes it (Close), so
// nothing the person does to the window can take it away while they are still choosing.
// Quitting the program takes it down with its window (CloseForQuit).
class Sheet : public Window {
 public:
  Sheet();
  ~Sheet() override;

  // Puts the sheet into parent's window, modal to it, and shows it there with the focus on its
  // first control. Returns at once: what follows the showing waits for nothing.
  void ShowModalWithin(QWidget& parent);
  // Hides the sheet, runs its Close event and gives the window its input back.
  void Close();
  // Quitting takes the sheet down with its window, whatever it shows: it closes as Close does.
  bool CloseForQuit() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Keeps the sheet centred, and the window's controls covered, when the window changes size; a
  // menu shortcut pressed in an open popup's list of the sheet runs no command but Quit's.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A key the sheet's controls leave goes no further than the sheet: the window behind takes
  // none. Of the shortcuts of the window's menus, only Quit's is left to work.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Backtab go round the sheet's controls only.
  bool focusNextPrevChild(bool next) override;
  // An edge along the sides and bottom of the panel, where it lies over the window.
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether the object is (in) the open list of a popup of the sheet, a window of its own.
  bool InOpenPopupOfTheSheet(const QObject* object) const;
  // Under the menu bar of its window (at its top edge when it has none), centred across it.
  void PlaceInWindow();
  // The controls the keyboard reaches in the sheet, in the tab order.
  std::vector<QWidget*> TabChain() const;
  // Takes the cover off the window and gives the focus back to the control that had it.
  void ReleaseWindow();

  bool closing_ = false;
  QPointer<QWidget> owner_;
  // The see-through layer over the window's controls and menu bar that takes their clicks.
  QPointer<QWidget> cover_;
  // The window's control that had the focus before the sheet came down.
  QPointer<QWidget> ownerFocus_;
};

// The sheet shown within window; nullptr when none is.
Sheet* SheetDownOver(const QWidget& window);
