#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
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
struct SheetKeyboardCase {
  const char* what;
  const char* preferences;  // nullptr: a first run, with no preferences file
  bool customizeUnits;      // brought down with Customize Units, else down by itself at start
  const char* sheetTitle;
  TakenAway takenAway;
  const char* key;
};

void PrintTo(const SheetKeyboardCase& c, std::ostream* out) { *out << c.what; }

// The built installer on an X server of the test's own, without a window manager (the program then
// sets the keyboard focus itself), with no iPod in its view, so that the disk-use sheet comes down
// at start when its reminder is on.
class SheetKeyboardOnScreenTest : public OnScreenTest,
                                  public ::testing::WithParamInterface<SheetKeyboardCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(Installer())) GTEST_SKIP() << "the installer bundle is not built: " << Installer();
    if (const std::string failure = HideEveryiPod(); !failure.empty()) GTEST_SKIP() << failure;
    OnScreenTest::SetUp();
  }
};

// The sheet hangs under the main window's menu bar. Once the keyboard has been taken away from it,
// by a click on the main window, which takes no input while the sheet is down, or by the licence
// above it closing, the keyboard comes back to the sheet, and the key pressed next, sent to the
// window with the keyboard focus as a keyboard sends it, closes the sheet.
TEST_P(SheetKeyboardOnScreenTest, TheSheetKeepsTheKeyboard) {
  const SheetKeyboardCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartInstaller(c.preferences));
  if (c.customizeUnits) {
    ASSERT_FALSE(x_->CaptureWhenDrawn(main_, kStartMs).isNull()) << "the main window was never drawn";
    ASSERT_TRUE(person_->ClickAt(OnScreen(kCustomizeUnitsButton.center())));
  }
  const auto sheet = x_->WaitForWindow(installer_->Pid(), Titled(c.sheetTitle), kStartMs);
  ASSERT_TRUE(sheet) << "the sheet never came down";
  EXPECT_EQ(sheet->geometry.top(), main_.geometry.top() + contentTop_) << "not under the menu bar";

  switch (c.takenAway) {
    case TakenAway::ByAClickOnItsWindow:
      ASSERT_TRUE(x_->WaitForFocus(sheet->id, kStartMs)) << "the sheet came down without the keyboard";
      x_->WatchFocus({main_.id, sheet->id});
      ASSERT_TRUE(person_->ClickAt(OnScreen(kStatusLine)));
      ASSERT_TRUE(x_->WaitForFocusTaken(main_.id, kStartMs))
          << "the click never gave the main window the keyboard";
      break;
    case TakenAway::ByTheLicenceClosing: {
      const auto licence = x_->WaitForWindow(installer_->Pid(), Titled(kLicenceTitle), kStartMs);
      ASSERT_TRUE(licence) << "the licence never came up";
      ASSERT_TRUE(x_->WaitForFocus(licence->id, kStartMs)) << "the licence came up without the keyboard";
      // Where the keyboard focus is on no window, keys go to the window under the pointer: here
      // the main window, which takes none.
      ASSERT_TRUE(person_->MoveTo(OnScreen(kStatusLine)));
      x_->WatchFocus({main_.id, sheet->id});
      ASSERT_TRUE(person_->TypeInto(licence->id, "ctrl+w"));
      ASSERT_TRUE(x_->WaitForNoWindow(installer_->Pid(), Titled(kLicenceTitle), kStartMs))
          << "Close Window left the licence up";
      break;
    }
  }
  EXPECT_TRUE(x_->WaitForFocusTaken(sheet->id, kStartMs)) << "the keyboard never came back to the sheet";

  ASSERT_TRUE(person_->Type(c.key));
  EXPECT_TRUE(x_->WaitForNoWindow(installer_->Pid(), Titled(c.sheetTitle), kStartMs))
      << c.key << " never reached the sheet";
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetKeyboardOnScreenTest,
    ::testing::Values(SheetKeyboardCase{"the units sheet, its window clicked, then Escape",
                                        "prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\n", true,
                                        "Customize Units", TakenAway::ByAClickOnItsWindow, "Escape"},
                      SheetKeyboardCase{"the disk-use sheet, its window clicked, then Return",
                                        "prefLastUsedVersion=1.6.2\n", false, "Install Help",
                                        TakenAway::ByAClickOnItsWindow, "Return"},
                      SheetKeyboardCase{"the disk-use sheet on a first run, the licence closed, then Return",
                                        nullptr, false, "Install Help", TakenAway::ByTheLicenceClosing,
                                        "Return"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
