#pragma once

#include <filesystem>
#include <string>

// A gate that a stub helper program waits at until the test lets it go: a named pipe the helper
// reads a line from (WaitCommand, a shell command). The test holds the pipe open from the start,
// so the helper never waits to open it and a line written before the helper reads is kept for it;
// no sleep races the helper. When the gate goes, a helper still waiting there goes on.
class HelperGate {
 public:
  // Makes the named pipe at path.
  explicit HelperGate(std::filesystem::path path);
  ~HelperGate();
  HelperGate(const HelperGate&) = delete;
  HelperGate& operator=(const HelperGate&) = delete;

  // The shell command that waits at the gate.
  std::string WaitCommand() const;
  // Lets the helper waiting at the gate (or the next to come) go on.
  void LetGo();

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};
