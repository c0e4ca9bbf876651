// Cooperative threads and timers on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {

using fw::Thread;
using fw::Timer;
using fw::testing::Advance;
using fw::testing::RunUntil;
using fw::testing::RunUntilIdle;

// Each test starts with no messages and with the loop drained. Teardown stops every thread and
// timer before draining again, so a worker left sleeping or a repeating timer left on cannot run
// into the next test.
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::testing::ClearMessages();
    RunUntilIdle();
  }
  void TearDown() override {
    // The stop comes before the drain, so the drain takes up only what the stop left behind.
    fw::StopAll();
    RunUntilIdle();
    fw::testing::ClearMessages();
  }
  // A log of what happened, with the virtual time of each entry.
  std::vector<std::string> log;
  // The time is the clock's absolute value, which the fixture never resets. Tests that check times
  // therefore take a t0 at their start and compare against it.
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(fw::NowMs())); }
};

// Start only schedules the body; it runs on a later turn of the loop. Only the "run@" prefix is
// checked, since the absolute time varies from test to test.
TEST_F(SchedulerTest, StartReturnsAtOnceAndRunsTheBodyFromTheLoop) {
  Thread t;
  t.Run = [&] { Note("run"); };
  t.Start();
  EXPECT_TRUE(t.IsRunning());
  EXPECT_TRUE(log.empty());  // nothing ran inside Start
  RunUntilIdle();
  EXPECT_FALSE(t.IsRunning());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 4), "run@");
}

TEST_F(SchedulerTest, SleepingWorkerLetsTimersTickAndOtherWorkersRun) {
  const int64_t t0 = fw::NowMs();
  Thread a, b;
  Timer tick;
  tick.SetPeriod(1000);
  tick.Action = [&] { Note("tick"); };
  a.Run = [&] {
    for (int i = 0; i < 3; ++i) {
      fw::Sleep(1300);
      Note("a");
    }
  };
  b.Run = [&] {
    // b yields 2000 times without ever sleeping, so it finishes within the first period. That puts
    // its entry first in the log, before the tick at 1000.
    for (int i = 0; i < 2000; ++i) fw::Yield();
    Note("b");
  };
  tick.SetMode(Timer::Mode::Multiple);
  a.Start();
  b.Start();
  // The repeating timer is still on when both workers end, so the run is bounded by the workers'
  // state rather than by the loop falling idle.
  RunUntil([&] { return !a.IsRunning() && !b.IsRunning(); });
  tick.SetMode(Timer::Mode::Off);
  // Worked out by hand: a wakes at 1300, 2600, 3900; the timer ticks at 1000,
  // 2000, 3000; b's yields take a few milliseconds at most.
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[0].substr(0, 2), "b@");
  EXPECT_LT(std::stoll(log[0].substr(2)) - t0, 1000);
  // Turns an offset into the absolute time written in the log; for example, at(1300) gives t0 +
  // 1300.
  auto at = [&](int64_t ms) { return std::to_string(t0 + ms); };
  std::vector<std::string> want = {"tick@" + at(1000), "a@" + at(1300), "tick@" + at(2000),
                                   "a@" + at(2600),    "tick@" + at(3000), "a@" + at(3900)};
  // b's entry is left out of the comparison, since only an upper bound is known for its time.
  EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), want);
}

TEST_F(SchedulerTest, YieldingWorkersTakeTurns) {
  Thread a, b;
  std::string order;
  // Each worker writes its letter once per round and then yields many times, so the two are
  // expected to interleave. The checks below rule out one worker finishing all three rounds before
  // the other starts, without pinning the exact order.
  auto body = [&](char c) {
    for (int round = 0; round < 3; ++round) {
      order += c;
      for (int i = 0; i < 1000; ++i) fw::Yield();  // several switches per round
    }
  };
  a.Run = [&] { body('a'); };
  b.Run = [&] { body('b'); };
  a.Start();
  b.Start();
  RunUntilIdle();
  // Both made progress before either finished.
  EXPECT_EQ(order.size(), 6u);
  EXPECT_NE(order, "aaabbb");
  EXPECT_NE(order, "bbbaaa");
}

TEST_F(SchedulerTest, StartOnARunningThreadRaises) {
  Thread t;
  t.Run = [] { fw::Sleep(5000); };
  t.Start();
  EXPECT_THROW(t.Start(), fw::ThreadAlreadyRunningException);
  // Turns the loop with a predicate that is never met, bounded by the second argument, so the
  // thread is still in its 5000 ms sleep when Start is tried again.
  RunUntil([] { return false; }, 100);
  EXPECT_TRUE(t.IsRunning());
  EXPECT_THROW(t.Start(), fw::ThreadAlreadyRunningException);
  RunUntilIdle();
  EXPECT_FALSE(t.IsRunning());
  EXPECT_NO_THROW(t.Start());  // ended threads start again
  RunUntilIdle();
}

