#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the editor runs through here, nested ones too. By default
// a dialog runs its own event loop (QDialog::exec); tests put a runner of their own
// in place, which drives the dialog and answers for the user.
using Dialog_runner = std::function<int(QDialog& dialog)>;

// The dialog's result, QDialog::Accepted or QDialog::Rejected.
int run_dialog(QDialog& dialog);

// Puts the runner in place and gives back the one it replaces; an empty runner
// stands for exec.
Dialog_runner set_dialog_runner(Dialog_runner runner);
