/*
 * Unit tests for two scope guards: Update_lock turns a widget's updates off and Signals_lock
 * blocks an object's signals while the guard lives. Each guard switches its setting back on when
 * it ends, whatever the setting was when the guard was made. So an inner guard re-enables the
 * setting while an outer one still lives, and a setting that was already off comes back on.
 */
#include <tovrik_qt/Signals_lock.h>
#include <tovrik_qt/Update_lock.h>

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

namespace {

using Tovrik::Qt::Signals_lock;
using Tovrik::Qt::Update_lock;

TEST(Update_lock, switches_updates_off_for_its_scope)
{
    QWidget widget;
    {
        Update_lock const lock(widget);
        EXPECT_FALSE(widget.updatesEnabled());
    }
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST(Update_lock, switches_updates_on_at_the_end_whatever_it_found)
{
    QWidget widget;
    {
        Update_lock const outer(widget);
        {
            Update_lock const inner(widget);
        }
        EXPECT_TRUE(widget.updatesEnabled()) << "the inner lock re-enables";
    }
    // Updates that were already off before the lock still come back on when the lock ends.
    widget.setUpdatesEnabled(false);
    {
        Update_lock const lock(widget);
    }
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST(Signals_lock, blocks_signals_for_its_scope)
{
    QObject object;
    int emitted = 0;
    QObject::connect(&object, &QObject::objectNameChanged, [&] { ++emitted; });
    {
        Signals_lock const lock(object);
        object.setObjectName("blocked");
    }
    EXPECT_EQ(emitted, 0);
    object.setObjectName("heard");
    EXPECT_EQ(emitted, 1);
}

TEST(Signals_lock, unblocks_at_the_end_whatever_it_found)
{
    QObject object;
    {
        Signals_lock const outer(object);
        {
            Signals_lock const inner(object);
        }
        EXPECT_FALSE(object.signalsBlocked()) << "the inner lock unblocks";
    }
    // Signals blocked before the lock is made are likewise unblocked when the lock ends.
    object.blockSignals(true);
    {
        Signals_lock const lock(object);
    }
    EXPECT_FALSE(object.signalsBlocked());
}

}
