#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <memory>
#include <string>

#include "person/PersonAtScreen.h"
#include "support/ChildProcess.h"
#include "support/TestSupport.h"
#include "support/x11/VirtualXServer.h"

// A program of the installer's on a virtual X server of the test's own, without a window manager,
// with a person at its screen and a preferences folder and a runtime folder of its own. SetUp skips,
// saying why, without xdotool or where no X server can be started; a test's own skips come first.
class OnScreenTest : public ::testing::Test {
 protected:
  static constexpr char kMainWindowTitle[] = "Atomnote 1.6.2 Installer";
  // Far beyond the time the slowest machine takes to bring a window up or to take it down.
  static constexpr int kStartMs = 20000;

  // The built installer in its bundle.
  static std::filesystem::path Installer();

  void SetUp() override;

  // Starts the program on the test's X server, with the test's preferences folder, the file written
  // first when preferences is given (none: a first run), and its runtime folder. Its output goes to
  // the file output when given, else it is read line by line.
  void Start(const std::string& program, const char* preferences, const std::filesystem::path& output = {});
  // Starts the built installer in the same way and waits for its main window.
  void StartInstaller(const char* preferences, const std::filesystem::path& output = {});

  // The screen point of a point of the main window's content area.
  QPoint OnScreen(QPoint content) const;
  // Where a sheet of that size hangs in the main window, in the window's own coordinates: from the
  // top of the content area, under the menu bar, centred across the window.
  QRect SheetArea(QSize size) const;
  // Waits until the main window, as the X server shows it, has the outline of a sheet of that
  // size drawn in it (down) or not (not down); whether it did within timeoutMs.
  bool WaitForSheet(QSize size, bool down, int timeoutMs = kStartMs) const;

  TempFolder work_;
  const std::filesystem::path config_ = work_ / "config";
  const std::filesystem::path runtime_ = work_ / "runtime";
  std::unique_ptr<VirtualXServer> x_;
  std::unique_ptr<PersonAtScreen> person_;
  std::unique_ptr<ChildProcess> installer_;
  // The installer's main window once StartInstaller has found it, and the top of its content area
  // in it, under the menu bar.
  VirtualXServer::WindowInfo main_;
  int contentTop_ = 0;
};