// Writes "unwound" when destroyed, showing that a stopped thread's stack was unwound rather than
// abandoned.
struct Tracker {
  std::vector<std::string>* log;
  ~Tracker() { log->push_back("unwound"); }
};

TEST_F(SchedulerTest, StopEndsAThreadAtItsSleepAndItRestartsAtOnce) {
  Thread t;
  int starts = 0;
  t.Run = [&] {
    ++starts;
    Tracker tr{&log};
    fw::Sleep(1300);
    log.push_back("after sleep");  // never reached once stopped
  };
  t.Start();
  Advance(100);
  ASSERT_TRUE(t.IsRunning());
  t.Stop();
  EXPECT_FALSE(t.IsRunning());
  EXPECT_EQ(log, std::vector<std::string>{"unwound"});  // destructors ran inside Stop
  t.Start();  // at once, no error
  EXPECT_TRUE(t.IsRunning());
  RunUntilIdle();
  EXPECT_EQ(starts, 2);
  // The second run sleeps to its end and then leaves normally. That adds "after sleep" and then a
  // second "unwound" from the Tracker going out of scope.
  EXPECT_EQ(log, (std::vector<std::string>{"unwound", "after sleep", "unwound"}));
  EXPECT_TRUE(fw::testing::Messages().empty());  // a stop is no error
}

TEST_F(SchedulerTest, StopAtAYieldAndOnAThreadNotRunning) {
  Thread t;
  t.Stop();  // not running: nothing happens
  int64_t loops = 0;
  t.Run = [&] {
    for (;;) {
      ++loops;
      fw::Yield();
    }
  };
  t.Start();
  RunUntil([&] { return loops > 5000; });
  t.Stop();
  EXPECT_FALSE(t.IsRunning());
  const int64_t seen = loops;
  RunUntilIdle();
  // The count does not grow after Stop, so the stop took effect at the thread's Yield and nothing
  // of the loop ran afterwards.
  EXPECT_EQ(loops, seen);
}

TEST_F(SchedulerTest, StopBeforeTheFirstTurnRunsNothing) {
  Thread t;
  bool ran = false;
  t.Run = [&] { ran = true; };
  t.Start();
  // A stop between Start and the thread's first turn cancels the pending run.
  t.Stop();
  RunUntilIdle();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(t.IsRunning());
}

TEST_F(SchedulerTest, ProgramCodeCannotSwallowAStop) {
  Thread t;
  int caught = 0;
  bool finished = false;
  t.Run = [&] {
    for (int i = 0; i < 3; ++i) {
      try {
        fw::Sleep(1000);
      } catch (...) {
        ++caught;  // swallowed: the next sleep throws again
      }
    }
    finished = true;
  };
  t.Start();
  Advance(10);
  t.Stop();
  EXPECT_FALSE(t.IsRunning());
  // Each of the three sleeps throws the stop again, and each throw is caught. The loop ends, and
  // finished is set, all inside the Stop call.
  EXPECT_EQ(caught, 3);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(fw::testing::Messages().empty());
}

TEST_F(SchedulerTest, AThreadCanStopItself) {
  Thread t;
  bool after = false;
  t.Run = [&] {
    // Stop called from inside the body does not return to the body, so the line after it never
    // runs.
    t.Stop();
    after = true;
  };
  t.Start();
  RunUntilIdle();
  EXPECT_FALSE(after);
  EXPECT_FALSE(t.IsRunning());
  EXPECT_TRUE(fw::testing::Messages().empty());
}

TEST_F(SchedulerTest, AWorkerCanStopAnotherWorker) {
  Thread victim, killer;
  bool victimDone = false;
  victim.Run = [&] {
    Tracker tr{&log};
    fw::Sleep(10000);
    victimDone = true;
  };
  killer.Run = [&] {
    fw::Sleep(100);
    victim.Stop();
    log.push_back(victim.IsRunning() ? "still running" : "stopped");
  };
  victim.Start();
  killer.Start();
  RunUntilIdle();
  EXPECT_FALSE(victimDone);
  // Stopped from another worker, the victim unwinds only after the killer has logged its result,
  // unlike a stop from the main fiber. Yet IsRunning already reads false right after Stop returns.
  EXPECT_EQ(log, (std::vector<std::string>{"stopped", "unwound"}));
}

