#include "app/StartUp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ApplicationFixture.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "data/ElementTables.h"
#include "framework/Application.h"
#include "framework/AtomnoteState.h"
#include "framework/MessageSink.h"
#include "framework/Timer.h"
#include "framework/widgets/QtMessageSink.h"
#include "framework/widgets/Sheet.h"
#include "framework/widgets/Window.h"
#include "install/DeleteAnything.h"
#include "install/InstallTestSupport.h"
#include "install/iPodLock.h"
#include "install/widgets/ProgressWindow.h"
#include "install/widgets/ProgressWindowDisplay.h"
#include "prefs/PreferenceGlobals.h"
#include "prefs/PreferenceMessages.h"
#include "support/FixtureVolume.h"
#include "support/HelperGate.h"
#include "support/ScopedTimeSlice.h"
#include "support/widgets/OpenWindows.h"
#include "support/widgets/WindowEvents.h"
#include "ui/Window2.h"
#include "ui/customizeSheet.h"
#include "ui/shadedListbox.h"
#include "ui/softwareLicense.h"

namespace fs = std::filesystem;

namespace {

// Runs action on the object's Show event.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QObject& watched, std::function<void()> action) : action_(std::move(action)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) action_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

// Every few milliseconds while the event loop runs, until it says it is done.
void Repeatedly(const std::function<bool()>& step) {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    if (step()) timer->deleteLater();
  });
  timer->start(5);
}

// Closes the main window, as the person does, once it has opened: shown, and its Open event
// (which yields while it ticks the datasets) at its end, where it starts the scan timer.
void CloseTheMainWindowOnceOpen(bool& closedByPerson) {
  Repeatedly([&closedByPerson] {
    if (!Window1().isVisible() || Window1().scanTimer().Mode() == Timer::kModeOff) return false;
    closedByPerson = true;
    Window1().close();
    return true;
  });
}

using StartUpTest = ApplicationFixture;

TEST_F(StartUpTest, TheApplicationsOpenEndsBeforeTheMainWindowsOpen) {
  WritePreferences("prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\nprefLanguage=1\n");
  struct AtShow {
    bool seen = false;
    int language = -1;
    std::string heliumSymbol;
    double systemVersion = 0;
    std::string firstFileItem;
    bool mainWindowOpened = true;
  } atShow;
  ShowWatcher watcher(Window1(), [&atShow] {
    atShow.seen = true;
    atShow.language = prefLanguage;
    atShow.heliumSymbol = eGeneral(1, 1);
    atShow.systemVersion = App().globalMacOSVersion;
    atShow.firstFileItem = MenuBar1().Menu("FileMenu")->actions().front()->text().toStdString();
    atShow.mainWindowOpened = (Window1().scanTimer().Mode() != Timer::kModeOff);
  });
  bool closedByPerson = false;
  CloseTheMainWindowOnceOpen(closedByPerson);

  EXPECT_EQ(_Main(), 0);

  ASSERT_TRUE(atShow.seen);
  EXPECT_FALSE(atShow.mainWindowOpened) << "the main window's Open had not run yet";
  EXPECT_EQ(atShow.language, 1) << "preferences loaded";
  EXPECT_EQ(atShow.heliumSymbol, "He") << "element tables loaded";
  EXPECT_DOUBLE_EQ(atShow.systemVersion, 10.4);
  EXPECT_EQ(atShow.firstFileItem, "Eject iPod");
  EXPECT_TRUE(closedByPerson);
  EXPECT_EQ(Window1().AttachedMenuBar(), &MenuBar1());
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Atomnote Installer")
      << "the title the desktop gives a message box without one";
  EXPECT_EQ(FileTypes().pSpecialDisk.Name, "special/disk");
  EXPECT_EQ(FileTypes().pAtomnoteData.MacCreator, "vølk");
  // Close saved the preferences, with the selection the main window stored.
  const std::string saved = ReadFileBytes(PreferencesFile());
  EXPECT_NE(saved.find("prefLanguage=1\n"), std::string::npos);
  EXPECT_NE(saved.find("prefPhysical=1 1 1 1 1 1 1 1 \n"), std::string::npos);
}

