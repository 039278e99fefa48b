#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the editor runs through here, nested ones too. By default
// a dialog runs its own event loop (QDialog::exec); tests put a runner of their own
// in place, which drives the dialog and answers for the user.
using Dialog_runner = std::function<int(QDialog& dialog)>;

// The dialog's result, QDialog::Accepted or QDialog::Rejected. The dialog is first
// made wide enough for its title (keep_title_whole).
int run_dialog(QDialog& dialog);

// The window manager shows a title in the frame beside the window's icon and
// buttons, in a bold face as a rule; this much width goes to those besides the text.
constexpr int title_bar_allowance = 110;

// Widens the dialog, unless it is a message box, so that its title in a bold face
// and the title bar's icon and buttons fit: a translated title can be far longer than
// what the dialog's own content needs.
void keep_title_whole(QDialog& dialog);

// Puts the runner in place and gives back the one it replaces; an empty runner
// stands for exec.
Dialog_runner set_dialog_runner(Dialog_runner runner);
