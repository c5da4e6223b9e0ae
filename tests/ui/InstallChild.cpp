// A second installer for the tests that need one: runs the Install or Remove button of a main
// window of its own on one volume, in a process of its own, the way the installer does, and
// prints every message box ("box: " and its text) and dialog ("dialog: " and its message) as it
// is shown, with line ends written as "\n". Dialogs are answered "Continue Using Installer".
//
//   install_child install|remove <volume folder> [hold|slow]
//
// The button is pressed once the event loop runs, as a click is. With "hold" it prints "holding"
// once the button's action has returned (an install then holds the iPod, its element notes still
// to come) and waits for a line on its standard input before it lets the event loop run again.
// With "slow" the deletes are slow, as on a slow iPod, until a line comes on its standard input:
// it prints "deleting" as the first goes, and each waits up to 5 ms for the line. It prints "done"
// at the end and exits with 0.
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/Atomnote.h"
#include "data/BritishSpelling.h"
#include "data/ElementTables.h"
#include "framework/AtomnoteState.h"
#include "framework/MessageSink.h"
#include "framework/Volumes.h"
#include "install/DeleteAnything.h"
#include "install/ProgressDisplay.h"
#include "install/iPodScanClass.h"
#include "install/widgets/ProgressWindowDisplay.h"
#include "prefs/PreferenceGlobals.h"
#include "prefs/PreferencesFile.h"
#include "ui/Window1.h"

namespace {

std::string OneLine(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
    text.replace(at, 1, "\\n");
  }
  return text;
}

class PrintingSink : public MessageSink {
 public:
  void ShowMessageBox(const MessageBoxRecord& message) override {
    std::cout << "box: " << OneLine(message.text) << std::endl;
  }
  MessageDialogAnswer ShowMessageDialog(const MessageDialogRecord& dialog) override {
    std::cout << "dialog: " << OneLine(dialog.message) << std::endl;
    return MessageDialogAnswer::AlternateAction;
  }
};

// Slows every delete, up to kSlowDeleteMs, until a line comes on standard input.
void SlowEveryDeleteUntilALine() {
  constexpr int kSlowDeleteMs = 5;
  SetOneOperationObserverForTesting([told = false, lineCame = false](const FolderItem&) mutable {
    if (!told) std::cout << "deleting" << std::endl;
    told = true;
    if (lineCame) return;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, kSlowDeleteMs) <= 0) return;
    std::string line;
    std::getline(std::cin, line);
    lineCame = true;
  });
}

// Ends the loop once the progress window has closed (the worker closes it at its end).
void QuitOnceTheProgressWindowHasClosed(QEventLoop& loop) {
  auto* poll = new QTimer(&loop);
  QObject::connect(poll, &QTimer::timeout, [&loop] {
    if (!CurrentProgressDisplay().IsOpen()) loop.quit();
  });
  poll->start(5);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: install_child install|remove <volume folder> [hold]\n";
    return 2;
  }
  const std::string action = argv[1];
  const std::filesystem::path volume = argv[2];
  const std::string pace = argc > 3 ? argv[3] : "";

  InstallMessageSink(std::make_shared<PrintingSink>());
  SetProgressDisplay(std::make_shared<ProgressWindowDisplay>());
  Atomnote application;
  Application::SetExecutableFileForTesting(std::filesystem::path(ATOMNOTE_BUNDLE_DIR) / "Contents" / "MacOS" /
                                           "AtomnoteInstaller");
  loadDatasets();
  buildBritishTranslationTable();
  setDefaultPreferences();
  App().globalMacOSVersion = 10.4;
  SetVolumesForTesting([volume] { return std::vector<std::filesystem::path>{volume}; });

  class Window1& window = Window1();
  window.scanTimerAction();
  window.applyPreferences();  // every dataset ticked, as on a first run
  if (pace == "slow") SlowEveryDeleteUntilALine();
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    if (action == "install") {
      window.PushButton1_Action();
    } else {
      window.removeAtomnote();
    }
    if (pace == "hold") {
      std::cout << "holding" << std::endl;
      std::string line;
      std::getline(std::cin, line);
    }
    QuitOnceTheProgressWindowHasClosed(loop);
  });
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
  std::cout << "done" << std::endl;
  return 0;
}
