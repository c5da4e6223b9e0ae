/*
 * Starts an Xvfb server of its own for a test, connects to it with Xlib, and answers what the
 * server shows: the viewable top-level windows of a process with their titles and whether they are
 * dialogs, which window has the focus, where something was drawn, and the pixels of a window. Xvfb
 * is started with -displayfd on a pipe, so the constructor learns the display number only once the
 * server takes clients. Every wait follows one pattern: look at the present state, then
 * AwaitEvents for a short slice, until the deadline. AwaitEvents is the one place where events are
 * read into the Connection's logs (ping answers, damage rectangles, focus takings); WatchDrawing
 * and WatchFocus drain and clear their log, so waits called after them see only what came later.
 */
#include "support/x11/VirtualXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "support/ImageCompare.h"

// Xlib's macros (None, Bool, Status ...) stay in this file, after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative: a deadline already passed gives 0, so poll returns at once; 20 ms ahead gives
// 20.
int Remaining(Clock::time_point deadline) {
  return static_cast<int>(std::max<long>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

// Reads the display number Xvfb writes once it is ready for clients.
std::optional<int> ReadDisplayNumber(int descriptor, int timeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string text;
  while (Remaining(deadline) > 0) {
    pollfd ready{descriptor, POLLIN, 0};
    // Ends on a poll error or on the deadline.
    if (poll(&ready, 1, Remaining(deadline)) <= 0) break;
    char buffer[16];
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    // End of file: every write end is closed, as when Xvfb exited without writing.
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.find('\n') != std::string::npos) return std::stoi(text);
  }
  return std::nullopt;
}

}  // namespace

// The const methods change this state through connection_, as constness does not pass through the
// pointer.
struct VirtualXServer::Connection {
  Display* display = nullptr;
  // Atoms interned once by the constructor; they stay 0 when the server never came up.
  Atom pidAtom = 0;
  Atom nameAtom = 0;
  Atom utf8Atom = 0;
  Atom typeAtom = 0;
  Atom dialogAtom = 0;
  Atom protocolsAtom = 0;
  Atom deleteWindowAtom = 0;
  Atom pingAtom = 0;
  // The windows whose programs answered a ping, as the answers came.
  std::vector<unsigned long> pingAnswers;
  // Drawing anywhere on the screen, once WatchDrawing has asked for it.
  Damage screenDamage = 0;
  // The damage extension's first event number; XDamageNotify is an offset from it, known only once
  // WatchDrawing has queried the extension.
  int damageEventBase = 0;
  struct Drawing {
    // When AwaitEvents read the event, not when the server drew.
    Clock::time_point when;
    QRect area;
  };
  std::vector<Drawing> drawings;
  // The windows that took the keyboard focus since WatchFocus, in order, and how many of them the
  // waits have passed.
  std::vector<unsigned long> focusTakings;
  std::size_t focusTakingsPassed = 0;
};

