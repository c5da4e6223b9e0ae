#include "framework/widgets/PopupKeyFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The keys a window answers with its default or cancel button.
bool WindowAnswers(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

}  // namespace

void PopupKeyFilter::InstallOnce() {
  static QPointer<PopupKeyFilter> installed;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || !installed.isNull()) return;
  // Owned by the application, so it goes with it and a later application gets its own.
  installed = new PopupKeyFilter(application);
  application->installEventFilter(installed);
}

bool PopupKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return false;
  // Key events come to the window system's window first, then to its widgets: only the widgets
  // tell where the key is taken.
  if (!watched->isWidgetType()) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!WindowAnswers(key.key())) return false;
  if (type == QEvent::KeyRelease) {
    taken_.reset();
    return false;
  }
  const bool inPopup = static_cast<QWidget*>(watched)->window()->windowType() == Qt::Popup;
  if (inPopup) {
    taken_ = Press{key.key(), key.timestamp()};
    return false;
  }
  if (type == QEvent::KeyPress && taken_ && taken_->key == key.key() &&
      taken_->timestamp == key.timestamp()) {
    taken_.reset();
    event->accept();
    return true;
  }
  return false;
}
