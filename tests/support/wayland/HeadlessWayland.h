#pragma once

#include <sys/types.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestSupport.h"

// A Wayland compositor of its own for a test (sway, on its headless back end: one screen of a
// fixed size, no input devices but the test's own, no bar), in which every window floats as on a
// stacking desktop. The compositor, the programs a test starts in it and the tools that look at it
// run as an unprivileged user (nobody when the test runs as root, as sway refuses root; else the
// test's own user), with a home and a runtime folder of their own that the user owns. Keys travel
// through the compositor (a virtual keyboard, wtype), and so do clicks (a virtual pointer of the
// test build's own), so each goes where the compositor routes it: to the window or popup that has
// the keyboard, to the surface under the pointer. Where the compositor cannot be started,
// skipReason() says why.
class HeadlessWayland {
 public:
  HeadlessWayland(int width = 1280, int height = 1024);
  ~HeadlessWayland();
  HeadlessWayland(const HeadlessWayland&) = delete;
  HeadlessWayland& operator=(const HeadlessWayland&) = delete;

  bool Running() const { return skipReason_.empty(); }
  const std::string& skipReason() const { return skipReason_; }

  // The user the programs run as, and a folder it owns (its home) for their files.
  const RunAsUser& User() const { return user_; }
  const std::filesystem::path& Home() const { return home_.path(); }
  // Makes a folder (and those above it, under Home()) that the user owns; its path.
  std::filesystem::path MakeFolder(const std::filesystem::path& folder) const;
  // Whether the user can run the program (every folder above it open to the user).
  bool UserCanRun(const std::filesystem::path& program) const;
  // The program as the user can run it: where it is, when the user can reach it there; else in a
  // copy of what holds it (holder: the program itself, or a folder around it such as a bundle
  // that it finds its files in) that the user owns, under Home(), as where a build lies in a
  // folder closed to others. Empty when the user cannot run it either way.
  std::filesystem::path RunnableByUser(const std::filesystem::path& program,
                                       const std::filesystem::path& holder) const;

  // Starts a program in the compositor as the user, with Qt's Wayland plugin chosen for it
  // whatever the test's own environment says, no X display, and the environment variables given
  // on top. Its output goes to the file output when given, else it is read line by line.
  std::unique_ptr<ChildProcess> Start(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::map<std::string, std::optional<std::string>>& environment,
                                      const std::filesystem::path& output = {}) const;

  // A window as the compositor knows it.
  struct WindowInfo {
    long id = 0;
    pid_t pid = 0;  // of the program it belongs to
    std::string title;
    QRect geometry;        // its content, on the screen, without the compositor's title bar and border
    QRect frame;           // the content with the compositor's title bar and border, once it has them
    bool focused = false;  // it has the compositor's keyboard focus
    bool operator==(const WindowInfo&) const = default;
  };
  // The shown windows, back to front (popups, which the compositor does not list as windows, are
  // not among them); those of a process.
  std::vector<WindowInfo> Windows() const;
  std::vector<WindowInfo> WindowsOf(pid_t pid) const;
  // Waits until a window of the process meets the condition, at most timeoutMs; the first that
  // does, front first.
  std::optional<WindowInfo> WaitForWindow(pid_t pid, const std::function<bool(const WindowInfo&)>& condition,
                                          int timeoutMs) const;
  // Waits until no window of the process meets the condition, at most timeoutMs; whether none
  // does.
  bool WaitForNoWindow(pid_t pid, const std::function<bool(const WindowInfo&)>& condition,
                       int timeoutMs) const;

  // Waits until the condition on what the compositor shows holds, at most timeoutMs; whether it
  // does. The compositor sends no word of a change: it is looked at again every few milliseconds.
  bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) const;

  // Presses the keys on the compositor's virtual keyboard, in turn, as a keyboard sends them to
  // whatever has the keyboard: names of keys ("Down", "Return", "Escape", "Tab", "q") separated by
  // blanks, a modifier joined with a "+" ("ctrl+q"). Whether they were sent.
  bool Type(const std::string& keys) const;
  // Moves the pointer to the point of the screen and clicks the left button there; whether the
  // compositor took it.
  bool ClickAt(QPoint screenPoint) const;
  // Moves the pointer to the point of the screen, clicking nothing.
  bool MoveTo(QPoint screenPoint) const;
  // Moves the window so that its content's top left is at the point of the screen, as a person
  // dragging it by its title bar does; whether the compositor did.
  bool MoveWindow(const WindowInfo& window, QPoint topLeft) const;

  // The pixels of a part of the screen, as the compositor shows them.
  QImage Capture(const QRect& area) const;
  // The part of the screen once it meets the condition; an empty image when it does not within
  // timeoutMs.
  QImage CaptureWhen(const QRect& area, const std::function<bool(const QImage&)>& condition,
                     int timeoutMs) const;
  // The window's content once its program has drawn it: not one colour, and the same in two looks
  // in a row; an empty image when that does not happen within timeoutMs.
  QImage CaptureWhenDrawn(const WindowInfo& window, int timeoutMs) const;

 private:
  // Runs a tool in the compositor as the user, to its end; its output lines, or nothing when it
  // failed.
  std::optional<std::vector<std::string>> Run(const std::string& tool,
                                              const std::vector<std::string>& arguments) const;
  std::string Start();
  bool Pointer(const std::string& command, QPoint screenPoint) const;

  int width_;
  int height_;
  RunAsUser user_;
  TempFolder home_;
  std::filesystem::path runtime_;
  std::string waylandDisplay_;
  std::string swaySocket_;
  std::unique_ptr<ChildProcess> compositor_;
  std::unique_ptr<ChildProcess> keyboard_;
  std::unique_ptr<ChildProcess> pointer_;
  std::string skipReason_;
};

// A condition on a window for the waits above: its title is that one, and the compositor has put
// its title bar above it. A window first comes up without one and then moves down under it (once
// its program has asked for the compositor's decoration): only then has it come to rest.
std::function<bool(const HeadlessWayland::WindowInfo&)> TitledOnWayland(const std::string& title);
// Whether the compositor has put its title bar above the window.
bool HasTitleBar(const HeadlessWayland::WindowInfo& window);
