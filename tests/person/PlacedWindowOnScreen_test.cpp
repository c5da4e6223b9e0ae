#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "person/OnScreenFixture.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A window that opens centred on the screen of the main window, and how it comes up.
struct PlacedWindowCase {
  const char* what;
  const char* preferences;  // nullptr: a first run, with no preferences file
  const char* keys;         // typed into the main window to open it; nullptr: it opens by itself
  const char* title;
};

void PrintTo(const PlacedWindowCase& c, std::ostream* out) { *out << c.what; }

// A place on the screen as a message tells it: its top left corner and its size.
std::string Described(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " (" + std::to_string(r.width()) + " x " +
         std::to_string(r.height()) + ")";
}

// The built installer on an X server of the test's own without a window manager, where a window
// that its program does not place opens at the top left corner of the screen.
class PlacedWindowOnScreenTest : public OnScreenTest, public ::testing::WithParamInterface<PlacedWindowCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(Installer())) GTEST_SKIP() << "the installer bundle is not built: " << Installer();
    OnScreenTest::SetUp();
  }
};

// The window opens centred on the screen (the one screen, the main window's): where the X server
// first maps it, its centre lies on the screen's within a pixel or two (halves rounded).
TEST_P(PlacedWindowOnScreenTest, OpensCentredOnTheScreen) {
  const PlacedWindowCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartInstaller(c.preferences));
  if (c.keys != nullptr) {
    ASSERT_TRUE(person_->TypeInto(main_.id, c.keys));
  }
  const auto window = x_->WaitForWindow(installer_->Pid(), Titled(c.title), kStartMs);
  ASSERT_TRUE(window) << "the window never came up";

  const QRect screen(QPoint(0, 0), x_->ScreenSize());
  const QPoint offCentre = window->geometry.center() - screen.center();
  EXPECT_LE(offCentre.manhattanLength(), 2)
      << "opened at " << Described(window->geometry) << " on a screen of " << screen.width() << " x "
      << screen.height() << ", its centre " << offCentre.x() << "," << offCentre.y() << " from the screen's";

  ASSERT_TRUE(person_->TypeInto(main_.id, "ctrl+q"));
  ASSERT_TRUE(installer_->WaitForEnd(std::chrono::milliseconds(kStartMs)));
  EXPECT_EQ(installer_->ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlacedWindowOnScreenTest,
    ::testing::Values(PlacedWindowCase{"the licence on a first run", nullptr, nullptr, "Software License"},
                      PlacedWindowCase{"the help window from the Help menu",
                                       "prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\n", "alt+h h",
                                       "Atomnote Installer Help"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
