#include <editor/Src/View/Standard/Dialog_runner.h>

#include <QDialog>

#include <utility>

namespace {

Dialog_runner& current_runner()
{
    static Dialog_runner runner;
    return runner;
}

}

int run_dialog(QDialog& dialog)
{
    // A copy: the runner may replace itself while the dialog runs.
    Dialog_runner const runner = current_runner();
    return runner ? runner(dialog) : dialog.exec();
}

Dialog_runner set_dialog_runner(Dialog_runner runner)
{
    return std::exchange(current_runner(), std::move(runner));
}
