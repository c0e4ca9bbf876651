// Files: where the program lives, reading a file whole, and the decodings
// the program uses.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "framework/text.h"

namespace fw {

// The folder that holds the running executable.
QString ExecutableFolder();
// The program's resources folder: "Resources" beside the executable's folder
// (the executable's folder's parent, its child "Resources").
QString ResourcesFolder();

// The whole file as bytes. Raises IOException with a message naming the
// file when it cannot be opened or read.
std::string ReadAllBytes(const QString& path);

// Windows-1256 (Windows Arabic): one character per byte. Bytes the code page
// leaves undefined become U+FFFD.
Text DecodeWindows1256(std::string_view bytes);
// UTF-8; invalid bytes become U+FFFD.
inline Text DecodeUtf8(std::string_view bytes) { return FromUtf8(bytes); }
// A text file of either encoding a writer brings: bytes that are valid UTF-8,
// after a byte-order mark if there is one (it is dropped), are read as UTF-8;
// any other bytes, the mark included, as Windows-1256. ASCII reads the same
// either way.
Text DecodeTextFile(std::string_view bytes);

}  // namespace fw
