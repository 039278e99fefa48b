#include <editor/Src/View/Standard/Popup_placement.h>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int screen_margin = 16;

}

// The far limits count from the screen's own left and top, so that a screen that
// does not start at the origin keeps the same margins.
QPoint popup_position(QRect const& screen, QSize const& frame, QPoint const& centre)
{
    int x = centre.x() - frame.width() / 2;
    int y = centre.y() - frame.height() / 2;
    if (x < screen.left() + screen_margin)
        x = screen.left() + screen_margin;
    if (y < screen.top() + screen_margin)
        y = screen.top() + screen_margin;
    if (x + frame.width() > screen.right() - screen_margin)
        x = screen.left() + screen.width() - frame.width() - screen_margin;
    if (y + frame.height() > screen.bottom() - screen_margin)
        y = screen.top() + screen.height() - frame.height() - screen_margin;
    return QPoint(x, y);
}

// The frame is known once the platform window exists, which showing creates; the
// popup is placed again then. Asking for the window id instead would create it
// earlier, but makes every widget of the popup's parent a native window: the widget
// under the pressed button then loses the release, and the popup stays open.
void show_popup_at(QWidget* popup, QPoint const& global_position)
{
    if (QLayout* layout = popup->layout())
        layout->activate();
    popup->adjustSize();
    QScreen* screen = QGuiApplication::screenAt(global_position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect const screen_rect = screen ? screen->geometry() : QRect();
    auto const place = [&] { popup->move(popup_position(screen_rect, popup->frameGeometry().size(), global_position)); };
    place();
    popup->show();
    place();
}
