// Placeholder scheduler: yields and sleeps do nothing until the fiber
// scheduler lands. Keeps the rest of the program linking.
#include "framework/scheduler.h"

namespace fw {
void Yield() {}
void Sleep(int64_t) {}
bool OnWorker() { return false; }
int64_t NowMs() { return 0; }
struct Thread::Impl { bool running = false; };
Thread::Thread() : impl_(new Impl) {}
Thread::~Thread() = default;
void Thread::Start() { if (Run) Run(); }
void Thread::Stop() {}
bool Thread::IsRunning() const { return false; }
struct Timer::Impl { Mode mode = Mode::Off; int64_t period = 1000; bool enabled = true; };
Timer::Timer() : impl_(new Impl) {}
Timer::~Timer() = default;
void Timer::SetMode(Mode m) { impl_->mode = m; }
Timer::Mode Timer::GetMode() const { return impl_->mode; }
void Timer::SetPeriod(int64_t ms) { impl_->period = ms; }
int64_t Timer::Period() const { return impl_->period; }
void Timer::SetEnabled(bool on) { impl_->enabled = on; }
bool Timer::Enabled() const { return impl_->enabled; }
void StopAll() {}
void ReportException(const std::exception&) {}
void ReportUnknownException() {}
namespace testing {
void UseVirtualClock() {}
bool RunUntil(const std::function<bool()>& cond, int64_t) { return cond(); }
void RunUntilIdle(int64_t) {}
void Advance(int64_t) {}
}  // namespace testing
}  // namespace fw
