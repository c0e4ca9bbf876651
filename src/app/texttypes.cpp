/*
 * Creates the rich-text document type, fills its fields and appends it to the shared set; Rtf
 * returns that same shared object.
 */
#include "app/texttypes.h"

namespace texttypes {

void _Initialize() {
  pRtf = std::make_shared<FileType>();
  pRtf->Name = U"application/rtf";
  pRtf->Extensions = U".rtf";
  pRtf->MacType = U"TEXT";
  pRtf->MacCreator = U"MSWD";
  pRtf->MimeType = U"";
  pRtf->Imported = true;
  pRtf->ConformsTo = U"public.text";
  pRtf->UTI = U"public.rtf";
  // Each call makes a new object and appends it, so a second call leaves two entries in the set.
  pAllFileTypes.insert(pAllFileTypes.end(), pRtf);
}

std::shared_ptr<FileType> Rtf() { return pRtf; }

}  // namespace texttypes
