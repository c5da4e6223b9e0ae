/*
 * Starts a virtual X server and a simulated person for on-screen tests, then runs the installer
 * with its own config and runtime folders and finds its main window. SetUp must run first, then
 * StartInstaller, which fills main_ and contentTop_. OnScreen, SheetArea and WaitForSheet rely on
 * those two values to turn content-area places into window and screen places.
 */
#include "person/OnScreenFixture.h"

#include <QImage>
#include <vector>

#include "support/ImageCompare.h"

namespace fs = std::filesystem;

namespace {

// The main window's content area lies under its menu bar and keeps this size.
constexpr int kContentWidth = 630;
constexpr int kContentHeight = 605;

}  // namespace

fs::path OnScreenTest::Installer() {
  return fs::path(ATOMNOTE_BUNDLE_DIR) / "Contents" / "MacOS" / "AtomnoteInstaller";
}

void OnScreenTest::SetUp() {
  if (!ProgramOnPath("xdotool"))
    GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
  x_ = std::make_unique<VirtualXServer>();
  if (!x_->Running()) GTEST_SKIP() << x_->skipReason();
  person_ = std::make_unique<PersonAtScreen>(x_->DisplayName());
  fs::create_directories(config_);
  fs::create_directories(runtime_);
  // The runtime folder given as XDG_RUNTIME_DIR is expected to be open to its owner only.
  fs::permissions(runtime_, fs::perms::owner_all);
}

void OnScreenTest::Start(const std::string& program, const char* preferences, const fs::path& output) {
  // With nullptr no preferences file is written, so a fresh config folder starts the installer as
  // on a first run.
  if (preferences != nullptr) WriteFileBytes(config_ / "Atomnote Preferences", preferences);
  installer_ =
      std::make_unique<ChildProcess>(program, std::vector<std::string>{},
                                     ChildProcessOptions{.environment =
                                                             {
                                                                 {"DISPLAY", x_->DisplayName()},
                                                                 {"QT_QPA_PLATFORM", "xcb"},
                                                                 {"XDG_CONFIG_HOME", config_.string()},
                                                                 {"XDG_RUNTIME_DIR", runtime_.string()},
                                                             },
                                                         .output = output});
  ASSERT_TRUE(installer_->Started());
}

void OnScreenTest::StartInstaller(const char* preferences, const fs::path& output) {
  ASSERT_NO_FATAL_FAILURE(Start(Installer().string(), preferences, output));
  const auto main = x_->WaitForWindow(installer_->Pid(), Titled(kMainWindowTitle), kStartMs);
  ASSERT_TRUE(main) << "the main window never came up";
  main_ = *main;
  // The menu bar takes the top of the window, above the content area.
  contentTop_ = main_.geometry.height() - kContentHeight;
  ASSERT_GT(contentTop_, 0) << "no menu bar above the content area";
}

QPoint OnScreenTest::OnScreen(QPoint content) const {
  return main_.geometry.topLeft() + QPoint(0, contentTop_) + content;
}

QRect OnScreenTest::SheetArea(QSize size) const {
  // A sheet is centred across the content width and hangs from the content's top. For example, a
  // width of 612 gives x = (630 - 612) / 2 = 9.
  return {QPoint((kContentWidth - size.width()) / 2, contentTop_), size};
}

bool OnScreenTest::WaitForSheet(QSize size, bool down, int timeoutMs) const {
  const QRect area = SheetArea(size);
  // The sheet counts as down or up once its panel outline is present or absent. A null picture
  // means the wait ran out first.
  return !x_->CaptureWhen(
                main_, [&](const QImage& shown) { return ShowsPanelOutlineAt(shown, area) == down; },
                timeoutMs)
              .isNull();
}
