// Files: where the program lives, reading a file whole, and the decodings
// the program uses.
#pragma once

#include <QString>
#include <optional>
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
// The text of a file a writer brings, or nothing when the file is not text.
// A file that starts with a UTF-16 byte-order mark (FF FE little-endian,
// FE FF big-endian; the mark is dropped) is UTF-16, with or without a NUL
// byte (Arabic or CJK text may hold none), and is text unless it holds a NUL
// character. A file that starts like a PDF ("%PDF-") or a rich-text document
// ("{\rtf") is not text, nor is one holding a NUL byte (word-processor
// documents, PDFs, images). Any other file is text: valid UTF-8, after a
// byte-order mark if there is one (it is dropped), is read as UTF-8; any
// other bytes, the mark included, as Windows-1256. ASCII reads the same
// either way.
std::optional<Text> DecodeTextFile(std::string_view bytes);

}  // namespace fw
