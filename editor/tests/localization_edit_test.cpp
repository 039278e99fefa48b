// The map's texts gathered for the localisation table and the table's edits applied
// as the main window applies them.

#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Settings_fixture.h>
#include <editor/tests/support/Undo_history.h>

#include <engine/Model/Game.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_sign.h>

#include <boost/bind/bind.hpp>

#include <gtest/gtest.h>

#include <map>

using namespace Editor_test;
using namespace Korvane;
using namespace boost::placeholders;

namespace {

// Language numbers used both as MLString keys and as entries of the map's list; the tests rely on
// english being the language the view and the sources show.
int const english = 37;
int const russian = 38;
int const german = 39;

// Sets each pair's text under its language, in the given order; an empty list gives a default
// MLString.
MLString text(std::vector<std::pair<int, QString>> const& texts)
{
    MLString result;
    for (auto const& [language, value] : texts)
        result.SetString(language, value);
    return result;
}

// A 16 by 16 map whose specifications, two map events and six placed objects produce every kind of
// row the table has. The view's callbacks are bound to the undo and edit controllers, so applying
// the table runs the same begin, commit or discard path and the same setters the main window uses.
class Localization_edit : public testing::Test, protected Editor_fixture {
protected:
    Localization_edit() : Editor_fixture(QSize(16, 16))
    {
        view.language = english;
        // begin, commit and discard frame one undo record; the set_* and replace_object callbacks
        // feed each applied change into the edit controller between them, so one apply makes at
        // most one record.
        view.begin_callback = boost::bind(&Undo_controller::begin, &undo);
        view.commit_callback = boost::bind(&Undo_controller::commit, &undo, _1, _2);
        view.discard_callback = boost::bind(&Undo_controller::discard, &undo);
        view.set_ls_callback = boost::bind(&Edit_controller::set_ls, &edits, _1);
        view.set_name_callback = boost::bind(&Edit_controller::set_name, &edits, _1);
        view.set_description_callback = boost::bind(&Edit_controller::set_description, &edits, _1);
        view.set_events_callback = boost::bind(&Edit_controller::set_events, &edits, _1);
        view.replace_object_callback = boost::bind(&Edit_controller::replace_object, &edits, _1, _2);

        // The list names russian before english; building keeps that order, while applying new
        // languages reorders it, as the second test shows.
        specifications.set_ls({russian, english});
        specifications.set_name(text({{english, "Sea"}}));
        specifications.set_description(text({{english, "Two\nlines"}}));
        // The first event has only an english name and the second only a russian message, so the
        // four event rows include english texts that are empty.
        Map_event first;
        first.set_name(text({{english, "First"}}));
        Map_event second;
        second.set_message(text({{russian, "Второе"}}));
        specifications.set_events({first, second});

        // Identity 0 has its own biography, identity 1 none, so its row shows a default text, and
        // identity 250 gets no row at all: nothing is expected at (3, 3).
        own_hero = make_hero(Human, 0);
        own_hero->set_biography(text({{english, "My own <b>story</b>"}}));
        default_hero = make_hero(Human, 1);
        random_hero = make_hero(Human, 250);
        town = make_town(Red);
        town->set_name(text({{english, "Alexander"}}));
        // The message holds a no-break space (U+00A0), which must reach the row unchanged.
        event_object = boost::make_shared<Object_event>(QSize(1, 1), footprint(QSize(1, 1)));
        Hero_event event;
        event.set_message(text({{english, "Gold\u00a0!"}}));
        event_object->set_event(event);
        sign = boost::make_shared<Object_sign>(QSize(1, 1), footprint(QSize(1, 1)));
        sign->set_message(text({{english, "Stop"}}));
        // The sign is placed first, yet its row comes last: object rows follow position, (1, 2) to
        // (9, 9), not the order of placement.
        edit([&] {
            edits.add_object(sign, QPoint(9, 9));
            edits.add_object(own_hero, QPoint(1, 2));
            edits.add_object(random_hero, QPoint(3, 3));
            edits.add_object(town, QPoint(5, 6));
            edits.add_object(default_hero, QPoint(4, 4));
            edits.add_object(event_object, QPoint(7, 8));
        }, "Place");
        // Marking the stack saved right after "Place" lets the tests see whether an apply leaves
        // the saved state.
        stack.mark_saved();
    }

