/*
 * Makes a FIFO at construction and holds one read-write descriptor on it until destruction; a
 * helper blocks in WaitCommand's shell read until LetGo writes its line.
 */
#include "support/HelperGate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

HelperGate::HelperGate(std::filesystem::path path) : path_(std::move(path)) {
  // mkfifo fails when anything already exists at the path, so each gate needs a fresh path; 0600
  // limits the pipe to its owner.
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make the gate " + path_.string());
  // Open for reading and writing, which never waits for the other end.
  fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open the gate " + path_.string());
}

HelperGate::~HelperGate() {
  if (fd_ >= 0) close(fd_);
}

// The path is wrapped in single quotes so that spaces in it survive the shell.
std::string HelperGate::WaitCommand() const { return "read go < '" + path_.string() + "'"; }

void HelperGate::LetGo() {
  static const char line[] = "go\n";
  // sizeof line - 1 leaves out the closing nul, so exactly the three bytes "go\n" go in; a short
  // write throws.
  if (write(fd_, line, sizeof line - 1) != static_cast<ssize_t>(sizeof line - 1))
    throw std::runtime_error("cannot open the gate " + path_.string());
}
