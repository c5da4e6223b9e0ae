#include "support/wayland/HeadlessWayland.h"

#include <pwd.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QString>
#include <chrono>
#include <system_error>
#include <thread>

#include "support/ImageCompare.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The tools the test needs in the compositor, and the package each comes in.
struct Tool {
  const char* name;
  const char* package;
};
constexpr Tool kTools[] = {{"sway", "sway"}, {"swaymsg", "sway"}, {"wtype", "wtype"}, {"grim", "grim"}};

// How long the compositor may take to come up, and a tool to end: far beyond what the slowest
// machine needs.
constexpr int kStartMs = 30000;
constexpr auto kToolLimit = std::chrono::milliseconds(30000);
// How often a wait looks again at what the compositor shows, which sends no word of a change.
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// Every window floats where the compositor puts it, as on a stacking desktop, with a title bar
// of the compositor's; the focus moves with clicks, not with the pointer; no bar, no X server.
std::string Configuration(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return "xwayland disable\n"
         "output * mode " +
         size +
         " position 0 0\n"
         "for_window [app_id=\".*\"] floating enable\n"
         "for_window [title=\".*\"] floating enable\n"
         "focus_follows_mouse no\n"
         "focus_on_window_activation focus\n";
}

// The user the compositor runs as: nobody under root (sway will not run as root), else the test's
// own; nothing when root has no such user.
std::optional<RunAsUser> UnprivilegedUser() {
  if (geteuid() != 0) return RunAsUser{geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  return RunAsUser{nobody->pw_uid, nobody->pw_gid};
}

// A socket of the folder whose name starts so (and is not a lock file); empty when there is none.
std::string SocketIn(const fs::path& folder, const std::string& start) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(start, 0) == 0 && entry.is_socket(error)) return name;
  }
  return {};
}

QRect RectOf(const QJsonObject& object) {
  return QRect(object["x"].toInt(), object["y"].toInt(), object["width"].toInt(), object["height"].toInt());
}

// The windows of the compositor's tree, back to front: the tiled ones, then the floating ones in
// their stacking order.
void CollectWindows(const QJsonObject& node, std::vector<HeadlessWayland::WindowInfo>& windows) {
  if (node.contains("pid") && node["visible"].toBool(true)) {
    HeadlessWayland::WindowInfo window;
    window.pid = node["pid"].toInt();
    // The window's rectangle lies under its title bar, whose height its decoration gives.
    const QRect rect = RectOf(node["rect"].toObject());
    const int titleBar = node["deco_rect"].toObject()["height"].toInt();
    window.frame = rect.adjusted(0, -titleBar, 0, 0);
    window.id = node["id"].toInteger();
    window.title = node["name"].toString().toStdString();
    window.geometry = RectOf(node["window_rect"].toObject()).translated(rect.topLeft());
    window.focused = node["focused"].toBool();
    windows.push_back(window);
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node[children].toArray()) CollectWindows(child.toObject(), windows);
  }
}

}  // namespace

HeadlessWayland::HeadlessWayland(int width, int height) : width_(width), height_(height) {
  skipReason_ = Start();
  if (!skipReason_.empty()) {
    keyboard_.reset();
    pointer_.reset();
    compositor_.reset();
  }
}

HeadlessWayland::~HeadlessWayland() {
  keyboard_.reset();
  pointer_.reset();
  compositor_.reset();
}

