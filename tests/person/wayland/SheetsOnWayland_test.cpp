#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "person/wayland/OnWaylandFixture.h"
#include "support/TestSupport.h"

namespace {

// Places in the main window's content area, as its control table gives them: the Customize Units
// button, and the status line, which no sheet covers.
const QRect kCustomizeUnitsButton(435, 179, 173, 20);
const QPoint kStatusLine(314, 555);
// Preferences of a later run (the licence stays closed), with the disk-use reminder off and on.
const char kReminderOff[] = "prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\n";
const char kReminderOn[] = "prefLastUsedVersion=1.6.2\n";

// A sheet, how it comes down, and the key that answers it by closing.
struct SheetOnWaylandCase {
  const char* what;
  bool withiPod;  // a tmpfs iPod attached, else none in view
  const char* preferences;
  bool customizeUnits;  // brought down with Customize Units, else down by itself at start
  const char* sheetTitle;
  QSize sheetSize;
  const char* key;
};

void PrintTo(const SheetOnWaylandCase& c, std::ostream* out) { *out << c.what; }

class SheetOnWaylandTest : public OnWaylandTest, public ::testing::WithParamInterface<SheetOnWaylandCase> {
 protected:
  // The installer's windows as the compositor lists them, as "title" (focused marked "*"), for a
  // failure's message.
  std::string InstallerWindows() const {
    std::string names;
    for (const HeadlessWayland::WindowInfo& window : wayland_->WindowsOf(installer_->Pid()))
      names += (names.empty() ? "\"" : ", \"") + window.title + "\"" + (window.focused ? "*" : "");
    return names.empty() ? "none" : names;
  }
  // Whether the compositor lists the main window alone of the installer's windows, with its title.
  bool MainWindowAlone() const {
    const std::vector<HeadlessWayland::WindowInfo> windows = wayland_->WindowsOf(installer_->Pid());
    return windows.size() == 1 && windows.front().id == main_.id && windows.front().title == kMainWindowTitle;
  }
};

// The sheet is part of the main window: the compositor lists no window for it, only the main
// window with its title, and shows it in the main window hanging under the menu bar, centred. So it
// stays after a click on the main window outside it, and moves with the window when the window is
// moved. It keeps the keyboard: its key, pressed on the compositor's keyboard, closes it, and the
// installer stays open.
TEST_P(SheetOnWaylandTest, TheSheetHangsWithinTheMainWindowAndKeepsTheKeyboard) {
  const SheetOnWaylandCase& c = GetParam();
  // The iPod is taken away before the installer looks for one.
  if (!c.withiPod) pod_.reset();
  ASSERT_NO_FATAL_FAILURE(StartInstaller(c.preferences));
  if (c.customizeUnits) {
    ASSERT_NO_FATAL_FAILURE(Click(kCustomizeUnitsButton));
  }

  // Down in the main window, or shown as a window of its own, whichever comes.
  const QRect sheetArea = SheetArea(c.sheetSize);
  wayland_->WaitUntil(
      [&] {
        const std::vector<HeadlessWayland::WindowInfo> windows = wayland_->WindowsOf(installer_->Pid());
        for (const HeadlessWayland::WindowInfo& window : windows) {
          if (window.title == c.sheetTitle) return true;
        }
        return WaitForSheet(c.sheetSize, true, 0);
      },
      kStartMs);
  EXPECT_TRUE(MainWindowAlone()) << "the sheet is a window of its own: the installer's windows are "
                                 << InstallerWindows();
  ASSERT_TRUE(WaitForSheet(c.sheetSize, true))
      << "the sheet never hung in the main window under its menu bar, at " << sheetArea.x() << ", "
      << sheetArea.y() << " of the window (the installer's windows: " << InstallerWindows() << ")";

  ASSERT_TRUE(wayland_->ClickAt(OnScreen(kStatusLine)));
  EXPECT_TRUE(WaitForSheet(c.sheetSize, true)) << "a click on the main window hid the sheet";
  EXPECT_TRUE(MainWindowAlone()) << "after a click on the main window, the installer's windows are "
                                 << InstallerWindows();

  const QPoint movedTo = main_.geometry.topLeft() + QPoint(96, 64);
  ASSERT_TRUE(wayland_->MoveWindow(main_, movedTo)) << "the main window never moved";
  const auto moved = wayland_->WaitForWindow(
      installer_->Pid(),
      [&](const HeadlessWayland::WindowInfo& window) {
        return window.id == main_.id && window.geometry.topLeft() == movedTo;
      },
      kStartMs);
  ASSERT_TRUE(moved) << "the main window never moved";
  main_ = *moved;
  EXPECT_TRUE(WaitForSheet(c.sheetSize, true)) << "the sheet stayed behind when the main window moved";

  ASSERT_TRUE(wayland_->Type(c.key));
  EXPECT_TRUE(WaitForSheet(c.sheetSize, false))
      << c.key << " never reached the sheet (the installer's windows, the one with the compositor's focus "
      << "marked *: " << InstallerWindows() << ")";
  EXPECT_FALSE(installer_->WaitForEnd(std::chrono::milliseconds(0))) << "the installer ended";
  EXPECT_TRUE(MainWindowAlone()) << "after " << c.key << ", the installer's windows are "
                                 << InstallerWindows();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetOnWaylandTest,
    ::testing::Values(SheetOnWaylandCase{"the units sheet, its window clicked and moved, then Escape", true,
                                         kReminderOff, true, "Customize Units", QSize(612, 405), "Escape"},
                      SheetOnWaylandCase{"the disk-use sheet without an iPod, its window clicked and moved, "
                                         "then Return",
                                         false, kReminderOn, false, "Install Help", QSize(595, 456),
                                         "Return"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
