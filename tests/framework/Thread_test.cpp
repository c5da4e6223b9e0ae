#include "framework/Thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>
#include <ostream>

#include "framework/Application.h"
#include "framework/Yield.h"
#include "support/ScopedTimeSlice.h"
#include "support/TestSupport.h"

namespace {

class RecordingThread : public Thread {
 public:
  explicit RecordingThread(std::function<void()> body) : body_(std::move(body)) {}

 protected:
  void Event_Run() override { body_(); }

 private:
  std::function<void()> body_;
};

// Runs the event loop until quit(), at most half a minute.
void RunEventLoopBriefly(QEventLoop& loop) {
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(ThreadTest, RunStartsOnTheNextTurnOfTheEventLoop) {
  QEventLoop loop;
  bool ran = false;
  auto thread = std::make_shared<RecordingThread>([&] {
    ran = true;
    loop.quit();
  });

  thread->Run();
  EXPECT_FALSE(ran);  // not inside Run
  EXPECT_TRUE(thread->IsRunning());
  RunEventLoopBriefly(loop);

  EXPECT_TRUE(ran);
  EXPECT_FALSE(thread->IsRunning());
}

TEST(ThreadTest, ThreadKeepsItselfAliveUntilItsRunEnds) {
  QEventLoop loop;
  bool ran = false;
  std::weak_ptr<Thread> watcher;
  {
    auto thread = std::make_shared<RecordingThread>([&] {
      ran = true;
      loop.quit();
    });
    watcher = thread;
    thread->Run();
  }
  EXPECT_FALSE(watcher.expired());
  RunEventLoopBriefly(loop);
  QCoreApplication::processEvents();  // let the finished run let go

  EXPECT_TRUE(ran);
  EXPECT_TRUE(watcher.expired());
}

TEST(ThreadTest, YieldInsideARunLetsOtherEventsThrough) {
  const ScopedTimeSlice everyYield(std::chrono::milliseconds(0));
  QEventLoop loop;
  int timerTicks = 0;
  int ticksSeenByTheRun = -1;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++timerTicks; });
  timer.start(0);
  auto thread = std::make_shared<RecordingThread>([&] {
    int before = timerTicks;
    for (int i = 0; i < 50; ++i) Yield();
    ticksSeenByTheRun = timerTicks - before;
    loop.quit();
  });

  thread->Run();
  RunEventLoopBriefly(loop);

  EXPECT_GT(ticksSeenByTheRun, 0);
}

// Counts the events of the test's own type it receives.
class PostedEventCounter : public QObject {
 public:
  int received = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++received;
    return true;
  }
};

// An event posted before the run started and waiting behind its start (as a window's redraw asked
// for just before an install hands its element notes to the worker, which the redraws that follow
// join) reaches its object while the run yields, not only once the run has ended.
TEST(ThreadTest, AnEventWaitingWhenTheRunStartsDoesNotWaitForItsEnd) {
  const ScopedTimeSlice everyYield(std::chrono::milliseconds(0));
  QEventLoop loop;
  PostedEventCounter waiting;
  bool receivedDuringTheRun = false;
  auto thread = std::make_shared<RecordingThread>([&] {
    for (int i = 0; i < 50 && waiting.received == 0; ++i) Yield();
    receivedDuringTheRun = waiting.received > 0;
    loop.quit();
  });

  thread->Run();
  QCoreApplication::postEvent(&waiting, new QEvent(QEvent::User), Qt::LowEventPriority);
  RunEventLoopBriefly(loop);

  EXPECT_TRUE(receivedDuringTheRun) << "the event waited for the run's end";
  EXPECT_EQ(waiting.received, 1);
}

