/*
 * Drives Qt windows in tests the way a person does: every mouse and key event goes through QTest
 * to the top-level window's handle, not to a widget, so Qt's own routing picks the control under
 * the point. Points given in a designed Window's content area are turned into points of the
 * top-level window by WindowPoint, and controls are clicked at their centre mapped into the
 * window. Popup lists and menus are opened with a click and then waited on with WaitFor until they
 * show or hide, because the windowing system shows them later. WaitFor and WaitExposed keep the
 * event loop running while they look again.
 */
#include "support/widgets/WindowEvents.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSpontaneKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <optional>

#include "framework/widgets/Window.h"
#include "support/KeepFolder.h"

namespace {

// The handle that takes the events of window: its own, or for a sheet, which is part of the
// window it is shown within, that window's.
QWindow* HandleOf(QWidget& window) { return window.window()->windowHandle(); }

// A click at a point of the window's handle, in the window's own coordinates (a menu bar, when
// the window shows one, lies above the content area).
void ClickAtWindowPoint(QWidget& window, QPoint point, Qt::MouseButton button) {
  // mapTo the top-level turns a point of window into one of the handle's window; when window is
  // itself top-level the point is unchanged, and for a sheet it lands at the sheet's place in the
  // window around it.
  QTest::mouseClick(HandleOf(window), button, Qt::NoModifier, window.mapTo(window.window(), point));
}

// The point of the window's handle for a point of its content area.
QPoint WindowPoint(const QWidget& window, QPoint content) {
  // Only a Window has a content area offset inside its top-level (a menu bar above it, for one);
  // for any other widget the point is taken as one of the top-level already.
  if (const auto* designed = dynamic_cast<const Window*>(&window))
    return designed->ContentArea().mapTo(window.window(), content);
  return content;
}

}  // namespace

// Waits at most 30000 ms; false when the window was never exposed in that time.
bool WaitExposed(QWidget& window) { return QTest::qWaitForWindowExposed(&window, 30000); }

bool ShowAndWaitExposed(QWidget& window) {
  window.show();
  return WaitExposed(window);
}

void ClickAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  // Unlike ClickControl, the point here is in content-area coordinates and goes through
  // WindowPoint.
  QTest::mouseClick(HandleOf(window), button, Qt::NoModifier, WindowPoint(window, point));
}

void ClickControl(QWidget& window, const QWidget& control, Qt::MouseButton button) {
  // control must lie within window, since mapTo walks up from control to window.
  ClickAtWindowPoint(window, control.mapTo(&window, control.rect().center()), button);
}

void PressAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  QTest::mousePress(HandleOf(window), button, Qt::NoModifier, WindowPoint(window, point));
}

void ReleaseAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  QTest::mouseRelease(HandleOf(window), button, Qt::NoModifier, WindowPoint(window, point));
}

void MoveTo(QWidget& window, QPoint point) { QTest::mouseMove(HandleOf(window), WindowPoint(window, point)); }

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(HandleOf(window), key, modifiers);
}

void CloseFromTheWindowingSystem(QWidget& window) {
  QCloseEvent request;
  // Marks the event as spontaneous, so spontaneous() is true for it as for a close request the
  // platform delivers, not one the program made.
  QSpontaneKeyEvent::setSpontaneous(&request);
  QCoreApplication::sendEvent(window.windowHandle(), &request);
}

// Deferred deletes queued by deleteLater run only when asked for explicitly; a null receiver asks
// for those of every object.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  return QTest::qWaitFor(condition, timeoutMs);
}

