// Editing a placed object through its property dialog: one undo record for a change,
// none for a cancel or an unchanged OK, and what was edited survives a map file.

#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/Src/View/Standard/Trigger_tile.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <stdexcept>

using namespace Editor_test;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
// Language codes passed to set_ls and used to read multilingual strings.
int const english = 37;
int const russian = 38;

// Objects are compared through their own class's equality.
template <class T>
bool same(Object_ptr const& a, Object_ptr const& b)
{
    // A null result means the object is not of class T, and the comparison is then false.
    auto const* x = dynamic_cast<T const*>(a.get());
    auto const* y = dynamic_cast<T const*>(b.get());
    return x && y && *x == *y;
}

// One object class to test: a label, a catalogue view id, a property change made in its dialog,
// and that class's equality.
struct Class_case {
    char const* label;
    char const* view_id;
    // Changes one property in the dialog.
    std::function<void(QDialog&)> change;
    std::function<bool(Object_ptr const&, Object_ptr const&)> equal;
};

// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(Class_case const& c, std::ostream* os) { *os << c.label; }

// Moves to the next player and wraps from the last back to the first. For example, with 3 items,
// index 2 goes to 0.
void choose_next_player(QDialog& dialog)
{
    auto* combo = child<QComboBox>(dialog, "combobox_player");
    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
}

class Edit_object : public testing::Test, protected Window_fixture {
protected:
    // Each test starts on a new 24 by 24 map with both languages set.
    Edit_object()
    {
        files.new_map(QSize(24, 24));
        specifications.set_ls({english, russian});
    }

    Object_ptr place(QString const& view_id, QPoint const& tile)
    {
        // The catalogue makes the view from its id, then makes the model object from that view.
        auto const view = window.object_factory->create(view_id);
        Object_ptr const object = window.object_factory->create(view);
        // As the palette places one: a random hero of a player.
        if (auto* hero = dynamic_cast<Korvane::Object_hero*>(object.get())) {
            // Identity 250 is what these tests use for a random hero.
            hero->set_identity(250);
            hero->set_player(Korvane::Red);
        }
        // The association lets update_manager find the object's view, which edit_placed and the
        // selection steps use.
        window.update_manager->add_assoc(object, view);
        edit([&] { window.add_object_callback(object, tile); });
        return object;
    }

    // Opens the object's property dialog through the window. The dialog is answered by whichever
    // Scoped_dialog_runner is alive.
    void edit_placed(Object_ptr const& object) { window.edit_object(window.update_manager->get(object).first); }

    // Returns the first object whose placing position equals the tile, or a null pointer when none
    // does.
    Object_ptr object_at(QPoint const& tile) const
    {
        std::vector<Object_ptr> objects;
        map.get_objects(&objects);
        for (Object_ptr const& object : objects)
            if (map.object_position(object) == tile)
                return object;
        return Object_ptr();
    }

    std::vector<QString> descriptions() const
    {
        return undo_history(stack);
    }

    // Translated under the "Object_view" context. This is the text expected as the dialog title
    // and in the undo description.
    QString view_name(QString const& view_id) const
    {
        return QCoreApplication::translate("Object_view", window.object_factory->create(view_id)->name().c_str());
    }
};

class Edit_each_class : public Edit_object, public testing::WithParamInterface<Class_case> {};

