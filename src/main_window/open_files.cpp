// Opening text files: each chosen file is read whole, as UTF-16 when a
// byte-order mark says so, as UTF-8 when it is valid UTF-8, and as
// Windows-1256 text otherwise, its typographic quotation marks straightened,
// two mis-decoded sequences turned back into curly single quotation marks,
// and the result appended to the input area after a line end. The whole Open
// is one step of the input area's undo history. A file that is not text (a
// word-processor document, a PDF, an image, or a path that is no regular
// file, such as a pipe or a device) is not read: one message after the
// others were read names every such file and says how to bring the essay in.
#include <QFileInfo>
#include <QString>

#include <optional>
#include <string>
#include <vector>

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

// The text a chosen file brings, or nothing when it is not a text file.
// Raises IOException when the file cannot be opened or read.
std::optional<Text> ReadChosenFile(const QString& file) {
  // A pipe or a device is not read: it would be read without end, or give
  // bytes that are no essay.
  const std::optional<std::string> bytes = fw::ReadRegularFile(file);
  if (!bytes) return std::nullopt;
  std::optional<Text> text = fw::DecodeTextFile(*bytes);
  if (text) *text = RepairQuotes(std::move(*text));
  return text;
}

// Names the files that were not read because they are not text, and says how
// to bring their text in.
void TellAboutNonTextFiles(const std::vector<QString>& files) {
  if (files.empty()) return;
  Text names;
  for (size_t i = 0; i < files.size(); ++i) {
    if (i > 0) names += i + 1 == files.size() ? U" and " : U", ";
    names += U"\"" + fw::FromQ(QFileInfo(files[i]).fileName()) + U"\"";
  }
  if (files.size() == 1) {
    fw::MsgBox(names + U" is not a plain text file, so Quillora cannot read it. Save it as plain "
                       U"text (.txt) from your word processor, or copy its text and paste it here.");
  } else {
    fw::MsgBox(names + U" are not plain text files, so Quillora cannot read them. Save each one as "
                       U"plain text (.txt) from your word processor, or copy its text and paste it "
                       U"here.");
  }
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

  std::vector<QString> notText;
  std::optional<Text> unreadable;  // why a file could not be read
  {
    // Made at the first text, so that an Open that appends nothing adds no
    // step; it ends before any message is shown.
    std::optional<fw::TextArea::EditStep> step;
    for (const QString& file : files) {
      if (file.isEmpty()) continue;  // no file at this position
      std::optional<Text> text;
      try {
        text = ReadChosenFile(file);
      } catch (const fw::IOException& e) {
        // The files before this one stay appended; the rest are not read.
        unreadable = fw::FromUtf8(e.what());
        break;
      }
      if (text) {
        if (!inputtext) throw fw::NilObjectException();
        if (!step) step.emplace(*inputtext);
        inputtext->AppendText(fw::EndOfLine + *text);
      } else {
        notText.push_back(file);  // the input area stays as it is for it
      }
      fw::Yield();
    }
  }
  TellAboutNonTextFiles(notText);
  if (unreadable) fw::MsgBox(*unreadable);
}
