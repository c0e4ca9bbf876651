// The scheduler: cooperative worker threads as stackful fibers on the GUI
// thread, timers, and the clock that drives both.
//
// The main fiber is the GUI thread's own stack. A worker runs only when the
// main fiber hands it a slice (from the event loop, or from a sleep or yield
// on the main fiber) and gives control back at its next yield or sleep after
// the slice has passed, or when it ends. Timers fire only from the event loop
// on the main fiber. With the real clock the event loop is Qt's, driven by a
// single-shot QTimer; with the virtual clock tests drive the same Pump() and
// move time forward themselves.
//
// A sleep on the main fiber is a pause: it runs workers and processes the
// event loop's window events (never the writer's input), while Pump, and so
// every timer, held-back command and worker's message, waits for its end.
#include "framework/scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>
#include <thread>
#include <vector>

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include "framework/dialogs.h"
#include "framework/errors.h"

#ifdef QUILLORA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace ctx = boost::context;

namespace fw {

namespace {

// Real clock: the longest stretch a worker runs before it gives way.
constexpr int64_t kSliceMs = 4;
// Virtual clock: a worker gives way at every this many yields, and each such
// slice counts as one millisecond, so that time moves on under a worker that
// only computes.
constexpr int kVirtualYieldsPerSwitch = 256;
constexpr std::size_t kStackSize = 1024 * 1024;

// Unwinds a stopped worker. Not derived from std::exception; should program
// code swallow it with catch (...), the next yield or sleep throws it again.
struct StopUnwind {};

enum class FState { Ready, Sleeping, Done };

struct Fiber {
  Thread::Impl* owner = nullptr;  // null once stopped or its Thread is gone
  std::function<void()> run;
  ctx::fiber self;  // the suspended fiber, valid while it is not running
  FState state = FState::Ready;
  int64_t wakeAt = 0;
  bool stopRequested = false;
  int yields = 0;
  void* stackBottom = nullptr;
  std::size_t stackSize = 0;
  void* fakeStack = nullptr;
};

}  // namespace

struct Thread::Impl {
  Fiber* fiber = nullptr;  // the running fiber, if any
};

namespace {

void DetachFromOwner(Fiber* f) {
  if (f->owner && f->owner->fiber == f) f->owner->fiber = nullptr;
  f->owner = nullptr;
}

struct TimerState {
  Timer* owner = nullptr;
  Timer::Mode mode = Timer::Mode::Off;
  int64_t period = 1000;
  bool enabled = true;
  int64_t due = 0;
  bool inAction = false;
  bool Active() const { return enabled && mode != Timer::Mode::Off; }
};

class Driver;

struct Sched {
  bool virtualClock = false;
  int64_t virtualNow = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

  Fiber* current = nullptr;  // the running worker, null on the main fiber
  ctx::fiber mainCtx;        // the main fiber while a worker runs
  void* mainStackBottom = nullptr;
  std::size_t mainStackSize = 0;
  void* mainFake = nullptr;

  std::vector<std::unique_ptr<Fiber>> fibers;
  std::vector<std::shared_ptr<TimerState>> timers;
  std::deque<Text> pendingMessages;
  // Commands that reached the program inside a pause, oldest first.
  std::deque<std::function<void()>> heldBack;
  // Nesting depth of pauses of the main fiber.
  int pauseDepth = 0;

  int64_t sliceStart = 0;
  int mainYields = 0;
  int64_t lastMainRound = 0;

