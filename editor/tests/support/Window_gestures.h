#pragma once

// The main window shown over the sample data, with a designer's gestures sent the way
// the window system and the map view send them: mouse events to the map view's
// viewport, drag events to the map scene, key events to the window, and the window's
// actions. No tool handler is called directly. The fake keyboard state answers for
// Alt and C, which the window reads in the middle of a gesture.

#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>
#include <editor/Src/View/Standard/Picture_point.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>
#include <tests/support/Archive_bytes.h>

#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolBar>

#include <string>
#include <vector>

namespace Editor_test {

struct Window_gestures : Window_fixture {
    using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
    using Object_view_iterator = Korvane::World_scene::Object_view_iterator;

    explicit Window_gestures(QSize const& map_size = QSize(12, 12))
    {
        files.new_map(map_size);
        window.show();
        QCoreApplication::processEvents();
    }

    void trigger(char const* action) { window.child(action)->trigger(); }
    std::vector<QString> records() const { return undo_history(stack); }

    // A key pressed or released on the window.
    void key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    void alt(bool down)
    {
        keys.alt = down;
        key(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt);
    }

    // A mouse event on the map view at a scene point.
    void mouse(QEvent::Type type, QPointF const& scene_point, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* const viewport = window.view_map->viewport();
        QPoint const local = window.view_map->mapFromScene(scene_point);
        Qt::MouseButton const changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        Qt::MouseButtons const held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(local), QPointF(viewport->mapToGlobal(local)), changed, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }

    // The first object group of the tool bar: its panel is the palette, its tool the
    // drag tool.
    void choose_object_tool()
    {
        for (QAction* action : window.child<QToolBar>("toolbar")->actions()) {
            if (action->actionGroup() && !action->data().value<std::string>().empty()) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no object group in the tool bar";
    }

    Object_view_iterator entry_of(Object_ptr const& object) { return window.update_manager->get(object).first; }

    // Where a press on the map reaches the object, scrolled into the view.
    QPointF on_picture(Object_ptr const& object)
    {
        boost::optional<QPointF> const point = picture_point(*window.scene, entry_of(object));
        EXPECT_TRUE(point) << "the object's picture is covered";
        QPointF const at = point.value_or(QPointF());
        window.view_map->ensureVisible(QRectF(at, QSizeF(1, 1)));
        return at;
    }

    // A left press on the object and a move: the drag tool asks the window to drag it,
    // and the window's drag runner stands for the window system's drag.
    void drag_placed(Object_ptr const& object)
    {
        choose_object_tool();
        QPointF const at = on_picture(object);
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseMove, at + QPointF(3, 3));
    }

    // The group of the tool bar of that name: its palette page and the drag tool.
    void choose_group(std::string const& name)
    {
        if (!choose_tool_bar_group(name))
            ADD_FAILURE() << "no group " << name << " in the tool bar";
    }

    // A left press on the palette's cell of the view: the palette starts its drag, and
    // its drag runner stands for the window system's drag.
    void press_palette_cell(QString const& view_id)
    {
        QTableWidget* const table = window.object_palette()->findChild<QTableWidget*>("table_objects");
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem* const item = table->item(row, column);
                auto const view = item ? item->data(Palette_roles::view).value<Form_object_tool::View_ptr>()
                                       : Form_object_tool::View_ptr();
                if (!view || view->id() != view_id)
                    continue;
                QPoint const at = table->visualItemRect(item).center();
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(table->viewport()->mapToGlobal(at)),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(table->viewport(), &press);
                return;
            }
        }
        ADD_FAILURE() << "no cell of " << view_id.toStdString() << " in the palette";
    }

    // Drag previews in the map scene: the only pictures above the foreground.
    int previews() const
    {
        int found = 0;
        for (QGraphicsItem const* item : window.scene->items())
            found += dynamic_cast<Korvane::GraphicsItemAnimation const*>(item)
                     && item->zValue() > Korvane::World_scene::foreground_zvalue;
        return found;
    }

    // The model as the map file holds it.
    std::string model_bytes() const
    {
        std::vector<int> languages;
        specifications.get_ls(&languages);
        return korvane_test::save_bytes([&](auto& archive) {
            map.save(archive, 4, languages);
            specifications.save(archive, 4);
        });
    }

    // A red knight of the palette dropped on the tile; whether the scene took it.
    bool drop_red_knight(QPoint const& tile)
    {
        trigger("action_player_red");
        choose_object_tool();
        auto const view = window.object_factory->create("hero_knight");
        auto const hero = window.object_factory->create(view);
        boost::dynamic_pointer_cast<Korvane::Object_hero>(hero)->set_player(Korvane::Red);
        return drop(window.object_palette()->object_to_bytes(hero, view), tile);
    }

    QByteArray palette_bytes(char const* view_id)
    {
        auto const view = window.object_factory->create(view_id);
        return window.object_palette()->object_to_bytes(window.object_factory->create(view), view);
    }

    Fake_key_state keys;
};

}