TEST_F(StartUpTest, AnOlderPreferencesFileShowsTheUpdateMessageAndStillReachesTheMainWindow) {
  WritePreferences("prefLastUsedVersion=1.5\nprefDiskUseReminder=0\n");
  const std::shared_ptr<MessageSink> previous = InstallMessageSink(std::make_shared<QtMessageSink>());
  std::string shownText;
  Repeatedly([&shownText] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return false;
    shownText = box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
    return true;
  });
  bool closedByPerson = false;
  CloseTheMainWindowOnceOpen(closedByPerson);

  EXPECT_EQ(_Main(), 0);
  InstallMessageSink(previous);

  EXPECT_EQ(shownText, UpdateMessage());
  EXPECT_TRUE(closedByPerson) << "the program ran on after the message until the main window was closed";
  EXPECT_NE(ReadFileBytes(PreferencesFile()).find("prefLastUsedVersion=1.6.2\n"), std::string::npos);
}

// The sheets a person can have down when they quit, and how each comes down.
struct SheetDownCase {
  const char* what;
  bool firstRun;  // no preferences file: the disk-use sheet comes down by itself without an iPod
  // Brings the sheet down if it is not yet (one step at a time, as the event loop runs); the
  // sheet once it is down, else nullptr.
  std::function<Sheet*()> sheetWhenDown;
  // What the person did in the sheet before quitting.
  std::function<void(Sheet&)> choose;
};

void PrintTo(const SheetDownCase& c, std::ostream* out) { *out << c.what; }

Sheet* DiskUseSheetWhenDown() { return Window2Exists() && Window2().isVisible() ? &Window2() : nullptr; }

Sheet* UnitsSheetWhenDown() {
  if (customizeSheetExists() && customizeSheet().isVisible()) return &customizeSheet();
  if (Window1().isVisible() && Window1().scanTimer().Mode() != Timer::kModeOff && !customizeSheetExists())
    ClickControl(Window1(), Window1().PushButton4());
  return nullptr;
}

// Degrees Fahrenheit for the melting point, never saved.
void PickFahrenheit(Sheet& sheet) {
  static_cast<class customizeSheet&>(sheet).meltPopup().setCurrentIndex(2);
}

class QuitWithASheetDownTest : public ApplicationFixture,
                               public ::testing::WithParamInterface<SheetDownCase> {};

