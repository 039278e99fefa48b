#include <editor/Src/View/Standard/Message_box.h>

#include <QCoreApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

Message_box::Message_box(Icon icon, QString const& title, QString const& message, QWidget* parent)
    : QMessageBox(icon, title, message, QMessageBox::Ok, parent)
{
}

// The box takes its size from its text when it is shown, before the window appears: a
// box too tall for its screen moves the rest of its text into its details then, and is
// placed again for its new size.
void Message_box::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    QString const message = text();
    int const first_line_end = message.indexOf(QLatin1Char('\n'));
    if (fits_screen() || first_line_end < 0 || !detailedText().isEmpty())
        return;
    setDetailedText(message.mid(first_line_end + 1));
    setInformativeText(QCoreApplication::translate("Message_box", "The whole list is in the details."));
    setText(message.left(first_line_end));
    adjustPosition(parentWidget());
}

// The window manager adds a title bar above the box.
bool Message_box::fits_screen() const
{
    QScreen const* const shown_on = screen();
    return !shown_on
           || height() + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)
                  <= shown_on->availableGeometry().height();
}