namespace {

// Returning 0 lets Xlib carry on; errors on this connection are ignored for every call.
int PassOverXErrors(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

// On any failure skipReason_ is set and connection_->display stays null, which every method checks
// before using it.
VirtualXServer::VirtualXServer(int width, int height)
    : connection_(std::make_unique<Connection>()), screenSize_(width, height) {
  if (!ProgramOnPath("Xvfb")) {
    skipReason_ = "no X server can be started: Xvfb is not installed (scripts/install-deps.sh installs it)";
    return;
  }
  int ready[2];
  // Both ends close on exec, so no other child inherits them; only the copy under kReadyDescriptor
  // reaches Xvfb.
  if (pipe2(ready, O_CLOEXEC) != 0) {
    skipReason_ = "no pipe for Xvfb to say it is ready";
    return;
  }
  // The write end must reach Xvfb: a copy without close-on-exec under a fixed number.
  const int kReadyDescriptor = 63;
  dup2(ready[1], kReadyDescriptor);
  // -noreset keeps the server from resetting when its last client leaves; -nolisten tcp opens no
  // TCP port.
  server_ = std::make_unique<ChildProcess>(
      "Xvfb",
      std::vector<std::string>{"-displayfd", std::to_string(kReadyDescriptor), "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                               "tcp", "-noreset"},
      ChildProcessOptions{.output = "/dev/null"});
  // The parent drops its write ends, so a read sees end of file once Xvfb has gone, instead of
  // waiting out the full time.
  close(kReadyDescriptor);
  close(ready[1]);
  // The pipe is read only when the process started, for at most 60000 ms.
  const std::optional<int> number = server_->Started() ? ReadDisplayNumber(ready[0], 60000) : std::nullopt;
  close(ready[0]);
  if (!number) {
    skipReason_ = "no X server could be started (Xvfb did not come up)";
    server_.reset();
    return;
  }
  // Appended, not ":" + std::to_string(...): GCC 12 at -O3 warns falsely (-Wrestrict) about that.
  displayName_ = std::string(":").append(std::to_string(*number));
  Display* display = XOpenDisplay(displayName_.c_str());
  if (display == nullptr) {
    skipReason_ = "Xvfb started but takes no connection on " + displayName_;
    server_.reset();
    return;
  }
  connection_->display = display;
  // A window can go between listing it and asking about it: the call then fails and the window is
  // passed over, where Xlib's own handler would end the test program.
  XSetErrorHandler(PassOverXErrors);
  // False: the atom is made when the server does not know it yet.
  connection_->pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  connection_->nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
  connection_->utf8Atom = XInternAtom(display, "UTF8_STRING", False);
  connection_->typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  connection_->dialogAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  connection_->protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
  connection_->deleteWindowAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  connection_->pingAtom = XInternAtom(display, "_NET_WM_PING", False);
  // Windows made, mapped and unmapped below the root wake the waits. A program's answer to a ping
  // is sent to the root for the window manager, to whoever takes the root's structure events (Qt)
  // or its windows' (other toolkits).
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask | StructureNotifyMask);
  // Sends the event selection now, so events from before the first wait are not lost.
  XFlush(display);
}

VirtualXServer::~VirtualXServer() {
  // The connection is closed while the server still runs; then the server's process is let go.
  if (connection_->display != nullptr) XCloseDisplay(connection_->display);
  server_.reset();
}

namespace {

// One 32-bit CARDINAL; nullopt when the property is absent, of another type, or not a single item.
std::optional<unsigned long> CardinalProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::optional<unsigned long> value;
  // Xlib hands 32-bit items back as longs, so the value is read as an unsigned long.
  if (count == 1 && format == 32) value = *reinterpret_cast<unsigned long*>(data);
  XFree(data);
  return value;
}

// Reads at most 32 items; a longer list is cut at 32.
std::vector<Atom> AtomListProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(display, window, property, 0, 32, False, XA_ATOM, &type, &format, &count, &after,
                         &data) != Success ||
      data == nullptr) {
    return atoms;
  }
  if (format == 32) {
    const auto* values = reinterpret_cast<unsigned long*>(data);
    atoms.assign(values, values + count);
  }
  XFree(data);
  return atoms;
}

// Reads up to 1024 32-bit units, 4096 bytes; for 8-bit text count is the number of bytes, and no
// terminating zero is relied on.
std::string TextProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return {};
  }
  std::string text(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return text;
}

}  // namespace

// Only the root's direct children are looked at, in the order XQueryTree gives: bottom of the
// stack first.
std::vector<VirtualXServer::WindowInfo> VirtualXServer::WindowsOf(pid_t pid) const {
  std::vector<WindowInfo> windows;
  Display* display = connection_->display;
  if (display == nullptr) return windows;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return windows;
  for (unsigned int i = 0; i < count; ++i) {
    const Window window = children[i];
    XWindowAttributes attributes;
    // Unmapped windows and windows that vanished between listing and asking are passed over.
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
      continue;
    // Windows without _NET_WM_PID give nullopt, which is never equal to the pid, so they are
    // passed over.
    if (CardinalProperty(display, window, connection_->pidAtom) != static_cast<unsigned long>(pid)) continue;
    WindowInfo info;
    info.id = window;
    info.title = TextProperty(display, window, connection_->nameAtom, connection_->utf8Atom);
    // Falls back to WM_NAME in STRING when _NET_WM_NAME is absent or empty.
    if (info.title.empty()) info.title = TextProperty(display, window, XA_WM_NAME, XA_STRING);
    // x and y are relative to the parent, the root here, so they are screen coordinates.
    info.geometry = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    for (Atom type : AtomListProperty(display, window, connection_->typeAtom)) {
      if (type == connection_->dialogAtom) info.dialog = true;
    }
    windows.push_back(info);
  }
  if (children != nullptr) XFree(children);
  return windows;
}

