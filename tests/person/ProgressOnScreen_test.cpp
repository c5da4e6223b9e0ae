#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/FolderItem.h"
#include "support/ChildProcess.h"
#include "support/FixtureVolume.h"
#include "support/TestSupport.h"
#include "support/x11/VirtualXServer.h"

namespace fs = std::filesystem;

namespace {

// The progress window's label and bar, in the window, as its control table places them.
const QRect kLabel(20, 14, 309, 20);
const QRect kBar(20, 46, 309, 20);
// Notes of an earlier install: enough that the work, slowed as on a slow iPod, lasts far longer
// than the test needs to watch it (each delete waits up to 5 ms for the test's word).
constexpr int kEarlierNotes = 10000;
constexpr int kWaitMs = 30000;

// The label's area drawn: a light background of one colour over most of it, and the dark pixels of
// its text. A window the program has not drawn shows whatever lay there before, here the X
// server's black screen.
bool ShowsALabel(const QImage& window) {
  const QImage label = window.copy(kLabel);
  const QRgb background = label.pixel(label.width() - 1, label.height() - 1);
  int backgroundPixels = 0;
  int darkPixels = 0;
  for (int y = 0; y < label.height(); ++y) {
    for (int x = 0; x < label.width(); ++x) {
      const QRgb pixel = label.pixel(x, y);
      backgroundPixels += pixel == background;
      darkPixels += qGray(pixel) < 110;
    }
  }
  return qGray(background) > 170 && backgroundPixels * 2 > label.width() * label.height() && darkPixels >= 30;
}

// What the person starts on an iPod that holds a large earlier install, and how it ends.
struct WorkCase {
  const char* action;     // install_child's
  const char* title;      // of the progress window
  const char* lastShown;  // the last message, as install_child prints it
};

void PrintTo(const WorkCase& c, std::ostream* out) { *out << c.action; }

// The installer's window code in a program of its own (install_child) on an X server of the
// test's own, with no window manager: the test acts as one.
class ProgressWindowOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (FolderItem(volume_.root() / "iPod_Control").Visible())
      GTEST_SKIP() << "the temporary folder keeps no extended attributes, so no folder can be made invisible";
    x_ = std::make_unique<VirtualXServer>();
    if (!x_->Running()) GTEST_SKIP() << x_->skipReason();
  }

  ChildProcessOptions OnTheXServer() const {
    return {.environment = {{"DISPLAY", x_->DisplayName()}, {"QT_QPA_PLATFORM", "xcb"}}};
  }

  TempFolder temp_;
  FixtureVolume volume_{temp_.path(), "IPOD"};
  std::unique_ptr<VirtualXServer> x_;
};

// How far the bar of a progress window is filled, in hundredths of its width: its right-most
// pixel of the highlight colour, along a row of the bar above its text.
int BarFilledPercent(const QImage& window) {
  const int y = kBar.top() + 4;
  int filled = 0;
  for (int x = kBar.left(); x <= kBar.right(); ++x) {
    const QColor pixel = window.pixelColor(x, y);
    if (pixel.blue() - pixel.red() > 60) filled = x - kBar.left() + 1;
  }
  return filled * 100 / kBar.width();
}

// The bar shows the install's value at each element note, with nobody at the screen: no pointer
// move, key or window-manager message is needed for it to be drawn. The install stops, handing the
// turn on meanwhile as a slow write on a slow iPod does: once its menu notes are written (the bar at
// 10, the window long drawn), then at two elements.
TEST_F(ProgressWindowOnScreenTest, TheBarMovesThroughTheElementNotesWithNobodyAtTheScreen) {
  ChildProcess installer(ATOMNOTE_INSTALL_CHILD, {"install", volume_.root().string(), "bar-stops"},
                         OnTheXServer());
  ASSERT_TRUE(installer.Started());
  const std::vector<std::pair<std::string, int>> stops = {{"before 20", 10}, {"at 31", 31}, {"at 65", 65}};
  std::vector<int> shown;
  for (const auto& [stop, value] : stops) {
    ASSERT_TRUE(installer.WaitForLine(stop, std::chrono::milliseconds(kWaitMs)))
        << "the install did not stop " << stop
        << "; it said: " << ::testing::PrintToString(installer.Lines());
    const auto window = x_->WaitForWindow(installer.Pid(), Titled("Installing\u2026"), kWaitMs);
    ASSERT_TRUE(window) << "no progress window";
    const auto showsTheValue = [value](const QImage& image) {
      return std::abs(BarFilledPercent(image) - value) <= 3;
    };
    const QImage drawn = x_->CaptureWhen(*window, showsTheValue, kWaitMs);
    shown.push_back(BarFilledPercent(drawn.isNull() ? x_->Capture(*window) : drawn));
    installer.SendLine("go");
  }

  ASSERT_TRUE(installer.WaitForLine("done", std::chrono::milliseconds(60000)));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NEAR(shown.at(0), 10, 3) << "the bar once the menu notes were written";
  EXPECT_NEAR(shown.at(1), 31, 3) << "the bar after the tenth element";
  EXPECT_NEAR(shown.at(2), 65, 3) << "the bar after the sixtieth element";
  EXPECT_TRUE(installer.Finish(std::chrono::milliseconds(kWaitMs)));
}