// Quit (Ctrl+Q in the sheet) ends the program whatever sheet is down: the sheet goes with the main
// window, whose close stores the dataset selection; the preferences file is written as at every
// quit and the exit status is 0. The units picked in the units sheet are dropped, as by Cancel. On
// a first run the licence is up beside the disk-use sheet, and goes too. The key is pressed once
// the licence timer has gone off, so the licence is either up or never comes.
TEST_P(QuitWithASheetDownTest, QuitEndsTheProgramAndSavesThePreferences) {
  const SheetDownCase& c = GetParam();
  if (c.firstRun) std::filesystem::remove(PreferencesFile());
  bool quitRequested = false;
  bool licenceUp = false;
  Repeatedly([&] {
    if (!Window1().isVisible() || Window1().Timer1().Mode() != Timer::kModeOff) return false;
    Sheet* sheet = c.sheetWhenDown();
    if (sheet == nullptr) return false;
    // The person types once the sheet has the keyboard: clicked back to the front when the
    // licence took it.
    if (!sheet->isActiveWindow()) {
      sheet->activateWindow();
      return false;
    }
    licenceUp = !ShownWindowsOf<class softwareLicense>().empty();
    Window1().InstallList().SetCellCheck(0, 0, false);  // melting point unticked
    if (c.choose) c.choose(*sheet);
    PressKey(*sheet, Qt::Key_Q, Qt::ControlModifier);
    quitRequested = Application::Instance()->QuitRequested();
    if (!quitRequested) {
      // Ends the run all the same, as the person would have to, leaving no window to the next.
      sheet->Close();
      CloseEveryWindow();
    }
    return true;
  });

  EXPECT_EQ(_Main(), 0);

  EXPECT_TRUE(quitRequested) << "Quit did nothing with the sheet down";
  EXPECT_EQ(licenceUp, c.firstRun) << "the licence beside the sheet";
  const std::string saved = ReadFileBytes(PreferencesFile());
  EXPECT_NE(saved.find("prefLastUsedVersion=1.6.2\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("prefPhysical=0 1 1 1 1 1 1 1 \n"), std::string::npos) << "the selection stored";
  EXPECT_NE(saved.find("prefUnits=0 0 0 8 8 3 0 0 0 0 0 0 8 0 1 1 0\n"), std::string::npos)
      << "the units as before";
}

INSTANTIATE_TEST_SUITE_P(Sheets, QuitWithASheetDownTest,
                         ::testing::Values(SheetDownCase{"the disk-use sheet on a first run", true,
                                                         DiskUseSheetWhenDown, nullptr},
                                           SheetDownCase{"the units sheet, a unit picked", false,
                                                         UnitsSheetWhenDown, PickFahrenheit}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// ---- a quit during the work ----

// The real progress window, with hooks run as it opens and as its bar moves.
class HookedProgressDisplay : public ProgressWindowDisplay {
 public:
  void Open(const std::string& title, const std::string& text) override {
    ProgressWindowDisplay::Open(title, text);
    if (onOpen) onOpen(title);
  }
  void SetValue(int value) override {
    ProgressWindowDisplay::SetValue(value);
    if (onValue) onValue(value);
  }

  std::function<void(const std::string& title)> onOpen;
  std::function<void(int value)> onValue;
};

const char kCompletionDialog[] =
    "dialog: Atomnote has been installed with your selected options on your iPod.";

// The program as a person starts it, with the shipped data, on a fixture iPod that holds a note of
// the person's own.
class WorkOnAniPodTest : public ApplicationFixture {
 protected:
  void SetUp() override {
    RestoreApplicationResourceFork();
    ReleaseResourceCatalogue();
    if (FolderItem(volume_.root() / "iPod_Control").Visible()) {
      GTEST_SKIP() << "the temporary folder keeps no extended attributes, so no folder can be made invisible";
    }
    WriteFileBytes(volume_.notes() / "shopping", "the person's own note");
  }

  void TearDown() override {
    SetOneOperationObserverForTesting(nullptr);
    CloseProgressWindowIfOpen();
    SetScanList({});
  }

  fs::path product() const { return volume_.notes() / "Atomnote"; }

  // Clicks Install, or Remove, once the main window has opened and found the iPod ready. The scan
  // timer is turned off first, so that no scan comes between the work and the person's key: a scan
  // handled inside one of the work's yields yields in turn, and a key counted in turns of the
  // event loop would reach the work a yield early.
  void ClickOnceReady(bool install) {
    Repeatedly([this, install] {
      if (!Window1().isVisible() || Window1().scanTimer().Mode() == Timer::kModeOff) return false;
      QPushButton& button = install ? Window1().PushButton1() : Window1().PushButton2();
      if (!button.isEnabled()) return false;
      Window1().scanTimer().SetMode(Timer::kModeOff);
      clicked_ = true;
      ClickControl(Window1(), button);
      return true;
    });
  }

  // Ctrl+Q as the person presses it while the work runs, in the progress window, that many turns
  // of the event loop from now (or, once the work has ended, in the window then in front).
  static void PressQuitInTurns(int turns) {
    QTimer::singleShot(0, [turns] {
      if (turns > 1) return PressQuitInTurns(turns - 1);
      QWidget* front = progressWindowExists() ? &progressWindow() : FrontmostWindow();
      if (front != nullptr) PressKey(*front, Qt::Key_Q, Qt::ControlModifier);
    });
  }

  // The preferences file as the save at the quit writes it: with the dataset selection the main
  // window stored, which the file held no line of before.
  void ExpectThePreferencesSaved() const {
    const std::string saved = ReadFileBytes(PreferencesFile());
    EXPECT_NE(saved.find("prefLastUsedVersion=1.6.2\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("prefPhysical=1 1 1 1 1 1 1 1 \n"), std::string::npos) << "not saved: " << saved;
  }

  TempFolder temp_;
  FixtureVolume volume_{temp_.path(), "IPOD"};
  ScopedVolumes volumes_{{volume_.root()}};
  ScopedProgressDisplay<HookedProgressDisplay> progress_;
  ScopedRecordingSink messages_;
  bool clicked_ = false;
};

// Where the work is when the person's Ctrl+Q reaches it.
enum class QuitPoint {
  BetweenTwoElements,  // the yield after neon, the tenth element
  InAnIsotopeNote,     // the first yield of sodium's isotope note, the yield after neon's next
  AtADelete,           // the yield after the hundredth delete
};

// What the person starts, and the point of that work where they press Ctrl+Q.
struct QuitDuringWorkCase {
  const char* what;
  bool install;             // Install, else Remove
  int earlierInstallFiles;  // notes of an earlier install in the product folder
  QuitPoint point;
};

void PrintTo(const QuitDuringWorkCase& c, std::ostream* out) { *out << c.what; }

// The built bundle, and for some cases an earlier install on the iPod.
class QuitDuringTheWorkTest : public WorkOnAniPodTest,
                              public ::testing::WithParamInterface<QuitDuringWorkCase> {
 protected:
  void SetUp() override {
    WorkOnAniPodTest::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(product() / "e");
    for (int i = 0; i < GetParam().earlierInstallFiles; ++i)
      WriteFileBytes(product() / "e" / ("note" + std::to_string(i)), "an earlier note");
  }

  // Ctrl+Q as the person presses it while the work runs: the key reaches the program at the work's
  // yield that many yields from now, every yield handing the turn on (or, where the work does not
  // yield, once it has ended).
  void PressQuitAtTheYield(int yieldsFromNow) {
    everyYield_.emplace(std::chrono::milliseconds(0));
    PressQuitInTurns(yieldsFromNow);
  }

  // The notes the worker writes, one per element, of those the tables hold.
  int ElementNotesWritten() const {
    int written = 0;
    for (int row = 0; row <= kLastElementRow; ++row)
      written += fs::exists(product() / "e" / eGeneral(row, 1));
    return written;
  }

  ScopedBundle bundle_{fs::path(ATOMNOTE_BUNDLE_DIR)};
  std::optional<ScopedTimeSlice> everyYield_;
};

// A quit does not wait for an install or a removal: the work ends at its next yield and the
// program ends at once, with exit status 0 and the preferences written, as at every quit. What the
// work wrote or deleted until then stays, the rest is never done, nothing is said about it, and
// the iPod is let go of; the person's own note is untouched.
TEST_P(QuitDuringTheWorkTest, EndsTheWorkAtItsNextYieldAndThenTheProgram) {
  const QuitDuringWorkCase& c = GetParam();
  bool pressed = false;
  progress_->onValue = [&](int value) {
    // 31 follows the tenth element, neon.
    if (c.point == QuitPoint::AtADelete || pressed || value < 31) return;
    pressed = true;
    PressQuitAtTheYield(c.point == QuitPoint::BetweenTwoElements ? 1 : 2);
  };
  int deletes = 0;
  SetOneOperationObserverForTesting([&](const FolderItem&) {
    if (c.point != QuitPoint::AtADelete || pressed || ++deletes < 100) return;
    pressed = true;
    PressQuitAtTheYield(1);
  });
  ClickOnceReady(c.install);

  EXPECT_EQ(_Main(), 0);

  ASSERT_TRUE(clicked_) << "the iPod never showed as ready";
  ASSERT_TRUE(pressed) << "the work never reached the point of the quit";
  EXPECT_EQ(messages_.shown(), std::vector<std::string>{}) << "something was said after the quit";
  int earlierLeft = 0;
  if (fs::exists(product() / "e")) {
    for (const fs::directory_entry& entry : fs::directory_iterator(product() / "e"))
      earlierLeft += entry.path().filename().string().starts_with("note");
  }
  switch (c.point) {
    case QuitPoint::BetweenTwoElements:
      EXPECT_EQ(ElementNotesWritten(), 10) << "the element notes went on after the quit";
      EXPECT_TRUE(fs::exists(product() / "e" / "Ne"));
      break;
    case QuitPoint::InAnIsotopeNote:
      // Sodium's note stays as far as it got: its isotope note made but empty, and no link to it.
      EXPECT_EQ(ElementNotesWritten(), 11) << "the element notes went on after the quit";
      EXPECT_EQ(ReadFileBytes(product() / "e" / "Na-n"), "");
      EXPECT_EQ(ReadFileBytes(product() / "e" / "Na").find("isotope information"), std::string::npos);
      break;
    case QuitPoint::AtADelete:
      EXPECT_GT(earlierLeft, 0) << "the delete went on after the quit";
      EXPECT_LT(earlierLeft, c.earlierInstallFiles) << "nothing was deleted";
      EXPECT_FALSE(fs::exists(product() / "index.linx")) << "the install went on to its menu notes";
      break;
  }
  EXPECT_EQ(ReadFileBytes(volume_.notes() / "shopping"), "the person's own note");
  ExpectThePreferencesSaved();
  const iPodLock lock = iPodLock::Take(FolderItem(volume_.notes()));
  EXPECT_TRUE(lock.IsHeld()) << "the iPod is still held";
}

INSTANTIATE_TEST_SUITE_P(Work, QuitDuringTheWorkTest,
                         ::testing::Values(QuitDuringWorkCase{"an install, between two elements", true, 0,
                                                              QuitPoint::BetweenTwoElements},
                                           QuitDuringWorkCase{"an install, in an isotope note", true, 0,
                                                              QuitPoint::InAnIsotopeNote},
                                           QuitDuringWorkCase{"an install, deleting the earlier one", true,
                                                              500, QuitPoint::AtADelete},
                                           QuitDuringWorkCase{"a removal", false, 500, QuitPoint::AtADelete}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// ---- a quit while the iPod is ejected ----

// A copy of the built bundle whose eject helper says who it is, waits at a gate the test holds,
// and only then ejects the iPod (writes that it did), as a slow unmount would keep it waiting.
class QuitWhileEjectingTest : public WorkOnAniPodTest {
 protected:
  QuitWhileEjectingTest() {
    const fs::path resources = bundle_ / "Contents" / "Resources";
    fs::create_directories(bundle_ / "Contents" / "MacOS");
    fs::copy(fs::path(ATOMNOTE_BUNDLE_DIR) / "Contents" / "Resources", resources,
             fs::copy_options::recursive);
    fs::remove_all(resources / "EjectIpod.app");
    WriteFileBytes(resources / "EjectIpod.app", "#!/bin/sh\necho $$ > '" + helperPid_.string() + "'\n" +
                                                    gate_.WaitCommand() + "\necho ejected > '" +
                                                    ejected_.string() + "'\n");
    fs::permissions(resources / "EjectIpod.app", fs::perms::owner_all);
  }

  // The helper's process id once it has said it (and waits at the gate); 0 before.
  pid_t HelperPid() const {
    const std::string said = ReadFileBytes(helperPid_);
    return said.ends_with("\n") ? static_cast<pid_t>(std::stoi(said)) : 0;
  }

  fs::path bundle_ = temp_ / "Atomnote 1.6.2 Installer.app";
  fs::path helperPid_ = temp_ / "helper pid";
  fs::path ejected_ = temp_ / "ejected";
  HelperGate gate_{temp_ / "gate"};
  ScopedBundle scopedBundle_{bundle_};
};

// "Eject iPod and Quit", then Ctrl+Q while "Ejecting…" is up: the quit does not wait for the eject.
// The program ends at once, with exit status 0 and the preferences written, saying nothing more,
// while the helper it started still waits; the eject the person asked for goes on without the
// installer, and once the helper may go on it ejects the iPod and ends by itself.
TEST_F(QuitWhileEjectingTest, EndsTheProgramAtOnceAndTheEjectGoesOnWithoutIt) {
  messages_.SetDialogAnswer(MessageDialogAnswer::Action);
  bool pressed = false;
  progress_->onOpen = [&](const std::string& title) {
    if (title != "Ejecting…") return;
    Repeatedly([&] {
      if (!progressWindowExists()) {
        // The wait ended without the key (the helper did not start): ends the run all the same.
        Window1().close();
        return true;
      }
      if (HelperPid() == 0) return false;
      pressed = true;
      PressKey(progressWindow(), Qt::Key_Q, Qt::ControlModifier);
      return true;
    });
  };
  ClickOnceReady(true);

  EXPECT_EQ(_Main(), 0);

  ASSERT_TRUE(clicked_) << "the iPod never showed as ready";
  ASSERT_TRUE(pressed) << "Ctrl+Q never came while the helper waited";
  EXPECT_EQ(messages_.shown(), std::vector<std::string>{kCompletionDialog})
      << "something was said after the quit";
  ExpectThePreferencesSaved();
  const pid_t helper = HelperPid();
  int status = 0;
  EXPECT_EQ(waitpid(helper, &status, WNOHANG), 0) << "the helper was stopped";
  EXPECT_FALSE(fs::exists(ejected_));

  gate_.LetGo();

  const std::optional<int> end = WaitForChildEnd(helper);
  ASSERT_TRUE(end.has_value()) << "the helper did not end by itself";
  EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0) << "wait status " << *end;
  EXPECT_EQ(ReadFileBytes(ejected_), "ejected\n") << "the iPod was not ejected";
}

}  // namespace
