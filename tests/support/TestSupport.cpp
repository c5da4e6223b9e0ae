/*
 * Test helpers that each tie one piece of process-wide state to a scope: a temporary folder, the
 * installed message sink, an environment variable, or the application's resource fork. Each
 * destructor puts back what its constructor changed. Alongside these are file byte helpers, a
 * bounded wait for a child process, a test-name builder, and a count of open descriptors. Two
 * event-loop runners poll a ScopedRecordingSink until it has recorded the message they wait for.
 */
#include "support/TestSupport.h"

#include <sys/wait.h>

#include <QEventLoop>
#include <QTimer>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

TempFolder::TempFolder() {
  // mkdtemp replaces the six trailing X's in place, which is why the pattern is a mutable string
  // passed through data().
  std::string pattern = (std::filesystem::temp_directory_path() / "atomnote-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// The recording sink with the order of boxes and dialogs kept, and the actions of a test.
class OrderedRecordingSink : public RecordingMessageSink {
 public:
  // The base records the box first, so a hook that runs afterwards already sees it in messages()
  // and shown().
  void ShowMessageBox(const MessageBoxRecord& message) override {
    RecordingMessageSink::ShowMessageBox(message);
    shown.push_back(message.text);
    if (onMessageBox) onMessageBox();
  }
  MessageDialogAnswer ShowMessageDialog(const MessageDialogRecord& dialog) override {
    // The answer is fixed before onDialog runs, so a hook that calls SetDialogAnswer changes only
    // later dialogs.
    const MessageDialogAnswer answer = RecordingMessageSink::ShowMessageDialog(dialog);
    shown.push_back("dialog: " + dialog.message);
    if (onDialog) onDialog();
    return answer;
  }

  std::vector<std::string> shown;
  std::function<void()> onMessageBox;
  std::function<void()> onDialog;
};

// sink_ is declared before previous_, so it is built first and the sink handed to
// InstallMessageSink already exists.
ScopedRecordingSink::ScopedRecordingSink()
    : sink_(std::make_shared<OrderedRecordingSink>()), previous_(InstallMessageSink(sink_)) {}

// Nested scoped sinks restore correctly only when they end in reverse order of creation.
ScopedRecordingSink::~ScopedRecordingSink() { InstallMessageSink(previous_); }

const std::vector<MessageBoxRecord>& ScopedRecordingSink::messages() const { return sink_->messages; }

const std::vector<MessageDialogRecord>& ScopedRecordingSink::dialogs() const { return sink_->dialogs; }

const std::vector<std::string>& ScopedRecordingSink::shown() const { return sink_->shown; }

void ScopedRecordingSink::ClearShown() { sink_->shown.clear(); }

void ScopedRecordingSink::SetDialogAnswer(MessageDialogAnswer answer) { sink_->dialogAnswer = answer; }

void ScopedRecordingSink::OnMessageBox(std::function<void()> action) {
  sink_->onMessageBox = std::move(action);
}

void ScopedRecordingSink::OnDialog(std::function<void()> action) { sink_->onDialog = std::move(action); }

std::vector<std::string> MessageTexts(const std::vector<MessageBoxRecord>& messages) {
  std::vector<std::string> texts;
  for (const MessageBoxRecord& message : messages) {
    // For example, a caution box titled "Note" with the text "Saved" becomes "48 | Note | Saved".
    texts.push_back(std::to_string(message.icon) + " | " + message.title + " | " + message.text);
  }
  return texts;
}

std::vector<std::string> MessageTexts(const ScopedRecordingSink& sink) {
  return MessageTexts(sink.messages());
}

ScopedEnvironment::ScopedEnvironment(std::string name, std::optional<std::string> value)
    : name_(std::move(name)) {
  // A null from getenv means the variable was unset. previous_ then stays empty, and the
  // destructor unsets it again.
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnvironment::~ScopedEnvironment() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

std::optional<std::string> MemoryResourceFork::GetResource(const std::string& type, int number) {
  // Every call is counted, including those asking for a type other than "TEXT" or for a number
  // that is missing.
  ++textReads;
  if (type != "TEXT") return std::nullopt;
  auto found = texts.find(number);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

Picture MemoryResourceFork::GetPicture(int number) {
  ++pictureReads;
  auto found = pictures.find(number);
  // An unknown number yields nullptr rather than an error.
  return found == pictures.end() ? nullptr : found->second;
}

ScopedResourceFork::ScopedResourceFork(std::shared_ptr<ResourceFork> fork) {
  SetApplicationResourceForkForTesting(std::move(fork));
}

ScopedResourceFork::~ScopedResourceFork() { RestoreApplicationResourceFork(); }

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened inserts nothing, so the result is an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  // trunc replaces any earlier contents. Nothing reports a failed write.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::optional<int> WaitForChildEnd(int pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    int status = 0;
    // WNOHANG polling every 10 ms keeps a child that never ends from holding the test beyond the
    // one-minute deadline.
    const pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == pid) return status;
    // A result of 0 means the child is still running. EINTR is retried, while any other error,
    // such as no child to collect, gives nullopt.
    if (result < 0 && errno != EINTR) return std::nullopt;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string TestNameOf(const std::string& text) {
  std::string name;
  bool wordStart = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII letters and digits are kept. As an example, "a-b.c" becomes "A", then "B" after
    // the dash, "_" for the point, and "C", giving "AB_C".
    if (std::isalnum(byte) != 0 && byte < 0x80) {
      name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
      wordStart = false;
    } else if (c == '.') {
      name += '_';
      wordStart = true;
    } else {
      wordStart = true;
    }
  }
  return name.empty() ? "Empty" : name;
}

int DescriptorsOpenInside(const std::filesystem::path& folder) {
  int count = 0;
  // Each entry in /proc/self/fd is a symlink to what that descriptor has open, so reading the link
  // shows where it points.
  for (const std::filesystem::directory_entry& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code unreadable;
    // A descriptor that closes between listing and reading fails here and is skipped. Appending
    // "/" counts only things inside the folder, not the folder itself.
    const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), unreadable);
    if (!unreadable && target.string().starts_with(folder.string() + "/")) ++count;
  }
  return count;
}

namespace {

// Runs the event loop until done, at most two minutes; start, when given, runs from inside it.
void RunEventLoopUntil(const std::function<bool()>& done, const std::function<void()>& start) {
  QEventLoop loop;
  // A zero-delay timer runs start only once exec has begun, so its work happens inside the loop.
  if (start) QTimer::singleShot(0, &loop, start);
  QTimer poll;
  // done is first checked at the first 5 ms tick, not before the loop starts.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  // After two minutes the loop quits whether or not done holds. Nothing is returned, so callers
  // check the sink themselves.
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

void RunUntilTheCompletionDialog(const ScopedRecordingSink& messages, const std::function<void()>& start) {
  // The dialogs are never cleared, so a dialog recorded earlier ends this wait at the first poll.
  RunEventLoopUntil([&] { return !messages.dialogs().empty(); }, start);
}

void RunUntilTheFirstMessage(const ScopedRecordingSink& messages, const std::function<void()>& start) {
  // Calling ClearShown beforehand makes this wait for the next message rather than return at once.
  RunEventLoopUntil([&] { return !messages.shown().empty(); }, start);
}
