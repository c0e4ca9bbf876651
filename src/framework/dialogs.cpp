/*
 * Provides the message box, the open-file dialog, the clipboard and the screen size, each of which
 * first checks the one shared Seams record: while its on flag is set by UseTestDialogs, calls are
 * recorded there and answered from it instead of reaching Qt. The testing functions at the end
 * fill and read that same record. MsgBox tests for a worker or a main-fiber pause before it tests
 * the seams, so such a message goes to the main loop's queue even in tests.
 */
#include "framework/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <deque>

#include "framework/scheduler.h"

namespace fw {

namespace detail {
// Messages waiting for the main loop (asked for on a worker fiber).
void QueueMessageForMainLoop(const Text& message);
}  // namespace detail

namespace {

// State for the test seams, consulted by every service here once on is set.
struct Seams {
  bool on = false;
  std::vector<Text> messages;
  // One entry per ShowModal call to come, taken from the front.
  std::deque<std::vector<QString>> openResults;
  // Copies of each dialog's settings at the moment it was shown.
  std::vector<OpenFileDialog> openShown;
  Text clipboard;
  int screenW = 1440, screenH = 900;
};

Seams& seams() {
  // Allocated once and never freed, so calls made while other statics are being destroyed still
  // find it.
  static Seams* s = new Seams;
  return *s;
}

}  // namespace

void MsgBox(const Text& message) {
  // Checked first so that no modal loop starts off the main fiber or inside a pause; such messages
  // are not recorded in the seams.
  if (OnWorker() || InMainPause()) {
    detail::QueueMessageForMainLoop(message);
    return;
  }
  if (seams().on) {
    seams().messages.push_back(message);
    return;
  }
  // The active window may be null, in which case the box has no parent.
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(QMessageBox::NoIcon);
  box.setText(ToQ(message));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

QString DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

OpenFileDialog::OpenFileDialog() : InitialFolder(DocumentsFolder()) {}

std::vector<QString> OpenFileDialog::ShowModal() const {
  if (seams().on) {
    // The dialog is recorded even when no answer is queued.
    seams().openShown.push_back(*this);
    // An empty queue answers as a cancelled dialog would: no files.
    if (seams().openResults.empty()) return {};
    std::vector<QString> r = seams().openResults.front();
    seams().openResults.pop_front();
    return r;
  }
  QFileDialog dlg(nullptr, ToQ(Title), InitialFolder);
  dlg.setWindowModality(Qt::ApplicationModal);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // Only files that already exist can be chosen in either mode.
  dlg.setFileMode(AllowMultipleSelections ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!ActionButtonCaption.empty()) dlg.setLabelText(QFileDialog::Accept, ToQ(ActionButtonCaption));
  if (!CancelButtonCaption.empty()) dlg.setLabelText(QFileDialog::Reject, ToQ(CancelButtonCaption));
  if (!PromptText.empty()) dlg.setLabelText(QFileDialog::FileName, ToQ(PromptText));
  if (!SuggestedFileName.empty()) dlg.selectFile(ToQ(SuggestedFileName));
  std::vector<QString> out;
  // A rejected dialog leaves the result empty.
  if (dlg.exec() == QDialog::Accepted) {
    for (const QString& f : dlg.selectedFiles()) out.push_back(f);
  }
  return out;
}

void SetClipboardText(const Text& t) {
  if (seams().on) {
    seams().clipboard = t;
    return;
  }
  QGuiApplication::clipboard()->setText(ToQ(t));
}

Text ClipboardText() {
  if (seams().on) return seams().clipboard;
  return FromQ(QGuiApplication::clipboard()->text());
}

int ScreenWidth() {
  if (seams().on) return seams().screenW;
  QScreen* s = QGuiApplication::primaryScreen();
  // With no primary screen the size reads as 0.
  return s ? s->geometry().width() : 0;
}

int ScreenHeight() {
  if (seams().on) return seams().screenH;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

namespace testing {

void UseTestDialogs() { seams().on = true; }
bool UsingTestDialogs() { return seams().on; }
const std::vector<Text>& Messages() { return seams().messages; }
Text LastMessage() { return seams().messages.empty() ? Text() : seams().messages.back(); }
void ClearMessages() { seams().messages.clear(); }
void QueueOpenFileResult(const std::vector<QString>& files) { seams().openResults.push_back(files); }
const std::vector<OpenFileDialog>& OpenFileDialogsShown() { return seams().openShown; }
// Clears the queued answers as well as the record of shown dialogs.
void ClearOpenFileDialogs() {
  seams().openShown.clear();
  seams().openResults.clear();
}
void SetScreenSize(int width, int height) {
  seams().screenW = width;
  seams().screenH = height;
}

}  // namespace testing

}  // namespace fw