// The countdown rules of a timer, as a table of scripted steps.
struct TimerCase {
  const char* name;
  std::function<void(Timer&)> setup;         // at time 0
  // May be null. Otherwise it is called after each 100 ms step with the elapsed time, from 100 to
  // 3400.
  std::function<void(Timer&, int64_t)> at;   // called at each 100 ms step
  std::vector<int64_t> ticks;                // expected tick times
};

TEST_F(SchedulerTest, TimerCountdownRules) {
  const std::vector<TimerCase> cases = {
      {"off never ticks", [](Timer& t) { t.SetMode(Timer::Mode::Off); }, nullptr, {}},
      {"once fires one period after the mode was set, then turns off",
       [](Timer& t) { t.SetMode(Timer::Mode::Single); }, nullptr, {1000}},
      {"repeating fires every period", [](Timer& t) { t.SetMode(Timer::Mode::Multiple); }, nullptr,
       {1000, 2000, 3000}},
      {"disabled timer does not tick",
       [](Timer& t) {
         t.SetMode(Timer::Mode::Multiple);
         t.SetEnabled(false);
       },
       nullptr,
       {}},
      {"setting the mode again restarts the countdown",
       [](Timer& t) { t.SetMode(Timer::Mode::Multiple); },
       [](Timer& t, int64_t now) {
         // Ticks at 1000. Setting the mode again at 1500 restarts the countdown, so the next tick
         // is at 2500; the one at 3500 falls outside the window.
         if (now == 1500) t.SetMode(Timer::Mode::Multiple);
       },
       {1000, 2500}},
      {"enabling restarts the countdown",
       [](Timer& t) { t.SetMode(Timer::Mode::Single); },
       [](Timer& t, int64_t now) {
         if (now == 500) t.SetEnabled(false);
         // Disabled at 500 and enabled at 800, the countdown restarts from 800, giving a single
         // tick at 1800.
         if (now == 800) t.SetEnabled(true);
       },
       {1800}},
      {"enabling a timer whose mode is off does not start it",
       [](Timer& t) { t.SetEnabled(false); },
       [](Timer& t, int64_t now) {
         if (now == 300) t.SetEnabled(true);
       },
       {}},
      {"switching off before it fires",
       [](Timer& t) { t.SetMode(Timer::Mode::Multiple); },
       [](Timer& t, int64_t now) {
         // Ticks at 1000 and 2000. Turning the timer off at 2500 removes the one due at 3000.
         if (now == 2500) t.SetMode(Timer::Mode::Off);
       },
       {1000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Timer t;
    t.SetPeriod(1000);
    std::vector<int64_t> ticks;
    const int64_t t0 = fw::NowMs();
    t.Action = [&] { ticks.push_back(fw::NowMs() - t0); };
    c.setup(t);
    for (int64_t now = 100; now <= 3400; now += 100) {
      Advance(100);
      ASSERT_EQ(fw::NowMs() - t0, now);
      if (c.at) c.at(t, now);
    }
    EXPECT_EQ(ticks, c.ticks);
    // Only for cases whose name starts with "once" (rfind at position 0 is a prefix test): after
    // firing, the timer's mode must read Off.
    if (c.setup && std::string(c.name).rfind("once", 0) == 0) EXPECT_EQ(t.GetMode(), Timer::Mode::Off);
    t.SetMode(Timer::Mode::Off);
  }
}

TEST_F(SchedulerTest, MainFiberSleepRunsWorkersButDeliversNoTickAndALateTickComesOnce) {
  Timer t;
  t.SetPeriod(1000);
  const int64_t t0 = fw::NowMs();
  std::vector<int64_t> ticks;
  t.Action = [&] { ticks.push_back(fw::NowMs() - t0); };
  Thread w;
  std::vector<int64_t> wakes;
  w.Run = [&] {
    for (int i = 0; i < 3; ++i) {
      fw::Sleep(1000);
      wakes.push_back(fw::NowMs() - t0);
    }
  };
  t.SetMode(Timer::Mode::Multiple);
  w.Start();
  // While the main fiber sleeps, the worker still wakes at 1000, 2000 and 3000. The timer's three
  // due periods are held back instead.
  fw::Sleep(3500);  // on the main fiber: a single check's pause
  EXPECT_EQ(fw::NowMs() - t0, 3500);
  EXPECT_EQ(wakes, (std::vector<int64_t>{1000, 2000, 3000}));
  EXPECT_TRUE(ticks.empty());
  Advance(100);  // the late tick: once, not three times
  // The three missed periods come as one tick at 3500. The next tick follows one period later, at
  // 4500, so the countdown restarts from the late tick.
  EXPECT_EQ(ticks, (std::vector<int64_t>{3500}));
  Advance(1000);
  EXPECT_EQ(ticks, (std::vector<int64_t>{3500, 4500}));
  t.SetMode(Timer::Mode::Off);
}

TEST_F(SchedulerTest, ATimerActionNeverRunsInsideAWorkerOrItself) {
  Timer t;
  t.SetPeriod(10);
  int depth = 0, maxDepth = 0, ticks = 0;
  t.Action = [&] {
    EXPECT_FALSE(fw::OnWorker());
    maxDepth = std::max(maxDepth, ++depth);
    ++ticks;
    // A 50 ms sleep spans five 10 ms periods. A maxDepth of 1 shows that no tick entered the
    // action while it slept.
    fw::Sleep(50);  // pauses on the main fiber: no tick inside
    --depth;
  };
  Thread w;
  w.Run = [&] {
    for (int i = 0; i < 20; ++i) {
      // The worker mixes long runs of yields with short sleeps, so ticks fall due during both.
      for (int k = 0; k < 600; ++k) fw::Yield();
      fw::Sleep(7);
    }
  };
  t.SetMode(Timer::Mode::Multiple);
  w.Start();
  RunUntil([&] { return !w.IsRunning(); });
  t.SetMode(Timer::Mode::Off);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(maxDepth, 1);
}

// An exception that leaves a thread or a timer action ends in a message box,
// and the program goes on.
TEST_F(SchedulerTest, ExceptionsAtBoundariesBecomeMessages) {
  Thread bad, good;
  bad.Run = [] {
    fw::Sleep(10);
    throw fw::OutOfBoundsException();
  };
  bool goodDone = false;
  good.Run = [&] {
    fw::Sleep(50);
    goodDone = true;
  };
  Timer t;
  t.SetPeriod(20);
  t.Action = [] { throw fw::NilObjectException(); };
  Thread weird;
  weird.Run = [] { throw 42; };
  bad.Start();
  good.Start();
  weird.Start();
  t.SetMode(Timer::Mode::Single);
  RunUntilIdle();
  EXPECT_TRUE(goodDone);
  EXPECT_FALSE(bad.IsRunning());
  // The messages come in the order the failures happened: weird throws on its first turn, bad
  // after 10 ms, and the timer at 20 ms. A thrown int gets the generic message.
  std::vector<fw::Text> want = {U"An unexpected error occurred.", U"An index is out of bounds.",
                                U"A missing object was used."};
  EXPECT_EQ(fw::testing::Messages(), want);
  // The program keeps going: a new run works.
  bad.Run = [&] { log.push_back("again"); };
  bad.Start();
  RunUntilIdle();
  EXPECT_EQ(log, std::vector<std::string>{"again"});
}

TEST_F(SchedulerTest, StopAllStopsThreadsAndTimers) {
  Thread a, b;
  a.Run = [] { fw::Sleep(100000); };
  b.Run = [] {
    for (;;) fw::Yield();
  };
  Timer t;
  int ticks = 0;
  t.Action = [&] { ++ticks; };
  t.SetMode(Timer::Mode::Multiple);
  a.Start();
  b.Start();
  Advance(10);
  fw::StopAll();
  EXPECT_FALSE(a.IsRunning());
  EXPECT_FALSE(b.IsRunning());
  // Advancing 5000 ms brings no tick, so StopAll turned the timer off as well as stopping the
  // threads.
  Advance(5000);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
}

// A full run's shape: twenty pauses of 1300 ms with a 1000 ms timer polling.
TEST_F(SchedulerTest, FullRunScenarioOnTheVirtualClock) {
  Thread worker;
  Timer poll;
  poll.SetPeriod(1000);
  int step = 0, ticks = 0;
  bool ended = false;
  worker.Run = [&] {
    for (int i = 0; i < 20; ++i) {
      for (int k = 0; k < 5000; ++k) fw::Yield();  // an analyzer's loops
      ++step;
      fw::Sleep(1300);
    }
  };
  poll.Action = [&] {
    ++ticks;
    if (!worker.IsRunning()) {
      // Once the worker has ended, the poll switches itself off. That leaves the loop idle and
      // lets RunUntilIdle return.
      poll.SetEnabled(false);
      poll.SetMode(Timer::Mode::Off);
      ended = true;
    }
  };
  const int64_t t0 = fw::NowMs();
  poll.SetEnabled(true);
  poll.SetMode(Timer::Mode::Multiple);
  worker.Start();
  RunUntilIdle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(step, 20);
  // The worker's last pause ends at 20 x 1300 = 26000 ms. Timers are served
  // before workers in a turn of the loop, so the tick of 26000 still finds
  // it running and the tick of 27000 ends the run: 27 ticks in all.
  EXPECT_EQ(fw::NowMs() - t0, 27000);
  EXPECT_EQ(ticks, 27);
}

}  // namespace
