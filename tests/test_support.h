// Helpers shared by the tests.
#pragma once

#include <QString>
#include <string>

#include "framework/text.h"

// Path of a file under tests/fixtures.
inline QString FixturePath(const char* name) {
  return QString(QUILLORA_FIXTURES) + "/" + name;
}

// Readable failure output for program text.
namespace fw {
inline void PrintTo(const Text& t, std::ostream* os) { *os << '"' << ToUtf8(t) << '"'; }
}  // namespace fw