    // english is the default language passed to the sources, and the same cache serves every build
    // and apply of a test.
    Localization_sources sources() { return Localization_sources{*config, sample_object_factory(), english, cache}; }

    Localization_texts build()
    {
        // Every object is named "Obj", so object labels read "Obj at (x, y): field".
        return build_localization_texts(game, sources(), [](Map::Object_ptr const&) { return QStringLiteral("Obj"); });
    }

    std::vector<QString> history() const
    {
        return undo_history(stack);
    }

    // settings is declared before config because config is initialised from settings.read(), and
    // members are initialised in declaration order.
    Settings_fixture settings;
    std::unique_ptr<Config> config = settings.read();
    Game game{&map, &specifications, &pool};
    Game_text_cache cache;
    boost::shared_ptr<Object_hero> own_hero, default_hero, random_hero;
    boost::shared_ptr<Object_town> town;
    boost::shared_ptr<Object_event> event_object;
    boost::shared_ptr<Object_sign> sign;
};

TEST_F(Localization_edit, rows_stand_in_order_with_their_labels_and_contexts)
{
    // Eleven rows: two for the map, two per map event, then one per object that has a text, the
    // random hero excepted.
    Localization_texts const texts = build();
    struct Expected {
        QString label;
        std::string context;
        QString english_text;
    };
    std::vector<Expected> const expected = {
        {"Map: name", "", "Sea"},
        {"Map: description", "", "Two\nlines"},
        {"Map event: name", "", "First"},
        {"Map event: message", "", ""},
        {"Map event: name", "", ""},
        {"Map event: message", "", ""},
        {"Obj at (1, 2): biography", "Hero_biography", "My own <b>story</b>"},
        {"Obj at (4, 4): biography", "Hero_biography", "Hero Aria biography."},
        {"Obj at (5, 6): name", "Town_name", "Alexander"},
        {"Obj at (7, 8): message", "", "Gold\u00a0!"},
        {"Obj at (9, 9): message", "", "Stop"},
    };
    ASSERT_EQ(expected.size(), texts.rows.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].label, texts.rows[i].label) << i;
        EXPECT_EQ(expected[i].context, texts.rows[i].context) << i;
        EXPECT_EQ(expected[i].english_text, texts.rows[i].text.GetString(english)) << i;
    }
    // Row 5, the second event's message, carries only the russian text.
    EXPECT_EQ(QStringLiteral("Второе"), texts.rows[5].text.GetString(russian));
    EXPECT_EQ((std::vector<int>{russian, english}), texts.languages);
}

TEST_F(Localization_edit, an_unchanged_run_commits_nothing_and_keeps_the_mark)
{
    Localization_texts const texts = build();
    // Passing the built languages and rows back unchanged must add no record, keep the saved mark
    // and leave the default hero's stored biography empty, even though its row shows a default
    // text.
    apply_localization_texts(texts, texts.languages, texts.rows, sources(), view, stack);
    EXPECT_EQ(std::vector<QString>{"Place"}, history());
    EXPECT_TRUE(stack.is_saved());
    EXPECT_TRUE(default_hero->biography().IsEmpty());
}