// Handling the events at every yield would cost a loop of small steps more than its steps; never
// handling them again would freeze the windows. A slice far longer than the burst takes, however
// slow the machine, keeps the burst inside one slice; then a short one must end.
TEST(ThreadTest, YieldHandsTheTurnOnOncePerTimeSlice) {
  const ScopedTimeSlice longSlice(std::chrono::hours(1));
  QEventLoop loop;
  int timerTicks = 0;
  int ticksInABurst = -1;
  bool turnCameAgain = false;
  qint64 msUntilTheTurnCameAgain = -1;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++timerTicks; });
  timer.start(0);
  auto thread = std::make_shared<RecordingThread>([&] {
    QElapsedTimer sinceTheSliceBegan;
    sinceTheSliceBegan.start();
    const int before = timerTicks;
    for (int i = 0; i < 1000; ++i) Yield();  // the first one begins the slice
    ticksInABurst = timerTicks - before;
    SetTimeSliceForTesting(std::chrono::milliseconds(20));
    while (timerTicks - before <= ticksInABurst && sinceTheSliceBegan.elapsed() < 10000) Yield();
    turnCameAgain = timerTicks - before > ticksInABurst;
    msUntilTheTurnCameAgain = sinceTheSliceBegan.elapsed();
    loop.quit();
  });

  thread->Run();
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();

  EXPECT_LE(ticksInABurst, 1);
  EXPECT_TRUE(turnCameAgain);
  EXPECT_GE(msUntilTheTurnCameAgain, 20);
}

// Where the quit comes from while a run yields: an event handled while the run hands the turn on,
// or one handled in a modal loop of the run's own (as a message box runs one). Either handler
// yields too, after the quit was asked.
struct QuitCase {
  const char* where;
  bool inAModalLoop;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.where; }

class QuitDuringARunTest : public ::testing::TestWithParam<QuitCase> {};

// A quit does not wait for a running thread: the run ends at its next yield of its own, before its
// end, and the program stops. The handler's own yield does not end anything, as nothing may unwind
// through the event loop, and neither does a yield inside the run's modal loop.
TEST_P(QuitDuringARunTest, EndsTheRunAtItsNextYieldOfItsOwn) {
  const QuitCase& c = GetParam();
  const ScopedTimeSlice everyYield(std::chrono::milliseconds(0));
  Application application;
  bool handlersYieldEnded = false;
  const auto askToQuit = [&] {
    application.Quit(3);
    try {
      Yield();
    } catch (const EndedByQuit&) {
      handlersYieldEnded = true;
    }
  };
  int yieldsReturnedAfterTheQuit = 0;
  bool ranToItsEnd = false;
  auto thread = std::make_shared<RecordingThread>([&] {
    if (c.inAModalLoop) {
      QEventLoop modal;
      QTimer::singleShot(0, &modal, [&] {
        askToQuit();
        modal.quit();
      });
      modal.exec();
    } else {
      QTimer::singleShot(0, askToQuit);
    }
    for (int i = 0; i < 100; ++i) {
      Yield();
      if (application.QuitRequested()) ++yieldsReturnedAfterTheQuit;
    }
    ranToItsEnd = true;
  });

  thread->Run();
  const QObject limit;
  QTimer::singleShot(30000, &limit, [] { QCoreApplication::exit(-1); });
  EXPECT_EQ(application.Run(), 3) << "the program did not stop";

  EXPECT_TRUE(application.QuitRequested());
  EXPECT_FALSE(handlersYieldEnded) << "a yield of an event handler threw";
  EXPECT_FALSE(ranToItsEnd);
  EXPECT_EQ(yieldsReturnedAfterTheQuit, 0);
  EXPECT_FALSE(thread->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Places, QuitDuringARunTest,
                         ::testing::Values(QuitCase{"an event handled while the run yields", false},
                                           QuitCase{"an event of a modal loop the run runs", true}),
                         [](const auto& info) { return TestNameOf(info.param.where); });

TEST(YieldTest, DoesNothingWhereNoEventLoopRuns) {
  bool delivered = false;
  QTimer::singleShot(0, [&] { delivered = true; });
  Yield();
  EXPECT_FALSE(delivered);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered);
}

}  // namespace
