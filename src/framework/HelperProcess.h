#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "framework/FileDescriptor.h"
#include "framework/FolderItem.h"

// A helper program the installer starts and may wait for, as a child process of its own that
// goes on without the installer: it runs in a session of its own (a signal sent to the
// installer's process group or terminal does not reach it), reads nothing, its output goes
// nowhere, and what it says on standard error is kept in an unnamed file (never a pipe, which
// would break once the installer is gone). It starts with every signal at its default and none of
// the installer's open files. When the object goes, a running helper is neither stopped nor
// waited for: it runs on to its end, also after the installer has ended.
class HelperProcess {
 public:
  HelperProcess() = default;
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // Starts the program file without arguments. False when it could not be started (it is
  // missing, or not a program that runs); at most one start per object.
  bool Start(const FolderItem& program);

  // Runs the event loop until the helper has ended or the limit has passed, or the event loop is
  // told to exit (the program quits), whichever comes first. Returns at once when it is not
  // running.
  void WaitForEnd(std::chrono::milliseconds limit);

  // True from its start until it has ended.
  bool IsRunning();

  // Stops a running helper and what it started (SIGKILL to its process group) and waits until the
  // helper has ended.
  void Kill();

  // Once it has ended: whether it ended by exiting (not by a signal), and its exit code.
  bool ExitedNormally() const { return ended_ && WIFEXITED(status_); }
  int ExitCode() const { return ExitedNormally() ? WEXITSTATUS(status_) : -1; }

  // Everything it has written to standard error so far.
  std::string ErrorOutput() const;

  // The helper's process id; 0 before a start.
  pid_t Pid() const { return pid_; }

 private:
  void Ended(int status);

  pid_t pid_ = 0;
  bool ended_ = false;
  int status_ = 0;
  FileDescriptor errorOutput_;
  // Readable once the helper has ended; not open where the system has no process descriptors.
  FileDescriptor ending_;
};
