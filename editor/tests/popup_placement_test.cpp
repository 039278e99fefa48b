/*
 * Checks popup_position, which centres a frame of the given size on a point. It then moves the
 * frame so it stays at least 16 pixels inside the given screen rectangle, and when the frame
 * cannot fit, the right and bottom margins win. It also checks show_popup_at, which shows the
 * popup without making it modal at the position popup_position gives for the popup's frame on the
 * primary screen. The last test checks that showing the popup leaves the parent dialog's widgets
 * without native windows.
 */
#include <editor/Src/View/Standard/Popup_placement.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <vector>

namespace {

// One placement: the screen rectangle, the popup's frame size, the point to centre on, and the
// top-left corner expected.
struct Placement_case {
    char const* name;
    QRect screen;
    QSize frame;
    QPoint centre;
    QPoint expected;
};

TEST(Popup_position, keeps_the_popup_16_pixels_inside_the_screen)
{
    QRect const screen(0, 0, 1280, 1024);
    QRect const right_screen(1280, 0, 1920, 1080); // a second screen right of the first
    // Worked numbers: centred gives 640-200/2=540 and 512-100/2=462. With 201 by 101, halving
    // truncates to 100 and 50, giving the same corner. With the centre at x=10, 10-100=-90 is
    // raised to 16. The "just inside" case gives 1163-100=1063 and ends at 1263, so it is kept.
    // Larger than the screen gives x=-136 and y=-92, since the right and bottom clamps come last.
    // On the second screen the left edge is 1280, so 1285-100=1185 is raised to 1296.
    std::vector<Placement_case> const cases = {
        {"centred", screen, QSize(200, 100), QPoint(640, 512), QPoint(540, 462)},
        {"odd sizes truncate", screen, QSize(201, 101), QPoint(640, 512), QPoint(540, 462)},
        {"left margin", screen, QSize(200, 100), QPoint(10, 512), QPoint(16, 462)},
        {"top margin", screen, QSize(200, 100), QPoint(640, 3), QPoint(540, 16)},
        {"top left corner", screen, QSize(200, 100), QPoint(0, 0), QPoint(16, 16)},
        // right is the last column, 1279: 1180 + 200 > 1263
        {"right margin", screen, QSize(200, 100), QPoint(1280, 512), QPoint(1064, 462)},
        {"bottom margin", screen, QSize(200, 100), QPoint(640, 1020), QPoint(540, 908)},
        {"just inside the right margin", screen, QSize(200, 100), QPoint(1163, 512), QPoint(1063, 462)},
        {"touching the right margin", screen, QSize(200, 100), QPoint(1164, 512), QPoint(1064, 462)},
        {"larger than the screen: right and bottom win", screen, QSize(1400, 1100), QPoint(640, 512),
         QPoint(1280 - 1400 - 16, 1024 - 1100 - 16)},
        {"second screen, centred", right_screen, QSize(200, 100), QPoint(2000, 500), QPoint(1900, 450)},
        {"second screen, left margin", right_screen, QSize(200, 100), QPoint(1285, 500), QPoint(1296, 450)},
        {"second screen, right margin", right_screen, QSize(200, 100), QPoint(3190, 500),
         QPoint(1280 + 1920 - 200 - 16, 450)},
        {"second screen, bottom margin", right_screen, QSize(200, 100), QPoint(2000, 1079),
         QPoint(1900, 1080 - 100 - 16)},
    };
    // Every case is checked, and a failure is labelled with the case name.
    for (Placement_case const& c : cases)
        EXPECT_EQ(c.expected, popup_position(c.screen, c.frame, c.centre)) << c.name;
}

TEST(Show_popup_at, lays_out_places_and_shows_the_popup)
{
    QScreen const* screen = QGuiApplication::primaryScreen();
    // The test needs a screen; without one it stops here.
    ASSERT_NE(nullptr, screen);
    QRect const geometry = screen->geometry();
    QDialog popup;
    popup.resize(120, 80);
    QPoint const centre = geometry.center();
    show_popup_at(&popup, centre);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_FALSE(popup.isModal());
    // The expected corner uses the frame geometry as the popup has it once shown, so it includes
    // any window frame.
    EXPECT_EQ(popup_position(geometry, popup.frameGeometry().size(), centre), popup.pos());
    show_popup_at(&popup, geometry.topLeft());
    // Showing the popup again at the screen's top-left moves it to the margin, 16 pixels in on
    // each side.
    EXPECT_EQ(geometry.topLeft() + QPoint(16, 16), popup.pos());
}

// A widget that turns into a native window while its button is held misses the
// release on X11, which goes to the native window that got the press: the popup of a
// dialog must leave the dialog's widgets as they are.
TEST(Show_popup_at, leaves_the_widgets_of_the_popups_parent_as_they_are)
{
    QDialog dialog;
    auto* const label = new QLabel(QStringLiteral("Castle"), &dialog);
    dialog.show();
    // The popup is a child of the shown dialog, as a dialog's popups are in the editor.
    auto* const popup = new QDialog(&dialog);
    show_popup_at(popup, dialog.geometry().center());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(label->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_NativeWindow));
    // An internal window id of 0 means no native window was created for the label.
    EXPECT_EQ(WId(0), label->internalWinId());
}

}