bool ChoosePopupRow(QWidget& window, QComboBox& popup, int row) {
  QAbstractItemView* list = popup.view();
  ClickControl(window, popup);
  // The list shows in a popup window of its own a moment after the click; no row can be clicked
  // before it is visible.
  if (!WaitFor([list] { return list->isVisible(); })) return false;
  const QModelIndex index = popup.model()->index(row, popup.modelColumn());
  // A row out of view has a visualRect outside the viewport: with rows 0 to 3 showing, row 6 must
  // be scrolled to before its centre can be clicked.
  list->scrollTo(index);
  QWidget* area = list->viewport();
  QWidget* listWindow = area->window();
  // The click goes to the popup's own top-level window, at the row's centre mapped from the
  // viewport into that window.
  QTest::mouseClick(listWindow->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    area->mapTo(listWindow, list->visualRect(index).center()));
  // The list hiding is the sign that the click chose the row.
  return WaitFor([list] { return !list->isVisible(); });
}

QWidget* OpenPopupList(QWidget& window, QComboBox& popup) {
  QAbstractItemView* list = popup.view();
  ClickControl(window, popup);
  if (!WaitFor([list] { return list->isVisible(); })) return nullptr;
  // The top-level that holds the list, which takes the keys under X.
  return list->window();
}

bool PressInPopupList(QWidget& window, QComboBox& popup, Qt::Key key, PopupKeysGoTo keysGoTo) {
  QWidget* list = OpenPopupList(window, popup);
  if (list == nullptr) return false;
  QWidget& keyboard = keysGoTo == PopupKeysGoTo::ListWindow ? *list : *window.window();
  // Down first moves from row 0 to row 1, so Return or Enter then chooses row 1 and Escape leaves
  // 0, as kPopupListKeys gives.
  PressKey(keyboard, Qt::Key_Down);
  PressKey(keyboard, key);
  const bool closed = WaitFor([&popup] { return !popup.view()->isVisible(); });
  // Lets the events posted as the list closed be handled before the caller checks what the popup
  // shows.
  QCoreApplication::processEvents();
  return closed;
}

void KeepScreenshot(QWidget& window, const std::string& fileName) {
  const auto keep = KeepFolder();
  // Nothing is saved when KeepFolder gives no folder.
  if (!keep) return;
  const QString path = QString::fromStdString((*keep / fileName).string());
  // A failed save records a test failure but lets the test go on.
  EXPECT_TRUE(window.grab().save(path)) << "cannot save " << path.toStdString();
}

namespace {

QMenu* MenuNamed(const QMenuBar& bar, const std::string& name) {
  // findChild searches all descendants by object name and gives the first match, or nullptr.
  return bar.findChild<QMenu*>(QString::fromStdString(name));
}

}  // namespace

bool OpenMenu(QWidget& window, QMenuBar& bar, const std::string& menuName) {
  QMenu* menu = MenuNamed(bar, menuName);
  if (menu == nullptr) return false;
  // The bar lies above a designed window's content area: the click goes to the window's handle
  // at the title's place in the window itself.
  const QPoint title = bar.mapTo(&window, bar.actionGeometry(menu->menuAction()).center());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
  // Menus open in their own popup window after the click; false when that never happens within the
  // default wait.
  return WaitFor([menu] { return menu->isVisible(); });
}

bool ClickMenuItem(QMenuBar& bar, const std::string& menuName, const std::string& itemName) {
  QMenu* menu = MenuNamed(bar, menuName);
  // Only a menu already shown can be chosen from; a hidden or unknown menu gives false without a
  // click.
  if (menu == nullptr || !menu->isVisible()) return false;
  for (QAction* item : menu->actions()) {
    if (item->objectName() != QString::fromStdString(itemName)) continue;
    // The item is clicked in the menu's own window, at its place from actionGeometry.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(item).center());
    return WaitFor([menu] { return !menu->isVisible(); });
  }
  // No item has that object name.
  return false;
}

void CloseMenus(QMenuBar& bar) {
  // Clearing the active action closes the menu the bar holds open.
  bar.setActiveAction(nullptr);
  // Waits until no menu under the bar is visible; the result is not used.
  WaitFor([&bar] {
    for (const QMenu* menu : bar.findChildren<QMenu*>()) {
      if (menu->isVisible()) return false;
    }
    return true;
  });
}
