#include <gtest/gtest.h>

#include <QRect>
#include <ostream>
#include <string>

#include "person/wayland/OnWaylandFixture.h"
#include "support/TestSupport.h"

namespace {

// Places in the main window's content area, as its control table gives them.
const QRect kInstallButton(369, 565, 239, 20);
const QRect kRemoveButton(118, 565, 239, 20);

// A button of the main window whose work ends in a dialog or message, and the key that answers it.
struct DialogKeyCase {
  const char* what;
  QRect button;
  const char* key;
};

void PrintTo(const DialogKeyCase& c, std::ostream* out) { *out << c.what; }

class DialogKeysOnWaylandTest : public OnWaylandTest, public ::testing::WithParamInterface<DialogKeyCase> {};

// The dialog or message that ends the work has the keyboard as it comes up: the key, pressed on
// the compositor's keyboard with no click first, answers it and it closes, the installer staying
// open.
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

  ASSERT_TRUE(wayland_->Type(c.key));
  EXPECT_TRUE(wayland_->WaitForNoWindow(
      installer_->Pid(), [&](const HeadlessWayland::WindowInfo& window) { return window.id == dialog->id; },
      kStartMs))
      << c.key << " did not answer the dialog \"" << dialog->title
      << "\": it came up without the keyboard (the installer's windows besides the main one, the one with the "
         "compositor's focus marked *: "
      << OtherWindows() << "; the main window "
      << (wayland_->WindowsOf(installer_->Pid()).empty() ? "gone" : "up") << ")";
  if (installer_->WaitForEnd(std::chrono::milliseconds(0))) {
    ADD_FAILURE() << "the installer ended, "
                  << (installer_->ExitedNormally() ? "with exit status " : "by signal ")
                  << installer_->ExitCode();
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeysOnWaylandTest,
                         ::testing::Values(DialogKeyCase{"the completion dialog after an install, Escape",
                                                         kInstallButton, "Escape"},
                                           DialogKeyCase{"the message after a removal, Return", kRemoveButton,
                                                         "Return"}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
