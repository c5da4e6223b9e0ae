#pragma once

#include <chrono>

// How long code runs between two turns of the event loop at most, as a cooperative scheduler's
// time slice: short enough that the windows keep redrawing and timers keep firing on time.
inline constexpr std::chrono::milliseconds kTimeSlice{10};

// Lets the framework handle pending events (redraws, timers, the desktop's requests) where an
// event loop runs; does nothing elsewhere. The program's threads are cooperative and switch only
// here: once a thread has run for its time slice since the last switch, not at every call. The
// first yield of the program always hands the turn on. Inside work that a quit ends (EndsAtQuit),
// it throws EndedByQuit once the program has been asked to quit.
void Yield();

// Throws EndedByQuit once the program has been asked to quit, where the caller is the code of work
// a quit ends (see EndsAtQuit) and not an event handled inside it: as a yield does, for a wait of
// the work's own that a quit cut short (a modal loop it ran, which the quit ended).
void EndWorkIfQuitAsked();

// What a yield throws to end the work it belongs to once the program has been asked to quit. It is
// no failure, so it is no std::exception: a catch-all inside such work passes it on
// (`catch (const EndedByQuit&) { throw; }`) and reports nothing.
struct EndedByQuit {};

// Marks work that a quit ends, for as long as it lives: an install, a removal, a cooperative
// thread's run. Nothing waits for such work when the person quits: its next yield of its own
// throws EndedByQuit, which unwinds it to where it began (where the EndsAtQuit stands, which
// catches it); what it wrote or deleted until then stays. A yield of an event handled while the
// work hands the turn on (a timer's scan, a window's Close during the quit), or of a modal loop
// the work runs (a message box), is not the work's own and never throws: nothing may unwind
// through the event loop. Work inside work: the innermost is the one a yield belongs to.
class EndsAtQuit {
 public:
  EndsAtQuit();
  ~EndsAtQuit();
  EndsAtQuit(const EndsAtQuit&) = delete;
  EndsAtQuit& operator=(const EndsAtQuit&) = delete;

  // True when a yield made now belongs to this work: made at the same depth of event loops and of
  // turns being handed on as the work began.
  bool OwnsYieldMadeNow() const;

 private:
  const EndsAtQuit* outer_;
  int loopLevel_;
  int turnsBeingHandedOn_;
};

// Test seam: sets the time slice (zero: every yield hands the turn on) and returns the one it
// replaces.
std::chrono::milliseconds SetTimeSliceForTesting(std::chrono::milliseconds slice);
// Test seam: forgets when the turn was last handed on, so that the next yield hands it on, as
// the program's first one does.
void RestartTimeSliceForTesting();
