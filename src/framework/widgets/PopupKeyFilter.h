#pragma once

#include <QObject>
#include <QtGlobal>
#include <optional>

class QEvent;

// Keeps Return, Enter and Escape that an open popup (a popup's list, a menu: a widget in a window
// of its own of kind Qt::Popup) took to itself out of the window the popup belongs to.
//
// Where the popup's window takes the keys (X), the list closes at the key and the press ends in
// it. Where the keys go to the window that has the keyboard and Qt hands them on to the open popup
// (Wayland), the list closes as Qt asks it whether it overrides the key, before the press itself is
// delivered; the press then goes to the control the list belongs to and on up to its window, which
// would press its default or cancel button with a key the list already used. The filter notes the
// key and time of a press the popup took and drops that same press when it reaches a widget
// outside a popup; the key's release ends the note, so a later press always reaches the window.
class PopupKeyFilter : public QObject {
 public:
  // Puts the one filter on the running application, once: every window of the program is kept so.
  static void InstallOnce();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;

  struct Press {
    int key;
    quint64 timestamp;
  };
  std::optional<Press> taken_;
};