TEST_P(Edit_each_class, records_one_edit_for_a_change_and_nothing_for_cancel_or_an_unchanged_ok)
{
    Class_case const& c = GetParam();
    QPoint const tile(10, 5);
    Object_ptr const placed = place(c.view_id, tile);
    // The history size before any dialog, so every later check counts only the dialog's records.
    std::size_t const before = descriptions().size();
    QString const name = view_name(c.view_id);

    int runs = 0;
    {
        // The property is changed and then the dialog is cancelled, which must record nothing.
        Scoped_dialog_runner const cancel([&](QDialog& dialog) {
            ++runs;
            EXPECT_EQ(dialog.windowTitle(), name);
            c.change(dialog);
            return int(QDialog::Rejected);
        });
        edit_placed(placed);
    }
    {
        // OK without a change must also record nothing and keep the same object.
        Scoped_dialog_runner const unchanged([&](QDialog&) {
            ++runs;
            return int(QDialog::Accepted);
        });
        edit_placed(placed);
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(descriptions().size(), before);
    EXPECT_EQ(object_at(tile), placed);

    {
        Scoped_dialog_runner const accept([&](QDialog& dialog) {
            c.change(dialog);
            return int(QDialog::Accepted);
        });
        edit_placed(placed);
    }
    // A change followed by OK adds exactly one record.
    ASSERT_EQ(descriptions().size(), before + 1);
    Object_ptr const edited = object_at(tile);
    ASSERT_TRUE(edited);
    // The edit puts a new object in place of the old one instead of changing the old one.
    EXPECT_NE(edited, placed);
    EXPECT_FALSE(c.equal(edited, placed));
    // The description names the tile that trigger_tile gives, which can differ from the placing
    // tile.
    QPoint const named = trigger_tile(edited, tile);
    EXPECT_EQ(descriptions().back(), QString("Edit %1 at (%2, %3)").arg(name).arg(named.x()).arg(named.y()));
    EXPECT_FALSE(stack.is_saved());
    // The replacement is shown with a view of the same catalogue id as the original.
    EXPECT_EQ(window.scene->object_view(window.update_manager->get(edited).first)->id(),
              window.object_factory->create(c.view_id)->id());

    window.undo_callback();
    EXPECT_EQ(object_at(tile), placed);
    // Undo puts the original object back with a live view in the scene.
    EXPECT_TRUE(window.update_manager->get(placed).first->view) << "its view is back in the scene";
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

TEST_P(Edit_each_class, an_edited_object_survives_a_map_file)
{
    Class_case const& c = GetParam();
    QPoint const tile(10, 5);
    Object_ptr const placed = place(c.view_id, tile);
    {
        Scoped_dialog_runner const accept([&](QDialog& dialog) {
            c.change(dialog);
            return int(QDialog::Accepted);
        });
        edit_placed(placed);
    }
    Object_ptr const edited = object_at(tile);
    ASSERT_TRUE(edited);
    ASSERT_FALSE(c.equal(edited, placed));

    // Saving, closing and reopening replaces every object, so the check below compares by class
    // equality instead of by pointer.
    fs::path const file = folder() / "edited.map";
    files.save_map(file.wstring());
    files.close_map();
    files.open_map(file.wstring());
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(c.equal(object_at(tile), edited));
}

// Seven cases, each named after its label.
INSTANTIATE_TEST_SUITE_P(
    Seven_classes, Edit_each_class,
    testing::Values(
        Class_case{"hero", "hero_knight", choose_next_player, same<Korvane::Object_hero>},
        Class_case{"town", "town_human", choose_next_player, same<Korvane::Object_town>},
        Class_case{"monster", "creature_03",
                   [](QDialog& d) { child<QCheckBox>(d, "checkbox_monster_never_flees")->click(); },
                   same<Korvane::Object_monster>},
        Class_case{"owned", "object_sawmill", choose_next_player, same<Korvane::Object_owned>},
        Class_case{"event", "object_event", [](QDialog& d) { child<QCheckBox>(d, "checkbox_player_red")->click(); },
                   same<Korvane::Object_event>},
        Class_case{"sign", "object_sign",
                   [](QDialog& d) { child<QTextEdit>(d, "edit_message")->setPlainText("Turn back."); },
                   same<Korvane::Object_sign>},
        Class_case{"lighthouse", "lighthouse", choose_next_player, same<Korvane::Object_lighthouse>}),
    [](auto const& info) { return std::string(info.param.label); });

// Resources and artifacts open no dialog and only post a message.
TEST_F(Edit_object, a_resource_or_an_artifact_has_nothing_to_edit)
{
    for (char const* id : {"resource_02", "artefact_04"}) {
        Object_ptr const placed = place(id, QPoint(3, 3));
        std::size_t const before = descriptions().size();
        messages.clear();
        Scoped_dialog_runner const none(refusing_runner());
        edit_placed(placed);
        ASSERT_EQ(messages.size(), 1u) << id;
        EXPECT_EQ(messages.front(), "There are no editable properties for this object.");
        EXPECT_EQ(descriptions().size(), before);
        // Removed again, so the next id can be placed on the same tile.
        edit([&] { window.remove_object_callback(placed); });
    }
}

TEST_F(Edit_object, an_edit_that_raises_is_reported_and_changes_nothing)
{
    Object_ptr const placed = place("creature_05", QPoint(4, 4));
    std::size_t const before = descriptions().size();
    bool const saved = stack.is_saved();
    // Replacing the window's callback makes an accepted edit throw at the moment of replacing.
    window.replace_object_callback = [](Object_ptr const&, Object_ptr const&) {
        throw std::runtime_error("replace failed");
    };
    Scoped_dialog_runner const accept([](QDialog& dialog) {
        child<QCheckBox>(dialog, "checkbox_monster_never_flees")->click();
        return int(QDialog::Accepted);
    });
    edit_placed(placed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().contains("replace failed"));
    EXPECT_EQ(descriptions().size(), before);
    // The saved flag must be as before, because nothing was recorded.
    EXPECT_EQ(stack.is_saved(), saved);
    EXPECT_EQ(object_at(QPoint(4, 4)), placed);
}

// The window's catalogue, but one creature's view is missing from it.
class Catalogue_missing_a_creature : public Korvane::World_object_view_factory_base
{
public:
    // Owns the whole catalogue and forwards every call to it, except create by id for the missing
    // id, which throws.
    Catalogue_missing_a_creature(std::unique_ptr<Korvane::World_object_view_factory_base> whole, QString missing)
        : whole(std::move(whole)), missing(std::move(missing)) {}

    boost::shared_ptr<Korvane::World_object_view_base> create(QString const& id) const override
    {
        if (id == missing)
            throw std::runtime_error("no view " + id.toStdString());
        return whole->create(id);
    }
    boost::shared_ptr<Korvane::Object_base> create(boost::shared_ptr<Korvane::World_object_view_base> const& view) const override { return whole->create(view); }
    void save(boost::archive::binary_oarchive& out, boost::shared_ptr<Korvane::World_object_view_base> const& view, unsigned version) const override { whole->save(out, view, version); }
    void load(boost::archive::binary_iarchive& in, boost::shared_ptr<Korvane::World_object_view_base>& view, unsigned version) const override { whole->load(in, view, version); }
    QString load_id(boost::archive::binary_iarchive& in, unsigned version) const override { return whole->load_id(in, version); }
    boost::shared_ptr<Korvane::World_object_view_base> create_mini_view(boost::shared_ptr<Korvane::World_object_view_base> const& view) const override { return whole->create_mini_view(view); }
    void get_hero_info(Korvane::Race race, int identity, Hero_info* info) const override { whole->get_hero_info(race, identity, info); }
    void get_towns_names(Korvane::Race race, std::vector<std::string>* names) const override { whole->get_towns_names(race, names); }
    void get_building_info(Korvane::Race race, std::string const& name, Building_info* info) const override { whole->get_building_info(race, name, info); }
    void get_primary_skill_info(Korvane::Primary_skill skill, Primary_skill_info* info) const override { whole->get_primary_skill_info(skill, info); }
    void get_spell_info(Korvane::Spell spell, Spell_info* info) const override { whole->get_spell_info(spell, info); }
    void get_secondary_skill_info(Korvane::Secondary_skill skill, Secondary_skill_info* info) const override { whole->get_secondary_skill_info(skill, info); }
    void get_secondary_skill_level_info(Korvane::Secondary_skill_level level, Secondary_skill_level_info* info) const override { whole->get_secondary_skill_level_info(level, info); }
    void get_obstacles(Obstacles* obstacles) const override { whole->get_obstacles(obstacles); }

private:
    std::unique_ptr<Korvane::World_object_view_factory_base> const whole;
    QString const missing;
};

TEST_F(Edit_object, a_catalogue_missing_a_creature_view_is_reported_and_changes_nothing)
{
    // Each dialog that offers creatures.
    std::vector<std::pair<char const*, Object_ptr>> const placed = {
        {"hero", place("hero_knight", QPoint(2, 2))},
        {"town", place("town_human", QPoint(8, 8))},
        {"event", place("object_event", QPoint(14, 14))}};
    std::size_t const before = descriptions().size();
    // The window's catalogue is moved into the wrapper, so every later lookup goes through it.
    window.object_factory = std::make_unique<Catalogue_missing_a_creature>(std::move(window.object_factory), "creature_07");
    // The dialogs are accepted without a change, so the only error can come from the lookup of
    // creature_07.
    Scoped_dialog_runner const accept([](QDialog&) { return int(QDialog::Accepted); });
    for (auto const& [label, object] : placed) {
        SCOPED_TRACE(label);
        // The tile is read before editing, so object_at can check that the same object is still
        // there afterwards.
        QPoint const tile = map.object_position(object);
        messages.clear();
        edit_placed(object);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages.front().contains("no view creature_07")) << messages.front().toStdString();
        EXPECT_EQ(descriptions().size(), before);
        EXPECT_EQ(object_at(tile), object);
    }
}

// sendEvent delivers the key event at once, so its effects can be checked right after the call.
void press_key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST_F(Edit_object, return_or_enter_edits_the_one_selected_view_also_from_the_map_view)
{
    Object_ptr const placed = place("creature_05", QPoint(6, 6));
    int runs = 0;
    Scoped_dialog_runner const count([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Form_edit_object_monster");
        ++runs;
        return int(QDialog::Rejected);
    });
    window.update_manager->get(placed).first->item->setSelected(true);
    // The brush is the current tool, and Return does nothing with it.
    press_key(&window, Qt::Key_Return);
    EXPECT_EQ(runs, 0) << "not with a brush";
    // Alt lends the drag tool; without Alt held at the end the brush comes back.
    auto with_drag_tool = [&](QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
        press_key(&window, Qt::Key_Alt, Qt::AltModifier);
        window.update_manager->get(placed).first->item->setSelected(true);
        press_key(target, key, modifiers);
    };
    with_drag_tool(&window, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(runs, 1);
    // Keypad Enter acts like Return.
    with_drag_tool(&window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, 2);
    // The map view passes Return on to the same editing path.
    with_drag_tool(window.view_map, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(runs, 3);
    with_drag_tool(window.view_map, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(runs, 3) << "Ctrl+Return belongs to the map specifications";
    // With two views selected, Return opens no dialog.
    Object_ptr const other = place("creature_06", QPoint(9, 9));
    press_key(&window, Qt::Key_Alt, Qt::AltModifier);
    window.update_manager->get(other).first->item->setSelected(true);
    window.update_manager->get(placed).first->item->setSelected(true);
    press_key(&window, Qt::Key_Return);
    EXPECT_EQ(runs, 3) << "two selected";
}

TEST_F(Edit_object, alt_held_at_the_end_of_an_edit_keeps_the_drag_tool)
{
    Object_ptr const placed = place("creature_05", QPoint(6, 6));
    Tool_base* const brush = window.current_tool();
    ASSERT_NE(brush, window.drag_tool());
    // Fake_key_state decides what the window reads as Alt being held. Setting alt inside the
    // dialog stands for releasing Alt or not.
    Fake_key_state keys;
    // The first pass keeps Alt held and expects the drag tool. The second releases it and expects
    // the brush back.
    for (bool const held_at_end : {true, false}) {
        SCOPED_TRACE(held_at_end);
        keys.alt = true;
        press_key(&window, Qt::Key_Alt, Qt::AltModifier);
        ASSERT_EQ(window.current_tool(), window.drag_tool());
        window.update_manager->get(placed).first->item->setSelected(true);
        int runs = 0;
        Scoped_dialog_runner const release_alt_or_not([&](QDialog&) {
            ++runs;
            keys.alt = held_at_end;
            return int(QDialog::Rejected);
        });
        press_key(&window, Qt::Key_Return);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(window.current_tool(), held_at_end ? static_cast<Tool_base*>(window.drag_tool()) : brush);
    }
}

// Checks whether the pool still offers a Human identity.
bool unlocked(Korvane::Hero_pool const& pool, int identity)
{
    std::vector<int> ids;
    pool.get_unlocked(Korvane::Human, &ids);
    return std::find(ids.begin(), ids.end(), identity) != ids.end();
}

TEST_F(Edit_object, an_edited_hero_and_town_survive_a_map_file)
{
    Object_ptr const hero = place("hero_knight", QPoint(2, 2));
    Object_ptr const town = place("town_human", QPoint(8, 8));
    {
        Scoped_dialog_runner const hero_edit([](QDialog& dialog) {
            auto* identity = child<QComboBox>(dialog, "combobox_name");
            // Picks the item whose data is identity 4.
            identity->setCurrentIndex(identity->findData(4));
            child<QCheckBox>(dialog, "checkbox_primary_skill_enabled_3")->setChecked(true);
            child<QTableWidget>(dialog, "table_spells")->item(5, 0)->setCheckState(Qt::Checked);
            child<QCheckBox>(dialog, "checkbox_secondary_skill_enabled_9")->setChecked(true);
            child<QCheckBox>(dialog, "checkbox_biography_customize")->setChecked(true);
            // A non-breaking space and markup check that the text survives exactly as typed.
            child<QTextEdit>(dialog, "edit_biography")->setPlainText("A knight\u00a0of <b>Ashford</b>.");
            return int(QDialog::Accepted);
        });
        edit_placed(hero);
    }
    {
        Scoped_dialog_runner const town_edit([](QDialog& dialog) {
            child<QLineEdit>(dialog, "edit_name")->setText("Millbrook");
            child<QComboBox>(dialog, "combobox_monster_2_name")->setCurrentIndex(4);
            child<QSpinBox>(dialog, "spin_monster_2_count")->setValue(33);
            child<QCheckBox>(dialog, "checkbox_building_built_5")->setChecked(true);
            child<QCheckBox>(dialog, "checkbox_building_enabled_9")->setChecked(false);
            return int(QDialog::Accepted);
        });
        edit_placed(town);
    }
    Object_ptr const edited_hero = object_at(QPoint(2, 2));
    Object_ptr const edited_town = object_at(QPoint(8, 8));
    auto const& knight = dynamic_cast<Korvane::Object_hero const&>(*edited_hero);
    EXPECT_EQ(knight.identity(), 4);
    EXPECT_EQ(knight.biography().GetString(english), QStringLiteral("A knight\u00a0of <b>Ashford</b>."));
    // The other language gets a default biography, not an empty one.
    EXPECT_FALSE(knight.biography().GetString(russian).isEmpty()) << "the default in the other language";
    // Taking identity 4 locks it in the pool.
    EXPECT_FALSE(unlocked(pool, 4));
    EXPECT_EQ(dynamic_cast<Korvane::Object_town const&>(*edited_town).name().GetString(english), "Millbrook");

    fs::path const file = folder() / "edited.map";
    files.save_map(file.wstring());
    files.close_map();
    files.open_map(file.wstring());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(same<Korvane::Object_hero>(object_at(QPoint(2, 2)), edited_hero));
    EXPECT_TRUE(same<Korvane::Object_town>(object_at(QPoint(8, 8)), edited_town));
    // After reopening, identity 4 is still locked and identity 0 is free.
    EXPECT_FALSE(unlocked(pool, 4)) << "the new identity stays taken after reopening";
    EXPECT_TRUE(unlocked(pool, 0));
}

}