std::string HeadlessWayland::Start() {
  for (const Tool& tool : kTools) {
    if (!ProgramOnPath(tool.name)) {
      return std::string("no Wayland compositor to test in: ") + tool.name +
             " is not installed (the package " + tool.package + "; scripts/install-deps.sh installs it)";
    }
  }
  const fs::path plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
  if (!fs::exists(plugins / "platforms" / "libqwayland-generic.so")) {
    return "Qt's Wayland plugin is not installed (the package qt6-wayland; scripts/install-deps.sh installs it)";
  }
  const std::optional<RunAsUser> user = UnprivilegedUser();
  if (!user) return "the compositor refuses to run as root, and this machine has no user nobody to run it as";
  user_ = *user;
  // The home is the user's alone; the runtime folder too, as a session's is.
  runtime_ = MakeFolder(Home() / "runtime");
  fs::permissions(Home(), fs::perms::owner_all);
  fs::permissions(runtime_, fs::perms::owner_all);
  const fs::path configuration = Home() / "sway.config";
  WriteFileBytes(configuration, Configuration(width_, height_));
  compositor_ =
      std::make_unique<ChildProcess>("sway", std::vector<std::string>{"--config", configuration.string()},
                                     ChildProcessOptions{.environment =
                                                             {
                                                                 {"WLR_BACKENDS", "headless"},
                                                                 {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                                                 {"WLR_RENDERER", "pixman"},
                                                                 {"XDG_RUNTIME_DIR", runtime_.string()},
                                                                 {"HOME", Home().string()},
                                                                 {"DISPLAY", std::nullopt},
                                                                 {"WAYLAND_DISPLAY", std::nullopt},
                                                                 {"WAYLAND_SOCKET", std::nullopt},
                                                                 {"SWAYSOCK", std::nullopt},
                                                             },
                                                         .output = Home() / "compositor.log",
                                                         .user = user_});
  if (!compositor_->Started()) return "sway could not be started";
  // It is ready once it listens on both its sockets: the one for programs and the one it is
  // driven through.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
  while (waylandDisplay_.empty() || swaySocket_.empty()) {
    if (compositor_->WaitForEnd(std::chrono::milliseconds(0))) {
      return "sway ended at start:\n" + ReadFileBytes(Home() / "compositor.log");
    }
    if (Clock::now() > deadline) return "sway did not come up within " + std::to_string(kStartMs) + " ms";
    std::this_thread::sleep_for(kLookEvery);
    waylandDisplay_ = SocketIn(runtime_, "wayland-");
    const std::string ipc = SocketIn(runtime_, "sway-ipc.");
    if (!ipc.empty()) swaySocket_ = (runtime_ / ipc).string();
  }
  if (!Run("swaymsg", {"--type", "get_version"})) return "sway started but takes no commands";
  // A keyboard that stays part of the seat, as a desktop's does: programs take the keyboard once,
  // as they start, and each press that Type sends (on a virtual keyboard of its own, which comes
  // and goes) reaches them through it. Without it a program would first learn of a keyboard as the
  // first press came, and could miss the press. It sends nothing and waits a day.
  keyboard_ = std::make_unique<ChildProcess>(
      "wtype", std::vector<std::string>{"-s", "86400000"},
      ChildProcessOptions{
          .environment = {{"WAYLAND_DISPLAY", waylandDisplay_}, {"XDG_RUNTIME_DIR", runtime_.string()}},
          .user = user_});
  if (!keyboard_->Started()) return "wtype could not be started";
  const fs::path pointerProgram = RunnableByUser(ATOMNOTE_WAYLAND_POINTER, ATOMNOTE_WAYLAND_POINTER);
  if (pointerProgram.empty()) {
    return "the user " + std::to_string(user_.uid) + " cannot run the test build's programs (" +
           std::string(ATOMNOTE_WAYLAND_POINTER) + "), nor a copy of them";
  }
  pointer_ = std::make_unique<ChildProcess>(
      pointerProgram.string(), std::vector<std::string>{std::to_string(width_), std::to_string(height_)},
      ChildProcessOptions{
          .environment = {{"WAYLAND_DISPLAY", waylandDisplay_}, {"XDG_RUNTIME_DIR", runtime_.string()}},
          .user = user_});
  if (!pointer_->WaitForLine("ready", std::chrono::milliseconds(kStartMs))) {
    return "the compositor gave the test no pointer (its virtual pointer protocol)";
  }
  // Both devices are part of the seat before any program starts.
  const Clock::time_point devicesDeadline = Clock::now() + std::chrono::milliseconds(kStartMs);
  while (true) {
    const auto seats = Run("swaymsg", {"--raw", "--type", "get_seats"});
    std::string text;
    for (const std::string& line : seats.value_or(std::vector<std::string>{})) text += line;
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
    // The seat's capabilities: 1 a pointer, 2 a keyboard.
    if (!list.isEmpty() && list[0].toObject()["capabilities"].toInt() == 3) break;
    if (Clock::now() > devicesDeadline)
      return "the compositor's seat never had both the test's keyboard and pointer";
    std::this_thread::sleep_for(kLookEvery);
  }
  return {};
}

fs::path HeadlessWayland::MakeFolder(const fs::path& folder) const {
  fs::create_directories(folder);
  for (fs::path at = folder; at != Home() && at.has_relative_path(); at = at.parent_path()) {
    if (lchown(at.c_str(), user_.uid, user_.gid) != 0) break;
  }
  lchown(Home().c_str(), user_.uid, user_.gid);
  return folder;
}

bool HeadlessWayland::UserCanRun(const fs::path& program) const {
  ChildProcess test("test", {"-x", program.string()}, ChildProcessOptions{.user = user_});
  return test.Started() && test.Finish(kToolLimit) && test.ExitedNormally() && test.ExitCode() == 0;
}

fs::path HeadlessWayland::RunnableByUser(const fs::path& program, const fs::path& holder) const {
  if (UserCanRun(program)) return program;
  const fs::path copy = MakeFolder(Home() / "programs") / holder.filename();
  std::error_code error;
  fs::copy(holder, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) return {};
  lchown(copy.c_str(), user_.uid, user_.gid);
  if (fs::is_directory(copy)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
      lchown(entry.path().c_str(), user_.uid, user_.gid);
  }
  const fs::path copied = program == holder ? copy : copy / fs::relative(program, holder);
  return UserCanRun(copied) ? copied : fs::path();
}

std::unique_ptr<ChildProcess> HeadlessWayland::Start(
    const std::string& program, const std::vector<std::string>& arguments,
    const std::map<std::string, std::optional<std::string>>& environment, const fs::path& output) const {
  std::map<std::string, std::optional<std::string>> variables = {
      {"QT_QPA_PLATFORM", "wayland"},
      {"WAYLAND_DISPLAY", waylandDisplay_},
      {"XDG_RUNTIME_DIR", runtime_.string()},
      {"XDG_SESSION_TYPE", "wayland"},
      {"HOME", Home().string()},
      {"DISPLAY", std::nullopt},
  };
  for (const auto& [name, value] : environment) variables[name] = value;
  return std::make_unique<ChildProcess>(
      program, arguments, ChildProcessOptions{.environment = variables, .output = output, .user = user_});
}

std::optional<std::vector<std::string>> HeadlessWayland::Run(
    const std::string& tool, const std::vector<std::string>& arguments) const {
  ChildProcess process(tool, arguments,
                       ChildProcessOptions{.environment = {{"WAYLAND_DISPLAY", waylandDisplay_},
                                                           {"XDG_RUNTIME_DIR", runtime_.string()},
                                                           {"SWAYSOCK", swaySocket_},
                                                           {"HOME", Home().string()}},
                                           .user = user_});
  if (!process.Started() || !process.Finish(kToolLimit) || !process.ExitedNormally() ||
      process.ExitCode() != 0) {
    return std::nullopt;
  }
  return process.Lines();
}

namespace {

std::vector<HeadlessWayland::WindowInfo> ParseTree(const std::optional<std::vector<std::string>>& tree) {
  std::vector<HeadlessWayland::WindowInfo> windows;
  if (!tree) return windows;
  std::string text;
  for (const std::string& line : *tree) text += line + "\n";
  CollectWindows(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(), windows);
  return windows;
}

}  // namespace

std::vector<HeadlessWayland::WindowInfo> HeadlessWayland::Windows() const {
  std::vector<WindowInfo> windows;
  if (!Running()) return windows;
  return ParseTree(Run("swaymsg", {"--raw", "--type", "get_tree"}));
}

std::vector<HeadlessWayland::WindowInfo> HeadlessWayland::WindowsOf(pid_t pid) const {
  std::vector<WindowInfo> windows = Windows();
  std::erase_if(windows, [pid](const WindowInfo& window) { return window.pid != pid; });
  return windows;
}

std::optional<HeadlessWayland::WindowInfo> HeadlessWayland::WaitForWindow(
    pid_t pid, const std::function<bool(const WindowInfo&)>& condition, int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const std::vector<WindowInfo> windows = WindowsOf(pid);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
      if (condition(*window)) return *window;
    }
    if (Clock::now() >= deadline || !Running()) return std::nullopt;
    std::this_thread::sleep_for(kLookEvery);
  }
}