  Driver* driver = nullptr;
  bool quitRequested = false;
  int quitCode = 0;
};

Sched& S() {
  // Never destroyed: fibers still suspended at exit are left alone.
  static Sched* s = new Sched;
  return *s;
}

// ---- ASan fiber annotations ----

inline void AsanStart(void** fakeSave, const void* bottom, std::size_t size) {
#ifdef QUILLORA_ASAN
  __sanitizer_start_switch_fiber(fakeSave, bottom, size);
#else
  (void)fakeSave, (void)bottom, (void)size;
#endif
}

inline void AsanFinish(void* fake, const void** bottomOld, std::size_t* sizeOld) {
#ifdef QUILLORA_ASAN
  __sanitizer_finish_switch_fiber(fake, bottomOld, sizeOld);
#else
  (void)fake, (void)bottomOld, (void)sizeOld;
#endif
}

// Stack allocator that tells the fiber where its stack lies.
struct RecordingStack {
  Fiber* f;
  ctx::protected_fixedsize_stack inner{kStackSize};
  ctx::stack_context allocate() {
    ctx::stack_context sc = inner.allocate();
    f->stackBottom = static_cast<char*>(sc.sp) - sc.size;
    f->stackSize = sc.size;
    return sc;
  }
  void deallocate(ctx::stack_context& sc) noexcept {
#ifdef QUILLORA_ASAN
    // A finished fiber's frames stay poisoned in ASan's shadow after the
    // stack is unmapped; a later mapping at the same address would then read
    // as poisoned memory.
    __asan_unpoison_memory_region(static_cast<char*>(sc.sp) - sc.size, sc.size);
#endif
    inner.deallocate(sc);
  }
};

void Kick();
void FinishFiber(Fiber* f);

Text Describe(const std::exception& e) {
  const char* what = e.what();
  Text t = FromUtf8(what ? what : "");
  if (t.empty()) t = U"An unexpected error occurred.";
  return t;
}

// ---- switching ----

// Worker side: give control back to the main fiber.
void SwitchToMain() {
  Sched& s = S();
  Fiber* f = s.current;
  const void* mb = s.mainStackBottom;
  AsanStart(&f->fakeStack, mb, s.mainStackSize);
  s.mainCtx = std::move(s.mainCtx).resume();
  AsanFinish(f->fakeStack, const_cast<const void**>(&s.mainStackBottom), &s.mainStackSize);
  if (f->stopRequested) throw StopUnwind{};
}

void FiberBody(Fiber* f) {
  try {
    if (!f->stopRequested && f->run) f->run();
  } catch (const StopUnwind&) {
  } catch (const std::exception& e) {
    if (!f->stopRequested) S().pendingMessages.push_back(Describe(e));
  } catch (...) {
    if (!f->stopRequested) S().pendingMessages.push_back(U"An unexpected error occurred.");
  }
  f->state = FState::Done;
}

ctx::fiber MakeFiber(Fiber* f) {
  return ctx::fiber(std::allocator_arg, RecordingStack{f}, [f](ctx::fiber&& caller) {
    Sched& s = S();
    s.mainCtx = std::move(caller);
    AsanFinish(nullptr, const_cast<const void**>(&s.mainStackBottom), &s.mainStackSize);
    FiberBody(f);
    // The fiber ends: its stack goes away after this switch.
    AsanStart(nullptr, s.mainStackBottom, s.mainStackSize);
    return std::move(s.mainCtx);
  });
}

// Main side: run worker f until it gives way or ends.
void SwitchToWorker(Fiber* f) {
  Sched& s = S();
  s.current = f;
  s.sliceStart = NowMs();
  f->yields = 0;
  AsanStart(&s.mainFake, f->stackBottom, f->stackSize);
  f->self = std::move(f->self).resume();
  AsanFinish(s.mainFake, nullptr, nullptr);
  s.current = nullptr;
  if (!f->self) FinishFiber(f);
}

bool Alive(Fiber* f) {
  for (auto& p : S().fibers)
    if (p.get() == f) return true;
  return false;
}

void FinishFiber(Fiber* f) {
  Sched& s = S();
  DetachFromOwner(f);
  auto it = std::find_if(s.fibers.begin(), s.fibers.end(), [f](auto& p) { return p.get() == f; });
  if (it != s.fibers.end()) s.fibers.erase(it);
}

void WakeSleepers() {
  const int64_t now = NowMs();
  for (auto& f : S().fibers)
    if (f->state == FState::Sleeping && f->wakeAt <= now) f->state = FState::Ready;
}

bool AnyReady() {
  for (auto& f : S().fibers)
    if (f->state == FState::Ready) return true;
  return false;
}

// Gives every ready worker one slice (main fiber only).
void RunWorkersOnce() {
  Sched& s = S();
  if (s.current) return;
  WakeSleepers();
  std::vector<Fiber*> ready;
  for (auto& f : s.fibers)
    if (f->state == FState::Ready) ready.push_back(f.get());
  for (Fiber* f : ready) {
    if (!Alive(f) || f->state != FState::Ready) continue;
    SwitchToWorker(f);
  }
}

void FlushMessages() {
  Sched& s = S();
  while (!s.pendingMessages.empty()) {
    Text m = std::move(s.pendingMessages.front());
    s.pendingMessages.pop_front();
    MsgBox(m);
  }
}

void DeliverTimers() {
  Sched& s = S();
  std::vector<std::shared_ptr<TimerState>> due;
  const int64_t now = NowMs();
  for (auto& t : s.timers)
    if (t->owner && t->Active() && !t->inAction && t->due <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->due < b->due; });
  for (auto& t : due) {
    // An earlier action may have changed or removed this timer.
    if (!t->owner || !t->Active() || t->inAction || t->due > NowMs()) continue;
    if (t->mode == Timer::Mode::Single)
      t->mode = Timer::Mode::Off;
    else
      t->due = NowMs() + std::max<int64_t>(t->period, 1);  // a late tick is delivered once
    std::function<void()> action = t->owner->Action;
    if (!action) continue;
    t->inAction = true;
    Guarded(action);
    t->inAction = false;
  }
}

// Earliest moment something falls due, or INT64_MAX.
int64_t NextEventTime() {
  int64_t next = INT64_MAX;
  for (auto& t : S().timers)
    if (t->owner && t->Active() && !t->inAction) next = std::min(next, t->due);
  for (auto& f : S().fibers)
    if (f->state == FState::Sleeping) next = std::min(next, f->wakeAt);
  return next;
}

// Commands held back by a pause, in the order they arrived. One of them may
// pause in turn; what arrives then waits for the next turn.
void RunHeldBack() {
  Sched& s = S();
  while (!s.heldBack.empty() && !s.pauseDepth && !s.current) {
    std::function<void()> command = std::move(s.heldBack.front());
    s.heldBack.pop_front();
    Guarded(command);
  }
}

// One turn of the main loop: held-back commands, timers due, then a slice for
// each ready worker, then messages left by workers. Inside a pause it does
// nothing: the pause runs the workers itself.
void Pump() {
  Sched& s = S();
  if (s.current || s.pauseDepth) return;
  RunHeldBack();
  DeliverTimers();
  RunWorkersOnce();
  FlushMessages();
}

// Whether the main loop has work at once (not waiting for a time).
bool WorkWaiting() {
  Sched& s = S();
  return AnyReady() || !s.pendingMessages.empty() || !s.heldBack.empty();
}

// ---- the real clock's driver in Qt's event loop ----

class Driver : public QObject {
 public:
  Driver() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      Pump();
      Reschedule();
    });
  }
  void Soon() {
    if (!timer_.isActive() || timer_.remainingTime() > 0) timer_.start(0);
  }
  void Reschedule() {
    if (S().pauseDepth) {
      // The pause's end kicks the driver again.
      timer_.stop();
      return;
    }
    if (WorkWaiting()) {
      timer_.start(0);
      return;
    }
    const int64_t next = NextEventTime();
    if (next == INT64_MAX) {
      timer_.stop();
      return;
    }
    const int64_t wait = std::clamp<int64_t>(next - NowMs(), 0, INT_MAX);
    timer_.start(static_cast<int>(wait));
  }

 private:
  QTimer timer_;
};

