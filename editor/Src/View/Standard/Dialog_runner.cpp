#include <editor/Src/View/Standard/Dialog_runner.h>

#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>
#include <utility>

namespace {

Dialog_runner& current_runner()
{
    static Dialog_runner runner;
    return runner;
}

}

void keep_title_whole(QDialog& dialog)
{
    // A message box sizes itself to its text.
    if (qobject_cast<QMessageBox*>(&dialog))
        return;
    QFont title_font = dialog.font();
    title_font.setBold(true);
    int const needed = QFontMetrics(title_font).horizontalAdvance(dialog.windowTitle()) + title_bar_allowance;
    // A width set here replaces the one the layout would give, so it is set only where
    // the title needs more than the content.
    if (needed > std::max(dialog.minimumWidth(), dialog.minimumSizeHint().width()))
        dialog.setMinimumWidth(needed);
}

int run_dialog(QDialog& dialog)
{
    keep_title_whole(dialog);
    // A copy: the runner may replace itself while the dialog runs.
    Dialog_runner const runner = current_runner();
    return runner ? runner(dialog) : dialog.exec();
}

Dialog_runner set_dialog_runner(Dialog_runner runner)
{
    return std::exchange(current_runner(), std::move(runner));
}
