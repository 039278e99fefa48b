/*
 * Checks Live_key_state, which tracks which keys are down from key events sent anywhere in the
 * application and clears them when the application goes inactive. It also checks
 * Key_state::current(), which returns a fake state while one exists and the live one otherwise.
 * Key events are sent straight to a widget, not to the application, so the state built over qApp
 * has to see them from there.
 */
#include <editor/Src/Key_state.h>
#include <editor/Src/Live_key_state.h>

#include <editor/tests/support/Fake_key_state.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// Builds a key event with no text and delivers it at once. auto_repeat marks the repeated pairs a
// held key produces.
void send_key(QObject* receiver, QEvent::Type type, Qt::Key key, bool auto_repeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), auto_repeat);
    QApplication::sendEvent(receiver, &event);
}

TEST(Live_key_state, records_a_key_from_press_to_release_wherever_it_is_delivered)
{
    QLineEdit field;
    // A state watching the application sees a press delivered to a line edit. An unrelated key
    // stays up.
    Live_key_state state(qApp);
    EXPECT_FALSE(state.key_down(Qt::Key_C));
    send_key(&field, QEvent::KeyPress, Qt::Key_C);
    EXPECT_TRUE(state.key_down(Qt::Key_C));
    EXPECT_FALSE(state.key_down(Qt::Key_D));
    send_key(&field, QEvent::KeyRelease, Qt::Key_C);
    EXPECT_FALSE(state.key_down(Qt::Key_C));
}

// Holding a key makes the window system repeat press and release pairs; the key
// stays down throughout.
TEST(Live_key_state, ignores_auto_repeat)
{
    QWidget widget;
    Live_key_state state(qApp);
    send_key(&widget, QEvent::KeyPress, Qt::Key_C);
    // A repeated release leaves the key down, only the real release raises it, and a repeated
    // press alone does not set it again.
    send_key(&widget, QEvent::KeyRelease, Qt::Key_C, true);
    EXPECT_TRUE(state.key_down(Qt::Key_C));
    send_key(&widget, QEvent::KeyPress, Qt::Key_C, true);
    send_key(&widget, QEvent::KeyRelease, Qt::Key_C);
    EXPECT_FALSE(state.key_down(Qt::Key_C));
    send_key(&widget, QEvent::KeyPress, Qt::Key_C, true);
    EXPECT_FALSE(state.key_down(Qt::Key_C));
}

TEST(Live_key_state, forgets_every_key_when_the_application_loses_the_focus)
{
    // Deactivation clears keys directly. A state change clears them only when it is to inactive,
    // since a change to active keeps the key down.
    for (QEvent::Type loss : {QEvent::ApplicationDeactivate, QEvent::ApplicationStateChange}) {
        QWidget widget;
        Live_key_state state(qApp);
        send_key(&widget, QEvent::KeyPress, Qt::Key_C);
        if (loss == QEvent::ApplicationStateChange) {
            QApplicationStateChangeEvent active(Qt::ApplicationActive);
            QApplication::sendEvent(qApp, &active);
            EXPECT_TRUE(state.key_down(Qt::Key_C));
            QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
            QApplication::sendEvent(qApp, &inactive);
        } else {
            QEvent event(loss);
            QApplication::sendEvent(qApp, &event);
        }
        EXPECT_FALSE(state.key_down(Qt::Key_C)) << loss;
    }
}

// Alt is read from the window system's modifier state, not from events.
TEST(Live_key_state, reads_alt_from_the_window_system)
{
    QWidget widget;
    // The widget is shown so it has a window handle for QTest to send the Alt press and release
    // to.
    widget.show();
    Live_key_state state(qApp);
    QTest::keyPress(widget.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(state.alt_down());
    QTest::keyRelease(widget.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(state.alt_down());
}

TEST(Key_state, an_installed_state_stands_in_for_the_live_one_while_it_exists)
{
    Key_state const* live = &Key_state::current();
    EXPECT_EQ(live, &Key_state::current());
    {
        // While the fake exists, current() returns it. Once it goes out of scope, current()
        // returns the same live object again, without the fake's keys.
        Editor_test::Fake_key_state fake;
        fake.alt = true;
        fake.keys.insert(Qt::Key_C);
        EXPECT_EQ(&fake, &Key_state::current());
        EXPECT_TRUE(Key_state::current().alt_down());
        EXPECT_TRUE(Key_state::current().key_down(Qt::Key_C));
    }
    EXPECT_EQ(live, &Key_state::current());
    EXPECT_FALSE(Key_state::current().key_down(Qt::Key_C));
}

}