void Kick() {
  Sched& s = S();
  if (s.virtualClock || !QCoreApplication::instance()) return;
  if (!s.driver) s.driver = new Driver;  // lives as long as the process
  s.driver->Soon();
}

void MainYield() {
  Sched& s = S();
  if (s.virtualClock) {
    if (++s.mainYields < kVirtualYieldsPerSwitch) return;
    s.mainYields = 0;
  } else {
    if (NowMs() - s.lastMainRound < kSliceMs) return;
  }
  RunWorkersOnce();
  s.lastMainRound = NowMs();
}

bool IsUserInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The writer's input that the window system delivers waits in Qt's event
// loop during a pause (see ProcessWindowEvents). Input that reaches a widget
// all the same (posted to it) is kept here and posted again after the pause.
class InputHold : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!InMainPause() || !IsUserInput(e->type())) return false;
    held_.push_back(Held{QPointer<QObject>(receiver), std::unique_ptr<QEvent>(e->clone())});
    return true;
  }
  void Release() {
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (Held& h : held)
      if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
  }

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Held> held_;
};

// A pause of the main fiber, for as long as the object lives.
class MainPause {
 public:
  MainPause() {
    if (S().pauseDepth++ > 0) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&Hold());
  }
  ~MainPause() {
    if (--S().pauseDepth > 0) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(&Hold());
    Hold().Release();
    // The main loop takes up what waited: ticks due, held-back commands.
    Kick();
  }
  MainPause(const MainPause&) = delete;
  MainPause& operator=(const MainPause&) = delete;

 private:
  static InputHold& Hold() {
    static auto* hold = new InputHold;  // lives as long as the process
    return *hold;
  }
};