TEST_F(Localization_edit, every_change_becomes_one_record_and_one_undo_restores_it)
{
    Localization_texts const texts = build();
    std::vector<Localization_row> rows = texts.rows;
    std::vector<int> languages = {russian, english, german};
    // Each row gets a different german text, its label plus " de", so every field must be written
    // for the rebuilt rows to match.
    for (Localization_row& row : rows)
        row.text.SetString(german, row.label + " de");
    apply_localization_texts(texts, languages, rows, sources(), view, stack);
    EXPECT_EQ((std::vector<QString>{"Place", "Edit localization"}), history());
    EXPECT_FALSE(stack.is_saved());

    std::vector<int> ls;
    specifications.get_ls(&ls);
    // After the apply the list reads english, russian, german, not the order passed in.
    EXPECT_EQ((std::vector<int>{english, russian, german}), ls);
    Localization_texts const again = build();
    ASSERT_EQ(rows.size(), again.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].text.GetString(german), again.rows[i].text.GetString(german)) << i;

    undo.undo();
    specifications.get_ls(&ls);
    EXPECT_EQ((std::vector<int>{russian, english}), ls);
    // Undo puts replaced objects back; rows are compared by what they stand for.
    auto const by_label = [](Localization_texts const& built) {
        std::multimap<QString, QString> result;
        for (Localization_row const& row : built.rows)
            result.emplace(row.label, row.text.GetString(english) + "|" + row.text.GetString(russian) + "|" +
                                          row.text.GetString(german));
        return result;
    };
    EXPECT_EQ(by_label(texts), by_label(build()));
}

TEST_F(Localization_edit, names_keep_one_line_in_the_languages_changed_and_other_texts_keep_their_lines)
{
    // A line break that came with the file, in a language the table leaves alone, stays.
    specifications.set_name(text({{english, "Sea"}, {russian, "Мо\nре"}}));
    Localization_texts const texts = build();
    std::vector<Localization_row> rows = texts.rows;
    // The typed text mixes \n, \t, \r\n and U+2028; in name rows each of these becomes one space
    // ("c\r\nd" gives "c d"), so the result is "a b c d e", while other rows keep the text as
    // typed.
    QString const typed = "a\nb\tc\r\nd\u2028e";
    for (Localization_row& row : rows)
        row.text.SetString(english, typed);
    apply_localization_texts(texts, texts.languages, rows, sources(), view, stack);

    Localization_texts const applied = build();
    ASSERT_EQ(rows.size(), applied.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Name rows are told apart by their label ending in "name": the map, event and town names.
        bool const name = applied.rows[i].label.endsWith("name");
        EXPECT_EQ(applied.rows[i].text.GetString(english), name ? "a b c d e" : typed) << applied.rows[i].label.toStdString();
    }
    // Only english was changed, so the break in the russian name stays.
    EXPECT_EQ(specifications.name().GetString(russian), "Мо\nре");
}

TEST_F(Localization_edit, a_biography_edited_back_to_the_default_is_stored_empty)
{
    Localization_texts const texts = build();
    std::vector<Localization_row> rows = texts.rows;
    // The own biography becomes the default text of its identity over the list.
    Localization_texts const defaults = [&] {
        own_hero->set_biography(MLString());
        Localization_texts built = build();
        own_hero->set_biography(texts.rows[6].text);
        return built;
    }();
    // Row 6 is edited to that default text, and row 7, the default hero, is given a real text.
    rows[6].text = defaults.rows[6].text;
    rows[7].text.SetString(english, "Changed");
    apply_localization_texts(texts, texts.languages, rows, sources(), view, stack);
    std::vector<Map::Object_ptr> objects;
    map.get_objects(&objects);
    for (Map::Object_ptr const& object : objects) {
        auto const hero = boost::dynamic_pointer_cast<Object_hero>(object);
        // Skips objects that are not heroes and the random hero, which has no row.
        if (!hero || hero->identity() == 250)
            continue;
        // Identity 0 now matches its default and is stored empty; identity 1 stores "Changed".
        // Both changes share one record.
        if (hero->identity() == 0)
            EXPECT_TRUE(hero->biography().IsEmpty());
        else
            EXPECT_EQ(QStringLiteral("Changed"), hero->biography().GetString(english));
    }
    EXPECT_EQ((std::vector<QString>{"Place", "Edit localization"}), history());
}

} // namespace
