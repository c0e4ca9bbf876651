// Files: where the program lives, reading a file whole, and the decodings
// the program uses.
#pragma once

#include <QString>
#include <functional>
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

// The whole of a regular file as bytes, or nothing when the path names
// something other than a file or a folder (a named pipe, a device, a socket),
// which would be read until another program ends it, or without end. What
// the path names is looked at before anything is opened for reading, and
// only a regular file is: a named pipe is not opened (a program waiting to
// write to it goes on waiting), nor is a device (a terminal cannot become the
// program's own), and nothing waits for another program. The file read is
// the one looked at, even when the path names something else meanwhile.
// Raises IOException with a message naming the file when it cannot be opened
// or read, or is a folder.
std::optional<std::string> ReadRegularFile(const QString& path);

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

namespace testing {
// Called with the path just before ReadRegularFile opens it, so that a test
// can put something else there, as another program may at any moment. An
// empty function removes the hook.
void SetBeforeFileOpen(std::function<void(const QString&)> hook);
// Called with the path after ReadRegularFile has found a regular file there
// and before it opens that file for reading, so that a test can put
// something else there in between. An empty function removes the hook.
void SetAfterFileLook(std::function<void(const QString&)> hook);
}  // namespace testing

}  // namespace fw
