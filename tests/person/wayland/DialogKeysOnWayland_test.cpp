#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "person/wayland/OnWaylandFixture.h"
#include "support/TestSupport.h"

namespace {

// Places in the main window's content area, as its control table gives them.
const QRect kInstallButton(369, 565, 239, 20);
const QRect kRemoveButton(118, 565, 239, 20);
// The status line, which no dialog the compositor centres on the screen covers.
const QPoint kStatusLine(314, 555);

// A button of the main window whose work ends in a dialog or message, whether the person then
// clicks the main window, which the dialog blocks, and the key that answers the dialog.
struct DialogKeyCase {
  const char* what;
  QRect button;
  bool clickMainWindow;
  const char* key;
};

void PrintTo(const DialogKeyCase& c, std::ostream* out) { *out << c.what; }

class DialogKeysOnWaylandTest : public OnWaylandTest, public ::testing::WithParamInterface<DialogKeyCase> {};

// The dialog or message that ends the work has the keyboard as it comes up, and stays above the
// window it blocks when that window is clicked: the key, pressed on the compositor's keyboard with
// no click on the dialog, answers it and it closes, the installer staying open.
TEST_P(DialogKeysOnWaylandTest, TheClosingDialogTakesItsKeyWithoutAClick) {
  const DialogKeyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartInstaller());
  ASSERT_NO_FATAL_FAILURE(Click(c.button));
  const auto dialog = wayland_->WaitForWindow(
      installer_->Pid(),
      [&](const HeadlessWayland::WindowInfo& window) {
        return window.id != main_.id && HasTitleBar(window) && window.title != "Installing..." &&
               window.title != "Installing\u2026";
      },
      kInstallMs);
  ASSERT_TRUE(dialog) << "no dialog came";
  ASSERT_FALSE(wayland_->CaptureWhenDrawn(*dialog, kStartMs).isNull()) << "the dialog was never drawn";
  if (c.clickMainWindow) {
    ASSERT_TRUE(wayland_->ClickAt(OnScreen(kStatusLine)));
    // The compositor brings the clicked window to the front; the dialog comes back over it.
    std::string front;
    EXPECT_TRUE(wayland_->WaitUntil(
        [&] {
          const std::vector<HeadlessWayland::WindowInfo> windows = wayland_->WindowsOf(installer_->Pid());
          front = windows.empty() ? "none" : windows.back().title;
          return !windows.empty() && windows.back().id == dialog->id;
        },
        kStartMs))
        << "a click on the main window brought it over the dialog, which stays hidden behind it (front window: \""
        << front << "\")";
  }
  ASSERT_TRUE(wayland_->Type(c.key));
  EXPECT_TRUE(wayland_->WaitForNoWindow(
      installer_->Pid(), [&](const HeadlessWayland::WindowInfo& window) { return window.id == dialog->id; },
      kStartMs))
      << c.key << " did not answer the dialog \"" << dialog->title
      << "\": it does not have the keyboard (the installer's windows besides the main one, the one with the "
         "compositor's focus marked *: "
      << OtherWindows() << "; the main window "
      << (wayland_->WindowsOf(installer_->Pid()).empty() ? "gone" : "up") << ")";
  if (installer_->WaitForEnd(std::chrono::milliseconds(0))) {
    ADD_FAILURE() << "the installer ended, "
                  << (installer_->ExitedNormally() ? "with exit status " : "by signal ")
                  << installer_->ExitCode();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeysOnWaylandTest,
    ::testing::Values(DialogKeyCase{"the completion dialog after an install, Escape", kInstallButton, false,
                                    "Escape"},
                      DialogKeyCase{"the message after a removal, Return", kRemoveButton, false, "Return"},
                      DialogKeyCase{"the completion dialog, its window clicked, then Escape", kInstallButton,
                                    true, "Escape"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
