// A second installer for the tests that need one: runs the Install or Remove button of a main
// window of its own on one volume, in a process of its own, the way the installer does, and
// prints every message box ("box: " and its text) and dialog ("dialog: " and its message) as it
// is shown, with line ends written as "\n". Dialogs are answered "Continue Using Installer".
//
//   install_child install|remove <volume folder> [hold|slow|bar-stops]
//
// The button is pressed once the event loop runs, as a click is. With "hold" it prints "holding"
// once the button's action has returned (an install then holds the iPod, its element notes still
// to come) and waits for a line on its standard input before it lets the event loop run again.
// With "slow" the deletes are slow, as on a slow iPod, until a line comes on its standard input:
// it prints "deleting" as the first goes, and each waits up to 5 ms for the line. With "bar-stops"
// the install stops as its bar is about to go to 20 (it prints "before 20"), and where its bar has
// gone to 31 (after the tenth element note) and 65 (after the sixtieth), printing "at 31" and
// "at 65"; at each stop it goes on handing the turn on, as a slow write on a slow iPod does, until a
// line comes on its standard input. It prints "done" at the end and exits
// with 0.
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Atomnote.h"
#include "data/BritishSpelling.h"
#include "data/ElementTables.h"
#include "framework/AtomnoteState.h"
#include "framework/MessageSink.h"
#include "framework/Volumes.h"
#include "framework/Yield.h"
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

// The real progress window, whose install stops three times, handing the turn on meanwhile as a
// slow write on a slow iPod does, until a line comes on standard input: as its bar is about to go
// to 20 (the menu notes written, the window long drawn; it prints "before 20"), and once its bar
// has gone to 31 and to 65 (after the tenth and the sixtieth element note; "at 31", "at 65").
class StoppingProgressDisplay : public ProgressWindowDisplay {
 public:
  void SetValue(int value) override {
    if (value == 20 && !stoppedBefore20_) {
      stoppedBefore20_ = true;
      StopUntilALine("before 20");
    }
    ProgressWindowDisplay::SetValue(value);
    if (nextStop_ == std::end(kStopsAt) || value != *nextStop_) return;
    ++nextStop_;
    StopUntilALine("at " + std::to_string(value));
  }

 private:
  static void StopUntilALine(const std::string& where) {
    std::cout << where << std::endl;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, 5) <= 0) Yield();
    std::string line;
    std::getline(std::cin, line);
  }

  static constexpr int kStopsAt[] = {31, 65};
  const int* nextStop_ = std::begin(kStopsAt);
  bool stoppedBefore20_ = false;
};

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
    std::cerr << "usage: install_child install|remove <volume folder> [hold|slow|bar-stops]\n";
    return 2;
  }
  const std::string action = argv[1];
  const std::filesystem::path volume = argv[2];
  const std::string pace = argc > 3 ? argv[3] : "";

  InstallMessageSink(std::make_shared<PrintingSink>());
  if (pace == "bar-stops") {
    SetProgressDisplay(std::make_shared<StoppingProgressDisplay>());
  } else {
    SetProgressDisplay(std::make_shared<ProgressWindowDisplay>());
  }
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
  // From the event loop as a click comes, not from among the events posted to the program's objects.
  QTimer press;
  press.setSingleShot(true);
  QObject::connect(&press, &QTimer::timeout, [&] {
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
  press.start(0);
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
  std::cout << "done" << std::endl;
  return 0;
}
