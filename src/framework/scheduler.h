// Cooperative threads and timers on the GUI thread.
//
// A worker thread is a fiber: it gives way only where program code yields,
// sleeps or ends. Timers fire only on the main fiber, between those points.
// One scheduler drives everything through a pluggable clock: real time in the
// application, virtual time in tests.
//
// A pause of the main thread (Sleep on the main fiber, as a single check
// takes before its analyzer) keeps the windows alive and runs nothing of the
// program's own:
// - ready workers run, and the windows keep repainting: paint, expose and
//   layout events are processed, so a closed menu disappears and what the
//   command has just shown (status line, page) is drawn;
// - no timer ticks, no writer input is delivered and no command runs until
//   the pause ends. The writer's input waits in the event loop (input posted
//   straight to a widget is kept and posted again) and is handled after the
//   pause; a menu command or button click that still reaches the program
//   inside the pause is held back and run from the main loop after it; a
//   message box asked for meanwhile is shown after it as well.
// Both clocks follow the same rule; the virtual one does not wait.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace fw {

// Give way to the main loop and the other workers. Cheap: it only switches
// when a time slice has passed or the main loop has work waiting.
void Yield();
// Pause the calling thread. On a worker only that worker waits; on the main
// fiber it is a pause as described at the top of this header. A yield on the
// main fiber lets ready workers run and nothing else.
void Sleep(int64_t ms);
// Whether the caller runs on a worker fiber.
bool OnWorker();
// Whether the caller runs on the main fiber inside a pause: whatever reaches
// it then comes from the event loop, not from program code.
bool InMainPause();
// Current time of the scheduler's clock, in milliseconds.
int64_t NowMs();

class Thread {
 public:
  Thread();
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // The thread's body.
  std::function<void()> Run;

  // Runs Run from its beginning and returns at once. Raises
  // ThreadAlreadyRunningException when the thread is running.
  void Start();
  // Ends a running thread at its current yield or sleep point; does nothing
  // when it is not running. The thread can be started again at once.
  void Stop();
  bool IsRunning() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

class Timer {
 public:
  enum class Mode { Off = 0, Single = 1, Multiple = 2 };

  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> Action;

  // Setting a mode restarts the countdown. Single fires once one period
  // after it was set and then turns itself off; Multiple fires every period.
  void SetMode(Mode m);
  Mode GetMode() const;
  void SetPeriod(int64_t ms);
  int64_t Period() const;
  // Enabling a timer whose mode is not Off restarts its countdown.
  void SetEnabled(bool on);
  bool Enabled() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Stops every thread and timer (used when the main window closes).
void StopAll();

// Shows an exception that reached an event boundary to the writer in a
// message box (on the main fiber; from a worker it is shown by the main loop
// as soon as it runs again).
void ReportException(const std::exception& e);
void ReportUnknownException();
// Runs fn as an event boundary: any exception that leaves it is reported
// with ReportException and goes no further.
void Guarded(const std::function<void()>& fn);

// Quits the application: stops every thread and timer, then ends the event
// loop with the given exit code.
void Quit(int exitCode = 0);

namespace detail {
// Keeps a command that reached the program inside a pause (InMainPause) for
// the main loop: it runs, as an event boundary, once the pause is over and
// the main loop turns again.
void HoldBack(std::function<void()> command);
}  // namespace detail

namespace testing {
// Switch the scheduler to the virtual clock (tests). Must be called before
// any thread or timer is used. It also routes message boxes, the open-file
// dialog, pop-up menus, the clipboard and the screen size through the test
// seams of dialogs.h, so that nothing waits for a writer.
void UseVirtualClock();
bool UsingVirtualClock();
// Run threads and timers in virtual time until cond() holds or maxMs of
// virtual time have passed. Returns cond().
bool RunUntil(const std::function<bool()>& cond, int64_t maxMs = 600000);
// Run until no thread is running and no timer is pending, or maxMs passed.
void RunUntilIdle(int64_t maxMs = 600000);
// Advance virtual time by ms, delivering what falls due.
void Advance(int64_t ms);
// Number of threads that are running (started and not yet ended).
int RunningThreadCount();
// Whether the last Quit asked the event loop to end, and with which code.
bool QuitRequested();
int QuitExitCode();
void ClearQuitRequest();
}  // namespace testing

}  // namespace fw
