#include "framework/Yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include "framework/Application.h"

namespace {

std::chrono::milliseconds timeSlice = kTimeSlice;
// Since the turn was last handed on; invalid before the first time.
QElapsedTimer sinceLastTurn;
// How many yields are handing the turn on at this moment, one inside another's events.
int turnsBeingHandedOn = 0;
// The innermost work a quit ends; null while none runs.
const EndsAtQuit* innermostWork = nullptr;

int CurrentLoopLevel() { return QThread::currentThread()->loopLevel(); }

bool QuitAsked() {
  const Application* application = Application::Instance();
  return application != nullptr && application->QuitRequested();
}

void HandTheTurnOn() {
  ++turnsBeingHandedOn;
  const auto handedOn = qScopeGuard([] { --turnsBeingHandedOn; });
  QCoreApplication::processEvents();
}

}  // namespace

EndsAtQuit::EndsAtQuit()
    : outer_(innermostWork), loopLevel_(CurrentLoopLevel()), turnsBeingHandedOn_(turnsBeingHandedOn) {
  innermostWork = this;
}

EndsAtQuit::~EndsAtQuit() { innermostWork = outer_; }

bool EndsAtQuit::OwnsYieldMadeNow() const {
  return loopLevel_ == CurrentLoopLevel() && turnsBeingHandedOn_ == turnsBeingHandedOn;
}

void Yield() {
  // Only where an event loop runs: outside one there is nothing to hand the turn to.
  if (QCoreApplication::instance() == nullptr) return;
  if (CurrentLoopLevel() == 0) return;
  // A loop that yields after every small step hands the turn on once its slice is used up, not
  // at every step: handling the events costs more than most steps.
  if (!sinceLastTurn.isValid() || sinceLastTurn.elapsed() >= timeSlice.count()) {
    HandTheTurnOn();
    sinceLastTurn.start();
  }
  EndWorkIfQuitAsked();
}

void EndWorkIfQuitAsked() {
  if (innermostWork != nullptr && innermostWork->OwnsYieldMadeNow() && QuitAsked()) throw EndedByQuit();
}

std::chrono::milliseconds SetTimeSliceForTesting(std::chrono::milliseconds slice) {
  const std::chrono::milliseconds previous = timeSlice;
  timeSlice = slice;
  return previous;
}

void RestartTimeSliceForTesting() { sinceLastTurn.invalidate(); }