class ProgressOnScreenTest : public ProgressWindowOnScreenTest,
                             public ::testing::WithParamInterface<WorkCase> {
 protected:
  void SetUp() override {
    ProgressWindowOnScreenTest::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(volume_.notes() / "Atomnote" / "e");
    for (int i = 0; i < kEarlierNotes; ++i)
      WriteFileBytes(volume_.notes() / "Atomnote" / "e" / ("note" + std::to_string(i)), "an earlier note");
  }

  // How many notes of the earlier install are still there.
  int EarlierNotesLeft() const {
    int left = 0;
    const fs::path folder = volume_.notes() / "Atomnote" / "e";
    if (!fs::exists(folder)) return 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      left += entry.path().filename().string().starts_with("note");
    return left;
  }
};

// While the installer deletes a large tree (a removal, or the clean-up before an install), the
// progress window is drawn with its label and the program answers the desktop: a close request
// leaves the window up, and a ping, as a window manager sends it before it offers to end a program
// that seems hung, is answered. The work then ends as it would have, with its last message.
TEST_P(ProgressOnScreenTest, IsDrawnAndTheProgramAnswersWhileALargeTreeIsDeleted) {
  const WorkCase& c = GetParam();
  ChildProcess installer(ATOMNOTE_INSTALL_CHILD, {c.action, volume_.root().string(), "slow"}, OnTheXServer());
  ASSERT_TRUE(installer.Started());
  ASSERT_TRUE(installer.WaitForLine("deleting", std::chrono::milliseconds(kWaitMs)));
  const auto window = x_->WaitForWindow(installer.Pid(), Titled(c.title), kWaitMs);
  ASSERT_TRUE(window) << "no window " << c.title;

  const QImage drawn = x_->CaptureWhen(*window, ShowsALabel, kWaitMs);
  x_->AskToClose(*window);
  const bool answered = x_->AnswersPing(*window, kWaitMs);
  const int leftWhenAnswered = EarlierNotesLeft();
  const std::vector<std::string> linesMeanwhile = installer.Lines();
  const bool stillUp = x_->WaitForWindow(installer.Pid(), Titled(c.title), 0).has_value();
  installer.SendLine("go");

  ASSERT_TRUE(installer.WaitForLine("done", std::chrono::milliseconds(60000)));
  EXPECT_FALSE(drawn.isNull()) << "the progress window was not drawn while the work ran";
  EXPECT_TRUE(answered) << "the program did not answer the desktop while the work ran";
  EXPECT_GT(leftWhenAnswered, 0) << "the answer came only once the deletes had ended";
  EXPECT_TRUE(stillUp) << "the close request took the progress window away";
  EXPECT_EQ(linesMeanwhile, std::vector<std::string>{"deleting"}) << "the work ended before the test saw it";
  ASSERT_GE(installer.Lines().size(), 2u);
  EXPECT_EQ(installer.Lines().end()[-2], c.lastShown);
  EXPECT_EQ(EarlierNotesLeft(), 0);
  EXPECT_TRUE(installer.Finish(std::chrono::milliseconds(kWaitMs)));
}

INSTANTIATE_TEST_SUITE_P(
    Work, ProgressOnScreenTest,
    ::testing::Values(
        WorkCase{
            "remove", "Removing\u2026",
            "box: Atomnote has been successfully removed from your iPod.\\n\\nThank you for trying Atomnote!"},
        WorkCase{"install", "Installing\u2026",
                 "dialog: Atomnote has been installed with your selected options on your iPod."}),
    [](const auto& info) { return TestNameOf(info.param.action); });

}  // namespace
