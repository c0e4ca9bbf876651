// The rich-text document type that start-up declares. It is kept as data in
// memory only: nothing in the program opens or writes files of this type, and
// no file type is registered with the desktop.
#pragma once

#include <memory>
#include <vector>

#include "framework/text.h"

// A document type, with the properties the application declares.
struct FileType {
  fw::Text Name;
  fw::Text Extensions;
  fw::Text MacType;
  fw::Text MacCreator;
  fw::Text MimeType;
  bool Imported = false;
  fw::Text ConformsTo;
  fw::Text UTI;
};

namespace texttypes {

// The set's one document type; none before start-up.
inline std::shared_ptr<FileType> pRtf;
// Every document type of the set.
inline std::vector<std::shared_ptr<FileType>> pAllFileTypes;

// Creates and fills the rich-text type and adds it to the set.
void _Initialize();
// The rich-text type, or none before start-up.
std::shared_ptr<FileType> Rtf();

}  // namespace texttypes