bool HeadlessWayland::WaitForNoWindow(pid_t pid, const std::function<bool(const WindowInfo&)>& condition,
                                      int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    bool any = false;
    for (const WindowInfo& window : WindowsOf(pid)) any = any || condition(window);
    if (!any) return true;
    if (Clock::now() >= deadline || !Running()) return false;
    std::this_thread::sleep_for(kLookEvery);
  }
}

bool HeadlessWayland::WaitUntil(const std::function<bool()>& condition, int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    if (condition()) return true;
    if (Clock::now() >= deadline || !Running()) return false;
    std::this_thread::sleep_for(kLookEvery);
  }
}

bool HeadlessWayland::Type(const std::string& keys) const {
  // wtype presses -k keys in turn; -M and -m hold and let go of a modifier around them.
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < keys.size()) {
    std::size_t end = keys.find(' ', start);
    if (end == std::string::npos) end = keys.size();
    std::string key = keys.substr(start, end - start);
    start = end + 1;
    if (key.empty()) continue;
    std::vector<std::string> modifiers;
    for (std::size_t plus = key.find('+'); plus != std::string::npos; plus = key.find('+')) {
      modifiers.push_back(key.substr(0, plus));
      key.erase(0, plus + 1);
    }
    for (const std::string& modifier : modifiers) arguments.insert(arguments.end(), {"-M", modifier});
    arguments.insert(arguments.end(), {"-k", key});
    for (const std::string& modifier : modifiers) arguments.insert(arguments.end(), {"-m", modifier});
  }
  return Running() && !arguments.empty() && Run("wtype", arguments).has_value();
}

