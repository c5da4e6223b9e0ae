/*
 * Builds the test's world for the installer and translates the main window's layout into screen
 * points. SetUp starts the compositor, picks the installer path that user can run and mounts the
 * iPod under that user's home, skipping where any of these fails. StartInstaller must run before
 * the geometry helpers, since it sets main_ and contentTop_, which OnScreen, SheetArea,
 * WaitForSheet and Click all read. TearDown prints the log and saves a screenshot on failure, then
 * tears down.
 */
#include "person/wayland/OnWaylandFixture.h"

#include <unistd.h>

#include <iostream>
#include <system_error>
#include <vector>

#include "support/ImageCompare.h"
#include "support/KeepFolder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The main window's content area lies under its menu bar and keeps this size.
constexpr int kContentWidth = 630;
// StartInstaller takes the content area's top as the window height less this: a window 627 high
// gives contentTop_ 22.
constexpr int kContentHeight = 605;

}  // namespace

fs::path OnWaylandTest::Installer() {
  return fs::path(ATOMNOTE_BUNDLE_DIR) / "Contents" / "MacOS" / "AtomnoteInstaller";
}

void OnWaylandTest::SetUp() {
  if (!fs::exists(Installer())) GTEST_SKIP() << "the installer bundle is not built: " << Installer();
  wayland_ = std::make_unique<HeadlessWayland>();
  if (!wayland_->Running()) GTEST_SKIP() << wayland_->skipReason();
  // Run from a copy of the bundle where the build lies in a folder closed to the user (a clone in
  // root's home, say): the installer finds its files in its bundle.
  installerPath_ = wayland_->RunnableByUser(Installer(), fs::path(ATOMNOTE_BUNDLE_DIR));
  if (installerPath_.empty()) {
    GTEST_SKIP() << "the user " << wayland_->User().uid << " the compositor runs as cannot run the installer "
                 << Installer() << ", nor a copy of its bundle";
  }
  // The iPod is the user's, as a desktop mounts a person's iPod for them.
  pod_ = std::make_unique<TmpfsiPod>(wayland_->Home(), "IPOD");
  if (!pod_->Mounted()) GTEST_SKIP() << pod_->skipReason();
  // The compositor's user must own the iPod to write notes to it; lchown leaves symlink targets
  // alone.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pod_->Root())) {
    ASSERT_EQ(lchown(entry.path().c_str(), wayland_->User().uid, wayland_->User().gid), 0);
  }
  // The recursive iterator lists only what lies under the root, so the root itself is changed
  // apart.
  ASSERT_EQ(lchown(pod_->Root().c_str(), wayland_->User().uid, wayland_->User().gid), 0);
  log_ = wayland_->Home() / "installer.log";
}

void OnWaylandTest::TearDown() {
  // Only a failed test that got as far as starting the installer has a log and a screen worth
  // keeping.
  if (installer_ && HasFailure()) {
    std::cerr << "installer output:\n" << ReadFileBytes(log_) << '\n';
    // The screen as the failure left it, for a look by hand.
    if (const auto keep = KeepFolder()) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      wayland_->Capture(QRect(0, 0, 1280, 1024))
          .save(QString::fromStdString((*keep / ("on-wayland " + TestNameOf(name) + ".png")).string()));
    }
  }
  // The installer is ended first, while the iPod and compositor it uses still exist.
  installer_.reset();
  pod_.reset();
  wayland_.reset();
}

void OnWaylandTest::StartInstaller(const char* preferences) {
  const fs::path config = wayland_->MakeFolder(wayland_->Home() / "config");
  const fs::path preferencesFile = config / "Atomnote Preferences";
  WriteFileBytes(preferencesFile, preferences);
  // Owned by the compositor's user so the installer can read and rewrite it; XDG_CONFIG_HOME below
  // points it there.
  ASSERT_EQ(lchown(preferencesFile.c_str(), wayland_->User().uid, wayland_->User().gid), 0);
  installer_ = wayland_->Start(installerPath_.string(), {}, {{"XDG_CONFIG_HOME", config.string()}}, log_);
  ASSERT_TRUE(installer_->Started());
  const auto main = wayland_->WaitForWindow(installer_->Pid(), TitledOnWayland(kMainWindowTitle), kStartMs);
  if (!main) {
    std::string shown;
    // Lists windows of every process, not just the installer's, to show what came up in its place.
    for (const HeadlessWayland::WindowInfo& window : wayland_->Windows())
      shown += " \"" + window.title + "\" of " + std::to_string(window.pid) + ";";
    FAIL() << "the main window never came up (the installer, " << installer_->Pid() << ", "
           << (installer_->WaitForEnd(std::chrono::milliseconds(0)) ? "ended" : "runs")
           << "; windows shown:" << shown << ")";
  }
  main_ = *main;
  contentTop_ = main_.geometry.height() - kContentHeight;
  ASSERT_GT(contentTop_, 0) << "no menu bar above the content area";
  ASSERT_FALSE(wayland_->CaptureWhenDrawn(main_, kStartMs).isNull()) << "the main window was never drawn";
}

QPoint OnWaylandTest::OnScreen(QPoint content) const {
  // A window at (100, 50) with contentTop_ 22 puts content point (10, 10) at screen (110, 82).
  return main_.geometry.topLeft() + QPoint(0, contentTop_) + content;
}

QRect OnWaylandTest::OnScreen(const QRect& content) const {
  return QRect(OnScreen(content.topLeft()), content.size());
}

QRect OnWaylandTest::SheetArea(QSize size) const {
  // A 612-wide sheet gives x = (630 - 612) / 2 = 9; y is contentTop_, not 0, because the sheet
  // hangs below the menu bar.
  return {QPoint((kContentWidth - size.width()) / 2, contentTop_), size};
}

bool OnWaylandTest::WaitForSheet(QSize size, bool down, int timeoutMs) const {
  const QRect area = SheetArea(size);
  // Comparing with down lets one capture loop wait for either the outline's coming or its going; a
  // null image means the wait ran out.
  return !wayland_
              ->CaptureWhen(
                  main_.geometry,
                  [&](const QImage& shown) { return ShowsPanelOutlineAt(shown, area) == down; }, timeoutMs)
              .isNull();
}

void OnWaylandTest::Click(const QRect& control) const {
  ASSERT_TRUE(wayland_->ClickAt(OnScreen(control.center())));
}

std::string OnWaylandTest::OtherWindows() const {
  std::string names;
  for (const HeadlessWayland::WindowInfo& window : wayland_->WindowsOf(installer_->Pid())) {
    if (window.id == main_.id) continue;
    // Gives, for example, "Units"*, "Help" when the first of the two has focus.
    names += (names.empty() ? "\"" : ", \"") + window.title + "\"" + (window.focused ? "*" : "");
  }
  return names.empty() ? "none" : names;
}
