// Opening text files: each chosen file is read whole, as UTF-8 when it is
// valid UTF-8 and as Windows-1256 text otherwise, its typographic quotation
// marks straightened, two mis-decoded sequences turned back into curly single
// quotation marks, and the result appended to the input area after a line
// end.
#include <QString>

#include "core/window1.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/files.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

using fw::Text;

// The replacements, in their order, whichever the file's encoding. The last
// two are the UTF-8 forms of U+2018 and U+2019 read as Windows-1256; they
// stay curly because the straightening has already run.
Text RepairQuotes(Text t) {
  t = fw::ReplaceAllB(t, Text(1, U'\u2018'), U"'");
  t = fw::ReplaceAllB(t, Text(1, U'\u2019'), U"'");
  t = fw::ReplaceAllB(t, Text(1, U'\u201C'), U"\"");
  t = fw::ReplaceAllB(t, Text(1, U'\u201D'), U"\"");
  t = fw::ReplaceAllB(t, Text{U'\u00E2', U'\u20AC', U'\u06A9'}, Text(1, U'\u2018'));
  t = fw::ReplaceAllB(t, Text{U'\u00E2', U'\u20AC', U'\u2122'}, Text(1, U'\u2019'));
  return t;
}

}  // namespace

void Window1::OpenMyFile_Action() {
  fw::OpenFileDialog dlg;
  dlg.Title = U"Select Files";
  dlg.ActionButtonCaption = U"Select Files";
  dlg.CancelButtonCaption = U"Cancel";
  dlg.PromptText = U"Select one or more files";
  dlg.SuggestedFileName = U"";
  dlg.InitialFolder = fw::DocumentsFolder();
  dlg.AllowMultipleSelections = true;
  const std::vector<QString> files = dlg.ShowModal();

  for (const QString& file : files) {
    if (file.isEmpty()) continue;  // no file at this position
    Text text;
    try {
      text = RepairQuotes(fw::DecodeTextFile(fw::ReadAllBytes(file)));
    } catch (const fw::IOException& e) {
      // The files before this one stay appended; the rest are not read.
      fw::MsgBox(fw::FromUtf8(e.what()));
      return;
    }
    if (!inputtext) throw fw::NilObjectException();
    inputtext->SetText(inputtext->GetText() + fw::EndOfLine + text);
    fw::Yield();
  }
}
