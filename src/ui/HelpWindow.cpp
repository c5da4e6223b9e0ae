/*
 * Builds the help window, whose one viewer fills it and is locked to every edge, so it grows with
 * the window. On opening, the viewer loads the bundle's help page if that file exists; otherwise
 * it stays empty. The window handles each clicked link itself: a local target is shown in the
 * viewer, and any other is passed to ShowURL. HelpWindow() keeps its window in a static pointer,
 * through OneInstance.
 */
#include "ui/HelpWindow.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include "framework/Application.h"
#include "framework/Network.h"

namespace {

// clang-format off
const ControlRow kControls[] = {
    // name          kind                      left top width height
    {"HTMLViewer1", ControlKind::HTMLViewer,    0,   0, 465, 343, "",
     {.lockLeft = true, .lockTop = true, .lockRight = true, .lockBottom = true}},
};
// clang-format on

}  // namespace

HelpWindow::HelpWindow() {
  SetTitle("Atomnote Installer Help");
  resize(465, 363);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  SetPlacement(Placement::ParentWindowScreen);
  CreateControls(kControls);
  ConnectHandlers();
}

void HelpWindow::ConnectHandlers() {
  // The window decides where each link goes.
  HTMLViewer1().setOpenLinks(false);
  QObject::connect(&HTMLViewer1(), &QTextBrowser::anchorClicked, this,
                   [this](const QUrl& link) { HTMLViewer1_AnchorClicked(link); });
}

QTextBrowser& HelpWindow::HTMLViewer1() const { return ControlAs<QTextBrowser>("HTMLViewer1"); }

void HelpWindow::Event_Open() {
  const FolderItem page = HelpPageFile();
  if (page.IsNil() || !page.Exists()) return;
  HTMLViewer1().setSource(QUrl::fromLocalFile(QString::fromStdString(page.ShellPath())));
}

void HelpWindow::HTMLViewer1_AnchorClicked(const QUrl& link) {
  // The link is resolved against the page now shown, so a relative link such as "b.html" opens
  // beside the help page.
  const QUrl target = HTMLViewer1().source().resolved(link);
  if (target.isLocalFile()) {
    HTMLViewer1().setSource(target);
  } else {
    ShowURL(target.toString().toStdString());
  }
}

// Walks up from the executable: .../Contents/MacOS/AtomnoteInstaller gives
// .../Contents/Resources/helpTextMac.html. A nil step returns nil.
FolderItem HelpPageFile() {
  const FolderItem executable = Application::RunningExecutable();
  if (executable.IsNil()) return executable;
  const FolderItem macOS = executable.Parent();
  if (macOS.IsNil()) return macOS;
  const FolderItem contents = macOS.Parent();
  if (contents.IsNil()) return contents;
  return contents.Child("Resources").Child("helpTextMac.html");
}

class HelpWindow& HelpWindow() {
  static QPointer<class HelpWindow> instance;
  return OneInstance(instance);
}
