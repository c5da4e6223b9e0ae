#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <memory>
#include <string>

#include "person/TmpfsiPod.h"
#include "support/ChildProcess.h"
#include "support/wayland/HeadlessWayland.h"

// The built installer on a Wayland compositor of the test's own (Qt's Wayland plugin), with a tmpfs
// iPod named "IPOD" in its view and a preferences folder of its own, used through the compositor's
// keyboard and pointer as a person does. SetUp skips, saying why, where the compositor cannot start,
// the iPod cannot be mounted or the installer is not built.
class OnWaylandTest : public ::testing::Test {
 protected:
  static constexpr char kMainWindowTitle[] = "Atomnote 1.6.2 Installer";
  // Far beyond the time the slowest machine takes to bring a window up or to take it down, or to
  // write a full install.
  static constexpr int kStartMs = 20000;
  static constexpr int kInstallMs = 30000;

  // The built installer in its bundle.
  static std::filesystem::path Installer();

  void SetUp() override;
  void TearDown() override;

  // Preferences of a later run: the licence stays closed, the disk-use reminder is off.
  static constexpr char kLaterRun[] = "prefLastUsedVersion=1.6.2\nprefDiskUseReminder=0\n";

  // Starts the installer with that preferences file and waits until its main window is drawn.
  void StartInstaller(const char* preferences = kLaterRun);

  // The screen point of a point of the main window's content area, and a rectangle of it on the
  // screen.
  QPoint OnScreen(QPoint content) const;
  QRect OnScreen(const QRect& content) const;
  // Where a sheet of that size hangs in the main window, in the window's own coordinates: from the
  // top of the content area, under the menu bar, centred across the window.
  QRect SheetArea(QSize size) const;
  // Waits until the main window, as the compositor shows it, has the outline of a sheet of that
  // size drawn in it (down) or not (not down); whether it did within timeoutMs.
  bool WaitForSheet(QSize size, bool down, int timeoutMs = kStartMs) const;
  // Clicks the middle of a control of the main window.
  void Click(const QRect& control) const;
  // The windows of the installer other than its main window, as "title" (focused marked "*"),
  // for a failure's message.
  std::string OtherWindows() const;

  std::unique_ptr<HeadlessWayland> wayland_;
  std::unique_ptr<TmpfsiPod> pod_;
  std::unique_ptr<ChildProcess> installer_;
  std::filesystem::path log_;
  // The installer as the compositor's user runs it: the built one, or a copy of its bundle.
  std::filesystem::path installerPath_;
  // The installer's main window once StartInstaller has found it, and the top of its content area
  // in it, under the menu bar.
  HeadlessWayland::WindowInfo main_;
  int contentTop_ = 0;
};
