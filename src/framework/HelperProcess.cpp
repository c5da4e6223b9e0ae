#include "framework/HelperProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <optional>

extern char** environ;

namespace {

// A descriptor that becomes readable once the process has ended; -1 where the system has none.
// Called directly: not every C library declares it.
int ProcessDescriptor(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Where the system has no process descriptors (Linux before 5.3), the wait looks this often.
constexpr std::chrono::milliseconds kEndPollInterval{10};

// The spawn's attributes and file actions, released with it.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&files);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t files;
};

// Collects the end of the child, when it has ended (WNOHANG) or once it ends (0); the pid collected,
// 0 while it runs, or -1 when there is nothing to collect.
pid_t CollectEnd(pid_t pid, int& status, int options) {
  pid_t result;
  do {
    result = waitpid(pid, &status, options);
  } while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

bool HelperProcess::Start(const FolderItem& program) {
  if (pid_ != 0) return false;
  const std::string path = program.ShellPath();
  if (path.empty()) return false;
  errorOutput_ = FileDescriptor(memfd_create("standard error", MFD_CLOEXEC));
  if (!errorOutput_.IsOpen()) return false;

  SpawnSetup setup;
  // Its own session, so that what ends the installer's process group or comes from its terminal
  // leaves the helper running; every signal at its default and none blocked, whatever the
  // installer set for itself (it ignores SIGXFSZ).
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  sigset_t signalSet;
  sigfillset(&signalSet);
  posix_spawnattr_setsigdefault(&setup.attributes, &signalSet);
  sigemptyset(&signalSet);
  posix_spawnattr_setsigmask(&setup.attributes, &signalSet);
  posix_spawn_file_actions_addopen(&setup.files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.files, errorOutput_.get(), STDERR_FILENO);
  // None of the installer's open files (a folder of the iPod among them) goes with the helper.
  posix_spawn_file_actions_addclosefrom_np(&setup.files, STDERR_FILENO + 1);

  char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), &setup.files, &setup.attributes, arguments, environ) != 0) {
    errorOutput_.Close();
    return false;
  }
  pid_ = pid;
  // Opened before anything could collect the helper's end, so it names this helper.
  ending_ = FileDescriptor(ProcessDescriptor(pid_));
  return true;
}

void HelperProcess::WaitForEnd(std::chrono::milliseconds limit) {
  if (!IsRunning()) return;
  QEventLoop loop;
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  std::optional<QSocketNotifier> ending;
  QTimer poll;
  if (ending_.IsOpen()) {
    // A helper that ended since the look above leaves it readable: the loop ends at once.
    ending.emplace(ending_.get(), QSocketNotifier::Read);
    QObject::connect(&*ending, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  } else {
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
      if (!IsRunning()) loop.quit();
    });
    poll.start(kEndPollInterval);
  }
  loop.exec();
  IsRunning();
}

bool HelperProcess::IsRunning() {
  if (pid_ == 0 || ended_) return false;
  int status = 0;
  const pid_t result = CollectEnd(pid_, status, WNOHANG);
  if (result == pid_) Ended(status);
  // Collected by someone else (the system, where the program ignores SIGCHLD): it has ended, how
  // is not known.
  if (result < 0) Ended(-1);
  return !ended_;
}

void HelperProcess::Kill() {
  if (!IsRunning()) return;
  // The helper leads a session of its own, and so a process group: what it started (an unmount
  // that hangs) is stopped with it.
  kill(-pid_, SIGKILL);
  int status = 0;
  Ended(CollectEnd(pid_, status, 0) == pid_ ? status : -1);
}

std::string HelperProcess::ErrorOutput() const {
  std::string text;
  if (!errorOutput_.IsOpen()) return text;
  char buffer[4096];
  for (;;) {
    const ssize_t read = pread(errorOutput_.get(), buffer, sizeof buffer, static_cast<off_t>(text.size()));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    text.append(buffer, static_cast<std::size_t>(read));
  }
  return text;
}

void HelperProcess::Ended(int status) {
  ended_ = true;
  status_ = status;
  ending_.Close();
}
