// Message boxes, the open-file dialog, the clipboard and the screen size.
//
// In the application these are real Qt dialogs and services. Tests switch
// them (fw::testing::UseVirtualClock) to seams that record what was shown or
// copied and answer without a display.
#pragma once

#include <QString>
#include <vector>

#include "framework/text.h"

namespace fw {

// Modal message box with the text and an OK button. On the main fiber it
// returns when the writer has dismissed it; meanwhile the event loop, the
// timers and the workers go on. Called from a worker, or inside a pause of
// the main fiber, it is shown by the main loop as soon as that runs again,
// and returns at once.
void MsgBox(const Text& message);

// The open-file dialog. ShowModal returns the chosen files in the order the
// dialog lists them; none when the writer cancels.
struct OpenFileDialog {
  Text Title;
  Text ActionButtonCaption;
  Text CancelButtonCaption;
  Text PromptText;
  Text SuggestedFileName;
  QString InitialFolder;  // the user's Documents folder unless set
  bool AllowMultipleSelections = false;

  OpenFileDialog();
  std::vector<QString> ShowModal() const;
};

// The user's Documents folder.
QString DocumentsFolder();

// The clipboard's plain text.
void SetClipboardText(const Text& t);
Text ClipboardText();

// Size of the main screen (the first screen), in pixels.
int ScreenWidth();
int ScreenHeight();

namespace testing {
// Routes the services above through the seams below (UseVirtualClock does
// this too).
void UseTestDialogs();
bool UsingTestDialogs();

// Every message box shown so far, oldest first.
const std::vector<Text>& Messages();
// The last message shown, or the empty text.
Text LastMessage();
void ClearMessages();

// What the next open-file dialogs return: each call of ShowModal takes the
// front entry of the queue; with the queue empty the dialog is cancelled.
void QueueOpenFileResult(const std::vector<QString>& files);
// The settings of every open-file dialog shown so far.
const std::vector<OpenFileDialog>& OpenFileDialogsShown();
void ClearOpenFileDialogs();

// Screen size the test seams report (1440 x 900 unless set).
void SetScreenSize(int width, int height);
}  // namespace testing

}  // namespace fw
