// What the spell checking costs the window's thread, added up for the
// benchmarks: the wall time spent checking words and moving and drawing
// underlines.
#pragma once

#include <QElapsedTimer>

#include <cstdint>

namespace fw::spelling {

// The time spent so far, in nanoseconds.
inline int64_t& BusyNs() {
  static int64_t ns = 0;
  return ns;
}

// Adds the time from here to the end of the scope to BusyNs(), once however
// deep such scopes nest.
class Busy {
 public:
  Busy() : outer_(depth_++ == 0) {
    if (outer_) t_.start();
  }
  ~Busy() {
    --depth_;
    if (outer_) BusyNs() += t_.nsecsElapsed();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  static inline int depth_ = 0;
  bool outer_;
  QElapsedTimer t_;
};

}  // namespace fw::spelling