// Blocks in poll only when Xlib's queue is empty, at most timeoutMs, then drains every queued
// event; with 0 it only drains. Events of no interest are dropped.
void VirtualXServer::AwaitEvents(int timeoutMs) const {
  Display* display = connection_->display;
  if (XPending(display) == 0) {
    pollfd ready{ConnectionNumber(display), POLLIN, 0};
    poll(&ready, 1, timeoutMs);
  }
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage && event.xclient.message_type == connection_->protocolsAtom &&
        static_cast<Atom>(event.xclient.data.l[0]) == connection_->pingAtom) {
      // An answer names the window it is for in its third value, as SendProtocolMessage sets it.
      connection_->pingAnswers.push_back(static_cast<unsigned long>(event.xclient.data.l[2]));
    }
    // Damage events are known only once WatchDrawing has made the damage object and the event
    // base.
    if (connection_->screenDamage != 0 && event.type == connection_->damageEventBase + XDamageNotify) {
      // The damage event shares the storage of the XEvent it came in.
      const auto& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event);
      connection_->drawings.push_back(
          {Clock::now(), QRect(drawn.area.x, drawn.area.y, drawn.area.width, drawn.area.height)});
    }
    // The window itself took the focus: not an ancestor of the window that did, nor the window
    // under the pointer while the focus follows the pointer, nor a keyboard grab's start or end.
    const XFocusChangeEvent& focus = event.xfocus;
    if (event.type == FocusIn && (focus.mode == NotifyNormal || focus.mode == NotifyWhileGrabbed) &&
        (focus.detail == NotifyAncestor || focus.detail == NotifyInferior ||
         focus.detail == NotifyNonlinear)) {
      connection_->focusTakings.push_back(focus.window);
    }
  }
}

// The damage object is made on the first call and kept; false when the server has no DAMAGE
// extension.
bool VirtualXServer::WatchDrawing() const {
  Display* display = connection_->display;
  if (display == nullptr) return false;
  if (connection_->screenDamage == 0) {
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &connection_->damageEventBase, &errorBase)) return false;
    // Every drawing is reported on its own, each with the rectangle it touched; the root's damage
    // takes in the drawing in every window on it.
    connection_->screenDamage =
        XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  }
  // XSync and a drain read every drawing from before the call, which the clear then drops: a later
  // wait sees only drawing done after.
  XSync(display, False);
  AwaitEvents(0);
  connection_->drawings.clear();
  return true;
}

