/*
 * Wires a model map, its specifications and hero pool, an undo stack and a fake view into the edit
 * and undo controllers, as the application does. It also offers factories for heroes, towns and
 * decorations whose footprints are sized to the object. A test changes the map through edits,
 * wrapping each change in edit() so it forms one undo gesture, then checks the map, the stack and
 * the view's log.
 */
#pragma once

// The model, the undo history and the controllers as the application wires them, over a
// fake view.

#include <editor/Src/Edit_controller.h>
#include <editor/Src/Undo_controller.h>
#include <editor/Src/Undo_stack.h>
#include <editor/tests/support/Fake_view.h>

#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>

#include <boost/make_shared.hpp>

namespace Editor_test {

inline Korvane::Passability_matrix footprint(QSize const& size)
{
    Korvane::Passability_matrix matrix;
    // Every cell of a footprint gets Korvane::no, whatever the size: 1 x 1 for heroes and
    // decorations, 2 x 2 for towns.
    Korvane::assign(&matrix, size, Korvane::no);
    return matrix;
}

inline boost::shared_ptr<Korvane::Object_hero> make_hero(Korvane::Race race, int identity,
                                                         Korvane::Player player = Korvane::Red)
{
    auto hero = boost::make_shared<Korvane::Object_hero>(QSize(1, 1), footprint(QSize(1, 1)), race);
    hero->set_identity(identity);
    hero->set_player(player);
    return hero;
}

inline boost::shared_ptr<Korvane::Object_town> make_town(Korvane::Player player, Korvane::Race race = Korvane::Human)
{
    auto town = boost::make_shared<Korvane::Object_town>(QSize(2, 2), footprint(QSize(2, 2)), race);
    town->set_player(player);
    return town;
}

inline boost::shared_ptr<Korvane::Object_decoration> make_decoration()
{
    return boost::make_shared<Korvane::Object_decoration>(QSize(1, 1), footprint(QSize(1, 1)));
}

struct Editor_fixture {
    explicit Editor_fixture(QSize const& size = QSize(8, 8)) { map.init(size); }

    // One gesture of one edit.
    template <typename Edit>
    void edit(Edit const& change, QString const& description = "edit")
    {
        // Everything change() does between begin and commit is recorded under the one description.
        undo.begin();
        change();
        undo.commit(description, true);
    }

    Korvane::Map map;
    Korvane::Map_specifications specifications;
    Korvane::Hero_pool pool;
    Undo_stack stack;
    Fake_view view;
    // Both controllers are declared after map, specifications, pool, stack and view, so the
    // addresses they take are of members already built.
    Edit_controller edits{&map, &specifications, &pool, &stack, &view};
    Undo_controller undo{&stack, &view};
};

}
