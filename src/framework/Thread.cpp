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
  // The run starts from a timer of its own rather than from a queued call. A queued call is
  // delivered among the events posted to the program's objects, and while it runs the event loop
  // takes no further look at the events posted before it (a window's pending redraw, which later
  // redraws join) until something new is posted: the run's yields would leave them waiting. The
  // timer holds the thread, so it lives until its run has ended even when nobody else keeps it.
  auto* start = new QTimer(application);
  start->setSingleShot(true);
  QObject::connect(start, &QTimer::timeout, start, [start, self = shared_from_this()]() mutable {
    self->RunOnce();
    self.reset();
    start->deleteLater();
  });
  start->start(0);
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