// The event loop's window events that are waiting: paints, exposes, layout.
// The writer's input stays queued in the event loop.
void ProcessWindowEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Real clock: waits ms, processing window events as they come.
void WaitProcessingWindowEvents(int64_t ms) {
  ms = std::clamp<int64_t>(ms, 0, INT_MAX);
  if (QCoreApplication::instance()) {
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    wake.start(static_cast<int>(ms));
    // A loop that cannot run (the application is quitting) returns at once.
    if (loop.exec(QEventLoop::ExcludeUserInputEvents) == 0) return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void MainSleep(int64_t ms) {
  Sched& s = S();
  MainPause pause;
  const int64_t end = NowMs() + std::max<int64_t>(ms, 0);
  for (;;) {
    RunWorkersOnce();
    ProcessWindowEvents();
    const int64_t now = NowMs();
    if (now >= end) break;
    if (AnyReady()) continue;
    int64_t next = end;
    for (auto& f : s.fibers)
      if (f->state == FState::Sleeping) next = std::min(next, f->wakeAt);
    if (s.virtualClock)
      s.virtualNow = std::max(now, next);
    else
      WaitProcessingWindowEvents(next - now);
  }
}

}  // namespace

// ---- Thread ----

Thread::Thread() : impl_(new Impl) {}

Thread::~Thread() {
  if (!impl_->fiber) return;
  Fiber* f = impl_->fiber;
  if (S().current == f) {
    // Destroyed by its own code: the fiber goes on without its Thread.
    DetachFromOwner(f);
    f->stopRequested = true;
    return;
  }
  try {
    Stop();
  } catch (...) {
  }
}

void Thread::Start() {
  if (impl_->fiber) throw ThreadAlreadyRunningException();
  Sched& s = S();
  auto f = std::make_unique<Fiber>();
  f->owner = impl_.get();
  f->run = Run;
  f->self = MakeFiber(f.get());
  f->state = FState::Ready;
  impl_->fiber = f.get();
  s.fibers.push_back(std::move(f));
  Kick();
}

void Thread::Stop() {
  Fiber* f = impl_->fiber;
  if (!f) return;
  Sched& s = S();
  f->stopRequested = true;
  if (s.current == f) throw StopUnwind{};  // a thread stopping itself ends here
  DetachFromOwner(f);                      // can be started again at once
  f->state = FState::Ready;
  if (!s.current) {
    // Unwind it now: its destructors run before Stop returns.
    SwitchToWorker(f);
  } else {
    // Asked by another worker: unwound at the scheduler's next turn.
    Kick();
  }
}

bool Thread::IsRunning() const { return impl_->fiber != nullptr; }

// ---- Timer ----

struct Timer::Impl {
  std::shared_ptr<TimerState> st;
};

Timer::Timer() : impl_(new Impl) {
  impl_->st = std::make_shared<TimerState>();
  impl_->st->owner = this;
  S().timers.push_back(impl_->st);
}

Timer::~Timer() {
  impl_->st->owner = nullptr;
  auto& v = S().timers;
  v.erase(std::remove(v.begin(), v.end(), impl_->st), v.end());
}

void Timer::SetMode(Mode m) {
  impl_->st->mode = m;
  impl_->st->due = NowMs() + std::max<int64_t>(impl_->st->period, 0);
  if (impl_->st->Active()) Kick();
}
Timer::Mode Timer::GetMode() const { return impl_->st->mode; }
void Timer::SetPeriod(int64_t ms) { impl_->st->period = ms; }
int64_t Timer::Period() const { return impl_->st->period; }
void Timer::SetEnabled(bool on) {
  impl_->st->enabled = on;
  if (on && impl_->st->mode != Mode::Off) {
    impl_->st->due = NowMs() + std::max<int64_t>(impl_->st->period, 0);
    Kick();
  }
}
bool Timer::Enabled() const { return impl_->st->enabled; }

// ---- free functions ----

void Yield() {
  Sched& s = S();
  Fiber* f = s.current;
  if (!f) {
    MainYield();
    return;
  }
  if (f->stopRequested) throw StopUnwind{};
  if (s.virtualClock) {
    if (++f->yields < kVirtualYieldsPerSwitch) return;
    s.virtualNow += 1;
  } else {
    if ((++f->yields & 7) != 0) return;
    if (NowMs() - s.sliceStart < kSliceMs) return;
  }
  f->state = FState::Ready;
  SwitchToMain();
}

void Sleep(int64_t ms) {
  Sched& s = S();
  Fiber* f = s.current;
  if (!f) {
    MainSleep(ms);
    return;
  }
  if (f->stopRequested) throw StopUnwind{};
  if (ms <= 0) {
    f->state = FState::Ready;
  } else {
    f->state = FState::Sleeping;
    f->wakeAt = NowMs() + ms;
  }
  SwitchToMain();
}

bool OnWorker() { return S().current != nullptr; }

bool InMainPause() { return S().pauseDepth > 0 && !S().current; }

int64_t NowMs() {
  Sched& s = S();
  if (s.virtualClock) return s.virtualNow;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.start)
      .count();
}

