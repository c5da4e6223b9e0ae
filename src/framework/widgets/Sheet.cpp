#include "framework/widgets/Sheet.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstddef>

#include "framework/widgets/MenuBar.h"

namespace {

// What assistive technology sees of a sheet: a dialog named by the sheet's title, which a panel
// inside a window would not otherwise carry.
class SheetAccessible : public QAccessibleWidget {
 public:
  explicit SheetAccessible(QWidget* sheet) : QAccessibleWidget(sheet, QAccessible::Dialog) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->windowTitle();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* SheetAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (auto* sheet = dynamic_cast<Sheet*>(object)) return new SheetAccessible(sheet);
  return nullptr;
}

// A key with Ctrl, Alt or Meta held, as every shortcut of the menus is, but Quit's. The list's own
// keys (Return, Escape, the arrows, letters) go to it as they are.
bool IsMenuShortcutOtherThanQuit(const QKeyEvent& key) {
  const bool held = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  return held && !IsQuitShortcut(key);
}

bool TakesTabFocus(const QWidget& control, const QWidget& within) {
  return control.isVisibleTo(&within) && control.isEnabled() &&
         (control.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

Sheet::Sheet() {
  static const bool accessibleAsDialog = [] {
    QAccessible::installFactory(SheetAccessibleFactory);
    return true;
  }();
  (void)accessibleAsDialog;
  // Opaque: the window's controls under the sheet do not show through it.
  setAutoFillBackground(true);
}

Sheet::~Sheet() { delete cover_.data(); }

void Sheet::ShowModalWithin(QWidget& parent) {
  QWidget* window = parent.window();
  if (owner_ != window) {
    delete cover_.data();
    owner_ = window;
  }
  if (parentWidget() != window || isWindow()) setParent(window, Qt::Widget);
  // While the sheet is down it watches the events of the whole program: its window's resizing, and
  // the keys of a popup's list of the sheet, a window of its own whose keys never pass through it.
  qApp->installEventFilter(this);
  if (cover_.isNull()) {
    // No mouse event that reaches the cover goes on to the window under it.
    cover_ = new QWidget(window);
    cover_->setAttribute(Qt::WA_NoMousePropagation);
    cover_->show();
  }
  if (QWidget* focused = window->focusWidget();
      focused != nullptr && focused != this && !isAncestorOf(focused))
    ownerFocus_ = focused;
  PlaceInWindow();
  cover_->raise();
  raise();
  Show();
  if (isVisible()) {
    const std::vector<QWidget*> chain = TabChain();
    if (chain.empty()) {
      setFocus(Qt::OtherFocusReason);
    } else {
      chain.front()->setFocus(Qt::OtherFocusReason);
    }
  }
}

void Sheet::PlaceInWindow() {
  if (owner_.isNull()) return;
  // A window with a menu bar keeps it in sight: the sheet hangs from the top of its content area,
  // the window's top edge when it has no menu bar.
  const auto* window = dynamic_cast<const Window*>(owner_.data());
  const int top = window != nullptr ? window->ContentArea().y() : 0;
  move((owner_->width() - width()) / 2, top);
  if (!cover_.isNull()) cover_->setGeometry(owner_->rect());
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Resize && isVisible()) PlaceInWindow();
  if (event->type() == QEvent::ShortcutOverride && InOpenPopupOfTheSheet(watched) &&
      IsMenuShortcutOtherThanQuit(*static_cast<QKeyEvent*>(event))) {
    // As in the sheet itself: the key goes to the list as an ordinary key, no menu command runs.
    event->accept();
    return true;
  }
  return Window::eventFilter(watched, event);
}

bool Sheet::event(QEvent* event) {
  // Taking the override makes the key an ordinary key press of the sheet's control, so no
  // shortcut of the window's menus runs.
  if (event->type() == QEvent::ShortcutOverride && !IsQuitShortcut(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return Window::event(event);
}

void Sheet::keyPressEvent(QKeyEvent* event) {
  Window::keyPressEvent(event);
  event->accept();
}

std::vector<QWidget*> Sheet::TabChain() const {
  std::vector<QWidget*> chain;
  // The chain runs round the whole window; the sheet's controls are those inside the sheet.
  for (QWidget* next = nextInFocusChain(); next != nullptr && next != this; next = next->nextInFocusChain()) {
    if (isAncestorOf(next) && TakesTabFocus(*next, *this)) chain.push_back(next);
  }
  return chain;
}

bool Sheet::focusNextPrevChild(bool next) {
  if (owner_.isNull() || isWindow() || !isVisible()) return Window::focusNextPrevChild(next);
  const std::vector<QWidget*> chain = TabChain();
  if (chain.empty()) return true;
  const auto count = static_cast<std::ptrdiff_t>(chain.size());
  const auto at = std::find(chain.begin(), chain.end(), owner_->focusWidget()) - chain.begin();
  std::ptrdiff_t to = 0;
  if (at == count) {
    to = next ? 0 : count - 1;
  } else {
    to = (at + (next ? 1 : count - 1)) % count;
  }
  chain[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void Sheet::paintEvent(QPaintEvent* event) {
  Window::paintEvent(event);
  if (isWindow()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  const QRect edge = rect();
  painter.drawLine(edge.topLeft(), edge.bottomLeft());
  painter.drawLine(edge.bottomLeft(), edge.bottomRight());
  painter.drawLine(edge.bottomRight(), edge.topRight());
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
  if (event->isAccepted()) ReleaseWindow();
}

bool Sheet::InOpenPopupOfTheSheet(const QObject* object) const {
  if (!object->isWidgetType() || !isVisible()) return false;
  const QWidget* popup = static_cast<const QWidget*>(object)->window();
  return popup->windowType() == Qt::Popup && popup->parentWidget() != nullptr &&
         isAncestorOf(popup->parentWidget());
}

void Sheet::ReleaseWindow() {
  qApp->removeEventFilter(this);
  if (!cover_.isNull()) {
    cover_->hide();
    // Later, for the cover may still be the target of a press that is going on.
    cover_->deleteLater();
    cover_ = nullptr;
  }
  if (owner_.isNull()) return;
  QWidget* focused = owner_->focusWidget();
  if (focused == nullptr || (focused != this && !isAncestorOf(focused))) return;
  // Handed back before the sheet hides, so the focus never moves on into a hidden sheet.
  if (!ownerFocus_.isNull() && owner_->isAncestorOf(ownerFocus_) && ownerFocus_->isVisible() &&
      ownerFocus_->isEnabled()) {
    ownerFocus_->setFocus(Qt::OtherFocusReason);
  } else {
    focused->clearFocus();
  }
}

Sheet* SheetDownOver(const QWidget& window) {
  for (QObject* child : window.children()) {
    auto* sheet = dynamic_cast<Sheet*>(child);
    if (sheet != nullptr && !sheet->isWindow() && sheet->isVisible()) return sheet;
  }
  return nullptr;
}
