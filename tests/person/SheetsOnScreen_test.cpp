#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <ostream>
#include <string>

#include "person/OnScreenFixture.h"
#include "person/TmpfsiPod.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const char kLicenceTitle[] = "Software License";
// Places in the content area, as the window's control table gives them: the Customize Units
// button, and the status line, which no sheet covers.
const QRect kCustomizeUnitsButton(435, 179, 173, 20);
const QPoint kStatusLine(314, 555);

// What takes the keyboard away from a sheet while it is down.
enum class TakenAway {
  ByAClickOnItsWindow,
  ByTheLicenceClosing,  // closed with Ctrl+W, the licence above the sheet on a first run
};

// A sheet down, what takes the keyboard away from it, and the key the person then presses, which
// the sheet answers by closing.
struct SheetOnScreenCase {
  const char* what;
  const char* preferences;  // nullptr: a first run, with no preferences file
  bool customizeUnits;      // brought down with Customize Units, else down by itself at start
  const char* sheetTitle;
  QSize sheetSize;
  TakenAway takenAway;
  const char* key;
};

void PrintTo(const SheetOnScreenCase& c, std::ostream* out) { *out << c.what; }

// The built installer on an X server of the test's own, without a window manager (the program then
// sets the keyboard focus itself), with no iPod in its view, so that the disk-use sheet comes down
// at start when its reminder is on.
class SheetOnScreenTest : public OnScreenTest, public ::testing::WithParamInterface<SheetOnScreenCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(Installer())) GTEST_SKIP() << "the installer bundle is not built: " << Installer();
    if (const std::string failure = HideEveryiPod(); !failure.empty()) GTEST_SKIP() << failure;
    OnScreenTest::SetUp();
  }
};

// The sheet is part of the main window: the X server has no window for it, and shows it in the
// main window hanging under the menu bar, centred, also once the person has taken the keyboard
// away from it (by a click on the main window, or by closing the licence above it) and once they
// have moved the main window. It keeps the keyboard: the key the person presses next, which goes
// to the main window or, with the focus on no window, to the window under the pointer, closes it.
TEST_P(SheetOnScreenTest, TheSheetHangsWithinTheMainWindowAndKeepsTheKeyboard) {
  const SheetOnScreenCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartInstaller(c.preferences));
  if (c.customizeUnits) {
    ASSERT_FALSE(x_->CaptureWhenDrawn(main_, kStartMs).isNull()) << "the main window was never drawn";
    ASSERT_TRUE(person_->ClickAt(OnScreen(kCustomizeUnitsButton.center())));
  }

  switch (c.takenAway) {
    case TakenAway::ByAClickOnItsWindow:
      ASSERT_TRUE(WaitForSheet(c.sheetSize, true)) << "the sheet never hung under the main window's menu bar";
      ASSERT_TRUE(person_->ClickAt(OnScreen(kStatusLine)));
      EXPECT_TRUE(x_->WaitForFocus(main_.id, kStartMs))
          << "the click left the main window without the keyboard";
      break;
    case TakenAway::ByTheLicenceClosing: {
      const auto licence = x_->WaitForWindow(installer_->Pid(), Titled(kLicenceTitle), kStartMs);
      ASSERT_TRUE(licence) << "the licence never came up";
      ASSERT_TRUE(x_->WaitForFocus(licence->id, kStartMs)) << "the licence came up without the keyboard";
      // Where the keyboard focus is on no window, keys go to the window under the pointer: here
      // the main window.
      ASSERT_TRUE(person_->MoveTo(OnScreen(kStatusLine)));
      ASSERT_TRUE(person_->TypeInto(licence->id, "ctrl+w"));
      ASSERT_TRUE(x_->WaitForNoWindow(installer_->Pid(), Titled(kLicenceTitle), kStartMs))
          << "Close Window left the licence up";
      break;
    }
  }
  EXPECT_TRUE(WaitForSheet(c.sheetSize, true)) << "the sheet is out of sight in the main window";
  for (const VirtualXServer::WindowInfo& window : x_->WindowsOf(installer_->Pid()))
    EXPECT_NE(window.title, c.sheetTitle) << "the sheet is a window of its own";

  // Moved by a small step, so that the pointer stays over the main window.
  const QPoint movedTo = main_.geometry.topLeft() + QPoint(24, 16);
  ASSERT_TRUE(person_->MoveWindow(main_.id, movedTo));
  const auto moved = x_->WaitForWindow(
      installer_->Pid(),
      [&](const auto& window) { return window.id == main_.id && window.geometry.topLeft() == movedTo; },
      kStartMs);
  ASSERT_TRUE(moved) << "the main window never moved";
  main_ = *moved;
  EXPECT_TRUE(WaitForSheet(c.sheetSize, true)) << "the sheet stayed behind when the main window moved";

  ASSERT_TRUE(person_->Type(c.key));
  EXPECT_TRUE(WaitForSheet(c.sheetSize, false)) << c.key << " never reached the sheet";
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetOnScreenTest,
    ::testing::Values(SheetOnScreenCase{"the units sheet, its window clicked, then Escape",
                                        "prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\n", true,
                                        "Customize Units", QSize(612, 405), TakenAway::ByAClickOnItsWindow,
                                        "Escape"},
                      SheetOnScreenCase{"the disk-use sheet, its window clicked, then Return",
                                        "prefLastUsedVersion=1.6.2\n", false, "Install Help", QSize(595, 456),
                                        TakenAway::ByAClickOnItsWindow, "Return"},
                      SheetOnScreenCase{"the disk-use sheet on a first run, the licence closed, then Return",
                                        nullptr, false, "Install Help", QSize(595, 456),
                                        TakenAway::ByTheLicenceClosing, "Return"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