// Gives the read time of the earliest logged drawing that touches area; the log is not cleared
// here, so a second wait can give the same drawing again. Needs WatchDrawing first.
std::optional<Clock::time_point> VirtualXServer::WaitForDrawing(const QRect& area, int timeoutMs) const {
  if (connection_->display == nullptr || connection_->screenDamage == 0) return std::nullopt;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    for (const Connection::Drawing& drawing : connection_->drawings) {
      if (drawing.area.intersects(area)) return drawing.when;
    }
    if (Remaining(deadline) == 0) return std::nullopt;
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

std::optional<VirtualXServer::WindowInfo> VirtualXServer::WaitForWindow(
    pid_t pid, const std::function<bool(const WindowInfo&)>& condition, int timeoutMs) const {
  if (connection_->display == nullptr) return std::nullopt;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const std::vector<WindowInfo> windows = WindowsOf(pid);
    // From the back of the list, so the topmost window meeting the condition is the one given.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
      if (condition(*window)) return *window;
    }
    if (Remaining(deadline) == 0) return std::nullopt;
    // A title set after mapping sends no event to the root: look again at least every 50 ms.
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

bool VirtualXServer::WaitForNoWindow(pid_t pid, const std::function<bool(const WindowInfo&)>& condition,
                                     int timeoutMs) const {
  if (connection_->display == nullptr) return false;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    bool any = false;
    // True at once when the process shows no window at all.
    for (const WindowInfo& window : WindowsOf(pid)) any = any || condition(window);
    if (!any) return true;
    if (Remaining(deadline) == 0) return false;
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

namespace {

// A WM_PROTOCOLS message to the window, as a window manager sends it; its third value names the
// window (a ping's answer names it so).
void SendProtocolMessage(Display* display, Atom protocols, unsigned long window, Atom protocol) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = protocols;
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(protocol);
  // CurrentTime stands for the timestamp a window manager would give.
  message.xclient.data.l[1] = CurrentTime;
  message.xclient.data.l[2] = static_cast<long>(window);
  // No event mask: the event goes to the client that made the window.
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

}  // namespace

// Does not wait; the program may close, ask, or ignore it.
void VirtualXServer::AskToClose(const WindowInfo& window) const {
  if (connection_->display == nullptr) return;
  SendProtocolMessage(connection_->display, connection_->protocolsAtom, window.id,
                      connection_->deleteWindowAtom);
}

bool VirtualXServer::AnswersPing(const WindowInfo& window, int timeoutMs) const {
  if (connection_->display == nullptr) return false;
  // Answers that came before are drained and dropped, so an answer to an earlier ping is not taken
  // for this one.
  XSync(connection_->display, False);
  AwaitEvents(0);
  connection_->pingAnswers.clear();
  SendProtocolMessage(connection_->display, connection_->protocolsAtom, window.id, connection_->pingAtom);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    for (unsigned long answered : connection_->pingAnswers) {
      // Only an answer naming this window counts.
      if (answered == window.id) return true;
    }
    if (Remaining(deadline) == 0) return false;
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

bool VirtualXServer::WaitForFocus(unsigned long window, int timeoutMs) const {
  Display* display = connection_->display;
  if (display == nullptr) return false;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    Window focus = 0;
    int revertTo = 0;
    // The server's focus at this moment, whoever set it.
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == window) return true;
    if (Remaining(deadline) == 0) return false;
    // A change of focus elsewhere sends this connection no event: look again at least every 50 ms.
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

void VirtualXServer::WatchFocus(const std::vector<unsigned long>& windows) const {
  Display* display = connection_->display;
  if (display == nullptr) return;
  // Replaces this connection's event mask on each window with focus changes only.
  for (const unsigned long window : windows) XSelectInput(display, window, FocusChangeMask);
  XSync(display, False);
  AwaitEvents(0);
  // Takings from before the call are dropped and the count of passed ones starts again.
  connection_->focusTakings.clear();
  connection_->focusTakingsPassed = 0;
}

// Each taking is used once: with takings A, B, A, a wait for A passes the first, a second wait for
// A finds the third, and a wait for B then waits for a new one.
bool VirtualXServer::WaitForFocusTaken(unsigned long window, int timeoutMs) const {
  if (connection_->display == nullptr) return false;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const std::vector<unsigned long>& takings = connection_->focusTakings;
    for (std::size_t i = connection_->focusTakingsPassed; i < takings.size(); ++i) {
      if (takings[i] != window) continue;
      connection_->focusTakingsPassed = i + 1;
      return true;
    }
    if (Remaining(deadline) == 0) return false;
    AwaitEvents(std::min(50, Remaining(deadline)));
  }
}

// Reads the window's own area from its top left at the size in geometry; an empty image when the
// window is gone.
QImage VirtualXServer::Capture(const WindowInfo& window) const {
  Display* display = connection_->display;
  if (display == nullptr) return {};
  XImage* image = XGetImage(display, window.id, 0, 0, static_cast<unsigned>(window.geometry.width()),
                            static_cast<unsigned>(window.geometry.height()), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  QImage copy(window.geometry.width(), window.geometry.height(), QImage::Format_RGB32);
  for (int y = 0; y < copy.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The screen is 24 bits deep (the -screen argument), so masking and shifting by 16 and 8
      // leave each channel in 0 to 255.
      line[x] = qRgb(static_cast<int>((pixel & image->red_mask) >> 16),
                     static_cast<int>((pixel & image->green_mask) >> 8),
                     static_cast<int>(pixel & image->blue_mask));
    }
  }
  XDestroyImage(image);
  return copy;
}

QImage VirtualXServer::CaptureWhenDrawn(const WindowInfo& window, int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  QImage previous;
  while (true) {
    QImage image = Capture(window);
    // A look counts once it is not one colour and equals the look about 30 ms before it.
    if (!OneColour(image) && image == previous) return image;
    if (Remaining(deadline) == 0) return {};
    previous = std::move(image);
    AwaitEvents(std::min(30, Remaining(deadline)));
  }
}

QImage VirtualXServer::CaptureWhen(const WindowInfo& window,
                                   const std::function<bool(const QImage&)>& condition, int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    QImage image = Capture(window);
    // An empty image (a window gone) is never passed to the condition.
    if (!image.isNull() && condition(image)) return image;
    if (Remaining(deadline) == 0) return {};
    AwaitEvents(std::min(30, Remaining(deadline)));
  }
}

std::function<bool(const VirtualXServer::WindowInfo&)> Titled(const std::string& title) {
  // The title is copied into the lambda, so the caller's string may go; an exact match, not a part
  // of the title.
  return [title](const VirtualXServer::WindowInfo& window) { return window.title == title; };
}
