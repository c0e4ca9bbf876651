// The framework's exceptions. Program code raises and catches these; the
// event boundaries (thread runs, timer actions, menu handlers, button
// actions) catch every exception and show it to the writer.
#pragma once

#include <stdexcept>
#include <string>

namespace fw {

struct Exception : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct NilObjectException : Exception {
  NilObjectException() : Exception("A missing object was used.") {}
  using Exception::Exception;
};
struct OutOfBoundsException : Exception {
  OutOfBoundsException() : Exception("An index is out of bounds.") {}
  using Exception::Exception;
};
struct ThreadAlreadyRunningException : Exception {
  ThreadAlreadyRunningException() : Exception("The thread is already running.") {}
};
struct IOException : Exception {
  using Exception::Exception;
};
// Raised where user-interface work is refused off the main thread.
struct ThreadAccessingUIException : Exception {
  ThreadAccessingUIException() : Exception("User-interface objects can only be used on the main thread.") {}
};

}  // namespace fw
