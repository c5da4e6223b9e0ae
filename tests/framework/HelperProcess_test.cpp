#include "framework/HelperProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "framework/FileDescriptor.h"
#include "support/HelperGate.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Long enough for any helper that ends by itself, however busy the machine.
constexpr std::chrono::milliseconds kAmpleTime = std::chrono::minutes(1);

// How a helper ends, and what the installer learns of it.
struct HelperEndCase {
  const char* what;
  const char* commands;
  bool exitedNormally;
  int exitCode;
  const char* errorOutput;
};

void PrintTo(const HelperEndCase& c, std::ostream* out) { *out << c.what; }

class HelperProcessTest : public ::testing::Test {
 protected:
  // A helper program: a shell script of the given commands.
  FolderItem Helper(const std::string& commands) const {
    WriteFileBytes(helper_, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(helper_, fs::perms::owner_all);
    return FolderItem(helper_);
  }

  // The signals of a line of /proc/<pid>/status (SigIgn, SigBlk), one bit each, signal 1 lowest.
  static std::uint64_t SignalsOf(pid_t pid, const std::string& key) {
    const std::string status = ReadFileBytes("/proc/" + std::to_string(pid) + "/status");
    const std::size_t start = status.find("\n" + key + ":\t");
    if (start == std::string::npos) return ~std::uint64_t{0};
    return std::stoull(status.substr(start + key.size() + 3, 16), nullptr, 16);
  }

  // Waits (at most a minute) until the process runs the named program.
  static bool WaitUntilItRuns(pid_t pid, const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + kAmpleTime;
    while (ReadFileBytes("/proc/" + std::to_string(pid) + "/comm") != name + "\n") {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  TempFolder temp_;
  fs::path helper_ = temp_ / "Helper";
};

class HelperEndTest : public HelperProcessTest, public ::testing::WithParamInterface<HelperEndCase> {};

TEST_P(HelperEndTest, TheWaitEndsWithTheHelperAndTellsHowItEnded) {
  const HelperEndCase& c = GetParam();
  HelperProcess helper;
  ASSERT_TRUE(helper.Start(Helper(c.commands)));

  helper.WaitForEnd(kAmpleTime);

  EXPECT_FALSE(helper.IsRunning());
  EXPECT_EQ(helper.ExitedNormally(), c.exitedNormally);
  EXPECT_EQ(helper.ExitCode(), c.exitCode);
  EXPECT_EQ(helper.ErrorOutput(), c.errorOutput);
  EXPECT_FALSE(fs::exists("/proc/" + std::to_string(helper.Pid()))) << "the helper's end was not collected";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HelperEndTest,
    ::testing::Values(
        HelperEndCase{"exits with 0", "exit 0", true, 0, ""},
        HelperEndCase{"says why and exits with 1", "echo 'EjectIpod: no iPod' >&2; echo 'not this' ; exit 1",
                      true, 1, "EjectIpod: no iPod\n"},
        HelperEndCase{"ended by a signal", "echo 'going' >&2; kill -KILL $$", false, -1, "going\n"}),
    [](const auto& info) { return TestNameOf(info.param.what); });

TEST_F(HelperProcessTest, WhatCannotRunIsNotStarted) {
  const fs::path notExecutable = temp_ / "plain";
  WriteFileBytes(notExecutable, "#!/bin/sh\nexit 0\n");
  fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directory(temp_ / "Folder.app");
  for (const fs::path& program : {temp_ / "missing", notExecutable, temp_ / "Folder.app"}) {
    HelperProcess helper;
    EXPECT_FALSE(helper.Start(FolderItem(program))) << program;
    EXPECT_FALSE(helper.IsRunning()) << program;
  }
}

// Whether the process is alive: there, and not a zombie waiting for its parent.
bool Alive(pid_t pid) {
  const std::string stat = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t state = stat.rfind(") ");
  return state != std::string::npos && stat.size() > state + 2 && stat[state + 2] != 'Z';
}

// A helper that does not end, and has started a program of its own that does not end either (an
// unmount that hangs): the wait ends at its limit with the helper still running, and Kill stops
// both and collects the helper's end.
TEST_F(HelperProcessTest, TheWaitEndsAtItsLimitAndKillStopsTheHelperAndWhatItStarted) {
  const fs::path startedPid = temp_ / "started";
  HelperProcess helper;
  ASSERT_TRUE(helper.Start(Helper("sleep 1000 & echo $! > '" + startedPid.string() + "'; exec sleep 1000")));
  ASSERT_TRUE(WaitUntilItRuns(helper.Pid(), "sleep"));
  const pid_t started = std::stoi(ReadFileBytes(startedPid));

  helper.WaitForEnd(std::chrono::milliseconds(100));

  EXPECT_TRUE(helper.IsRunning());
  helper.Kill();
  EXPECT_FALSE(helper.IsRunning());
  EXPECT_FALSE(helper.ExitedNormally());
  EXPECT_FALSE(fs::exists("/proc/" + std::to_string(helper.Pid()))) << "the helper was not stopped";
  const auto deadline = std::chrono::steady_clock::now() + kAmpleTime;
  while (Alive(started) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_FALSE(Alive(started)) << "what the helper started goes on";
  if (Alive(started)) kill(started, SIGKILL);
}

// Nothing of the test program's (standing in for the installer's) goes with the helper: not its
// session, not its ignored or blocked signals, not its open files, even one that stays open across
// a program start.
TEST_F(HelperProcessTest, TheHelperStartsWithNothingOfTheInstallers) {
  const FileDescriptor inherited(open(temp_.path().c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_TRUE(inherited.IsOpen());
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previousAction = {};
  sigaction(SIGUSR1, &ignore, &previousAction);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR2);
  sigset_t previousMask;
  pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);
  HelperProcess helper;
  const bool started = helper.Start(Helper("exec sleep 1000"));
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  sigaction(SIGUSR1, &previousAction, nullptr);
  ASSERT_TRUE(started);
  ASSERT_TRUE(WaitUntilItRuns(helper.Pid(), "sleep"));

  EXPECT_EQ(getsid(helper.Pid()), helper.Pid()) << "not in a session of its own";
  EXPECT_NE(getpgid(helper.Pid()), getpgrp());
  // Signals 1 to 31; the C library keeps two signals above them for itself and starts a program
  // with those ignored.
  constexpr std::uint64_t kStandardSignals = (std::uint64_t{1} << 31) - 1;
  EXPECT_EQ(SignalsOf(helper.Pid(), "SigIgn") & kStandardSignals, 0u) << "a signal ignored";
  EXPECT_EQ(SignalsOf(helper.Pid(), "SigBlk"), 0u) << "a signal blocked";
  std::set<std::string> descriptors;
  for (const fs::directory_entry& fd :
       fs::directory_iterator("/proc/" + std::to_string(helper.Pid()) + "/fd"))
    descriptors.insert(fd.path().filename().string());
  EXPECT_EQ(descriptors, (std::set<std::string>{"0", "1", "2"}));
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(helper.Pid()) + "/fd/1"), "/dev/null");
  helper.Kill();
}

// When the object goes, the helper runs on: it is neither stopped nor waited for, and can still say
// something on standard error, which no pipe takes any longer, before it ends as it would have.
TEST_F(HelperProcessTest, TheHelperRunsOnToItsEndWhenTheObjectGoes) {
  HelperGate gate(temp_ / "gate");
  const fs::path done = temp_ / "done";
  pid_t pid = 0;
  {
    HelperProcess helper;
    ASSERT_TRUE(helper.Start(
        Helper(gate.WaitCommand() + "; echo 'still here' >&2; echo done > '" + done.string() + "'; exit 7")));
    pid = helper.Pid();
  }
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the helper was stopped";

  gate.LetGo();

  const std::optional<int> end = WaitForChildEnd(pid);
  ASSERT_TRUE(end.has_value()) << "the helper did not end";
  EXPECT_TRUE(WIFEXITED(*end));
  EXPECT_EQ(WEXITSTATUS(*end), 7);
  EXPECT_EQ(ReadFileBytes(done), "done\n");
}

}  // namespace
