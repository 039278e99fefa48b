// Deleting the selected objects with the Delete key under the drag tool: one undo
// record named after the object's trigger tile, or "Remove objects" for several, whose
// undo brings back every object in the model and both scenes and the scroll position.

#include <editor/Src/Undo_stack.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <editor/Src/View/Standard/Tool/Drag_tool.h>

#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QKeyEvent>

using namespace Editor_test;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

// Fixture that shows the window over a new 48 × 48 map. processEvents lets the show and the new
// map be handled before any test sends a key.
class Delete_objects : public testing::Test, public Window_fixture {
protected:
    Delete_objects()
    {
        window.show();
        files.new_map(QSize(48, 48));
        QCoreApplication::processEvents();
    }

    void key(int key, bool down = true)
    {
        // sendEvent delivers synchronously, so the key's effects are visible as soon as key()
        // returns.
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    // Alt lends the drag tool and stays held.
    void take_drag_tool()
    {
        // The fake key state reports Alt as down before the press arrives, so the drag tool stays
        // lent after the event instead of being given back.
        keys.alt = true;
        key(Qt::Key_Alt);
        ASSERT_EQ(window.current_tool(), static_cast<Tool_base*>(window.drag_tool()));
    }
    // Selection goes through the graphics item that the update manager keeps for the object;
    // Delete acts on the scene's selection.
    void select(Object_ptr const& object) { window.update_manager->get(object).first->item->setSelected(true); }
    std::size_t object_count() const
    {
        std::vector<Object_ptr> objects;
        map.get_objects(&objects);
        return objects.size();
    }
    // Counts the object views of one scene; used for both the map scene and the minimap, which
    // must stay in step with the model.
    std::size_t scene_views(Korvane::World_scene const& scene) const
    {
        std::vector<Korvane::World_scene::Object_view_iterator> views;
        scene.get_object_view_its(&views);
        return views.size();
    }
    std::vector<QString> records() const
    {
        return undo_history(stack);
    }

    Fake_key_state keys;
};

}

TEST_F(Delete_objects, one_object_is_named_at_its_trigger_tile)
{
    // The mage tower's trigger cell lies one column right and two rows down.
    Object_ptr const tower = place("object_mage_tower", QPoint(3, 4));
    take_drag_tool();
    select(tower);
    key(Qt::Key_Delete);
    EXPECT_EQ(object_count(), 0u);
    ASSERT_FALSE(records().empty());
    // Placed at (3, 4), the tower's trigger tile is (3 + 1, 4 + 2) = (4, 6), which names the
    // record.
    EXPECT_EQ(records().back(), "Remove Mage tower at (4, 6)");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Delete_objects, several_objects_go_as_one_record_that_undo_brings_back_with_the_scroll)
{
    std::vector<Object_ptr> const placed = {place("object_sign", QPoint(20, 20)),
                                            place("object_mage_tower", QPoint(30, 25)),
                                            place("town_human", QPoint(35, 30))};
    std::size_t const records_before = records().size();
    // Scrolling away from the origin before the delete lets undo and redo be checked for restoring
    // the scroll; each is tried after scrolling back to (0, 0).
    window.scroll_to_tile(QPoint(16, 12));
    QPoint const scrolled = window.first_tile;
    ASSERT_NE(scrolled, QPoint(0, 0));
    take_drag_tool();
    for (Object_ptr const& object : placed)
        select(object);
    key(Qt::Key_Delete);
    EXPECT_EQ(object_count(), 0u);
    EXPECT_EQ(scene_views(*window.scene), 0u);
    EXPECT_EQ(scene_views(*window.scene_minimap), 0u);
    ASSERT_EQ(records().size(), records_before + 1);
    EXPECT_EQ(records().back(), "Remove objects");
    // The delete marks the stack unsaved.
    EXPECT_FALSE(stack.is_saved());

    window.scroll_to_tile(QPoint(0, 0));
    window.undo_callback();
    EXPECT_EQ(object_count(), 3u);
    for (Object_ptr const& object : placed) {
        EXPECT_TRUE(map.has_object(object));
        EXPECT_NE(window.update_manager->get(object).first->item, nullptr);
    }
    EXPECT_EQ(scene_views(*window.scene), 3u);
    EXPECT_EQ(scene_views(*window.scene_minimap), 3u);
    EXPECT_EQ(window.first_tile, scrolled);

    window.scroll_to_tile(QPoint(0, 0));
    window.redo_callback();
    EXPECT_EQ(object_count(), 0u);
    EXPECT_EQ(window.first_tile, scrolled);
}

TEST_F(Delete_objects, nothing_selected_or_another_tool_deletes_nothing)
{
    Object_ptr const sign = place("object_sign", QPoint(5, 5));
    std::size_t const records_before = records().size();
    select(sign);
    key(Qt::Key_Delete); // the terrain brush is current
    EXPECT_EQ(object_count(), 1u);
    take_drag_tool();
    // With the drag tool current but nothing selected, Delete must again leave the one object and
    // add no record.
    window.scene->clearSelection();
    key(Qt::Key_Delete);
    EXPECT_EQ(object_count(), 1u);
    EXPECT_EQ(records().size(), records_before);
}