void StopAll() {
  Sched& s = S();
  for (auto& t : s.timers) t->enabled = false;
  std::vector<Fiber*> all;
  for (auto& f : s.fibers) all.push_back(f.get());
  for (Fiber* f : all) {
    if (!Alive(f) || f == s.current) continue;
    f->stopRequested = true;
    DetachFromOwner(f);
    f->state = FState::Ready;
    if (!s.current) SwitchToWorker(f);
  }
  if (s.current) {
    s.current->stopRequested = true;
    throw StopUnwind{};
  }
}

void ReportException(const std::exception& e) { MsgBox(Describe(e)); }
void ReportUnknownException() { MsgBox(U"An unexpected error occurred."); }

void Guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const StopUnwind&) {
    if (OnWorker()) throw;  // a stopped worker keeps unwinding
  } catch (const std::exception& e) {
    ReportException(e);
  } catch (...) {
    ReportUnknownException();
  }
}

void Quit(int exitCode) {
  Sched& s = S();
  s.quitRequested = true;
  s.quitCode = exitCode;
  StopAll();
  if (!s.virtualClock && QCoreApplication::instance()) QCoreApplication::exit(exitCode);
}

namespace detail {
void QueueMessageForMainLoop(const Text& message) {
  S().pendingMessages.push_back(message);
  Kick();
}

void HoldBack(std::function<void()> command) {
  S().heldBack.push_back(std::move(command));
  Kick();
}
}  // namespace detail

namespace testing {

void UseVirtualClock() {
  Sched& s = S();
  s.virtualClock = true;
  s.virtualNow = 0;
  UseTestDialogs();
}

bool UsingVirtualClock() { return S().virtualClock; }

bool RunUntil(const std::function<bool()>& cond, int64_t maxMs) {
  Sched& s = S();
  const int64_t end = NowMs() + std::max<int64_t>(maxMs, 0);
  for (;;) {
    if (cond()) return true;
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    Pump();
    if (cond()) return true;
    if (WorkWaiting()) {
      if (NowMs() >= end) return cond();
      continue;
    }
    const int64_t next = NextEventTime();
    if (next == INT64_MAX) return cond();
    const int64_t now = NowMs();
    if (next > end) {
      if (s.virtualClock) s.virtualNow = std::max(now, end);
      return cond();
    }
    if (s.virtualClock)
      s.virtualNow = std::max(now, next);
    else if (next > now)
      std::this_thread::sleep_for(std::chrono::milliseconds(next - now));
  }
}

void RunUntilIdle(int64_t maxMs) {
  RunUntil(
      [] {
        Sched& s = S();
        if (!s.fibers.empty() || !s.pendingMessages.empty() || !s.heldBack.empty()) return false;
        for (auto& t : s.timers)
          if (t->owner && t->Active()) return false;
        return true;
      },
      maxMs);
}

void Advance(int64_t ms) {
  Sched& s = S();
  const int64_t target = NowMs() + std::max<int64_t>(ms, 0);
  RunUntil([] { return false; }, ms);
  if (s.virtualClock && s.virtualNow < target) s.virtualNow = target;
}

int RunningThreadCount() {
  int n = 0;
  for (auto& f : S().fibers)
    if (f->owner) ++n;
  return n;
}

bool QuitRequested() { return S().quitRequested; }
int QuitExitCode() { return S().quitCode; }
void ClearQuitRequest() {
  S().quitRequested = false;
  S().quitCode = 0;
}

}  // namespace testing

}  // namespace fw
