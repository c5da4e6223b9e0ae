#include "framework/Thread.h"

#include <QCoreApplication>
#include <QTimer>
#include <exception>
#include <iostream>

#include "framework/Yield.h"

void Thread::Run() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || running_) return;
  running_ = true;
  // The queued call holds the thread, so it lives until its run has ended even when nobody else
  // keeps it; then it lets go.
  QTimer::singleShot(0, application, [self = shared_from_this()]() mutable {
    self->RunOnce();
    self.reset();
  });
}

void Thread::RunOnce() {
  // A quit does not wait for the run: it ends at its next yield. A failure the body did not handle
  // itself ends the run too; neither may unwind through the event loop.
  const EndsAtQuit work;
  try {
    Event_Run();
  } catch (const EndedByQuit&) {
    // The program quits; what the run did so far stays done.
  } catch (const std::exception& error) {
    std::cerr << "Unhandled error in a thread: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "Unhandled error in a thread\n";
  }
  running_ = false;
}