bool HeadlessWayland::Pointer(const std::string& command, QPoint screenPoint) const {
  if (!Running()) return false;
  // The pointer numbers its answers; the next one is one past those given so far, which follow
  // its "ready".
  const std::size_t number = pointer_->Lines().size();
  pointer_->SendLine(command + " " + std::to_string(screenPoint.x()) + " " + std::to_string(screenPoint.y()));
  return pointer_->WaitForLine("ok " + std::to_string(number), kToolLimit);
}

bool HeadlessWayland::ClickAt(QPoint screenPoint) const { return Pointer("click", screenPoint); }

bool HeadlessWayland::MoveTo(QPoint screenPoint) const { return Pointer("move", screenPoint); }

bool HeadlessWayland::MoveWindow(const WindowInfo& window, QPoint topLeft) const {
  if (!Running()) return false;
  // The compositor places a window by its frame, which lies around the content.
  const QPoint frame = topLeft - (window.geometry.topLeft() - window.frame.topLeft());
  if (!Run("swaymsg", {"[con_id=" + std::to_string(window.id) + "]", "move", "position",
                       std::to_string(frame.x()), std::to_string(frame.y())})) {
    return false;
  }
  const Clock::time_point deadline = Clock::now() + kToolLimit;
  while (Clock::now() < deadline) {
    for (const WindowInfo& shown : Windows()) {
      if (shown.id == window.id && shown.geometry.topLeft() == topLeft) return true;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  return false;
}

QImage HeadlessWayland::Capture(const QRect& area) const {
  if (!Running() || area.isEmpty()) return {};
  const fs::path file = Home() / "capture.png";
  std::error_code ignored;
  fs::remove(file, ignored);
  const std::string geometry = std::to_string(area.x()) + "," + std::to_string(area.y()) + " " +
                               std::to_string(area.width()) + "x" + std::to_string(area.height());
  if (!Run("grim", {"-t", "png", "-l", "0", "-g", geometry, file.string()})) return {};
  QImage image(QString::fromStdString(file.string()));
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage HeadlessWayland::CaptureWhen(const QRect& area, const std::function<bool(const QImage&)>& condition,
                                    int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    QImage image = Capture(area);
    if (!image.isNull() && condition(image)) return image;
    if (Clock::now() >= deadline || !Running()) return {};
    std::this_thread::sleep_for(kLookEvery);
  }
}

QImage HeadlessWayland::CaptureWhenDrawn(const WindowInfo& window, int timeoutMs) const {
  QImage previous;
  return CaptureWhen(
      window.geometry,
      [&previous](const QImage& image) {
        const bool drawn = !OneColour(image) && image == previous;
        previous = image;
        return drawn;
      },
      timeoutMs);
}

std::function<bool(const HeadlessWayland::WindowInfo&)> TitledOnWayland(const std::string& title) {
  return [title](const HeadlessWayland::WindowInfo& window) {
    return window.title == title && HasTitleBar(window);
  };
}

bool HasTitleBar(const HeadlessWayland::WindowInfo& window) {
  return window.frame.top() < window.geometry.top();
}
