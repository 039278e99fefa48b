/*
 * Builds one table row for each multi-language text of a map and writes edited rows back to the
 * map through the view's callbacks. collect_texts lists the rows in a fixed order: map name, map
 * description, a name and a message for each map event, then each hero's biography, each town's
 * name, each event object's message and each sign's message. edit_changes walks the edited rows in
 * that same order and matches them to the built ones by position, so the two orders must stay in
 * step. apply_localization_texts wraps those writes in one callback batch, and first_text_too_long
 * reports the first text too long to save.
 */
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>

#include <editor/Src/Config.h>
#include <editor/Src/Map_text_length.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Trigger_tile.h>
#include <editor/Src/View_base.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <boost/make_shared.hpp>

#include <loki/Visitor.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

using Object_ptr = Localization_texts::Object_ptr;

// Labels are looked up in the "Form_main" context, so they share their translations with the main
// form's texts.
QString tr_main(char const* text)
{
    return QCoreApplication::translate("Form_main", text);
}

// Sorts map objects into the kind lists of the texts. Visit gets only a reference, so the caller
// stores the shared pointer in object before each Accept, and that pointer is what gets listed.
class Visitor : public Korvane::BaseObjectVisitor,
                public Loki::Visitor<Korvane::Object_hero>,
                public Loki::Visitor<Korvane::Object_town>,
                public Loki::Visitor<Korvane::Object_event>,
                public Loki::Visitor<Korvane::Object_sign>
{
public:
    explicit Visitor(Localization_texts& texts) : texts(texts) {}

    Object_ptr object;

    void Visit(Korvane::Object_hero& hero) override
    {
        // A hero whose identity is random_hero gets no row, so its biography is never shown or
        // edited here.
        if (hero.identity() != Korvane::random_hero)
            texts.heroes.push_back(object);
    }
    void Visit(Korvane::Object_town&) override { texts.towns.push_back(object); }
    void Visit(Korvane::Object_event&) override { texts.event_objects.push_back(object); }
    void Visit(Korvane::Object_sign&) override { texts.signs.push_back(object); }

private:
    Localization_texts& texts;
};

// An unchecked downcast, valid only because the visitor filled each list with objects of that one
// type.
template <typename Object>
Object& as(Object_ptr const& object)
{
    return static_cast<Object&>(*object);
}

// Takes the factory's biography for the hero's race and identity and translates it in the
// "Hero_biography" context into the current language. translate_by_game_texts then handles the
// map's other languages. Rows use this for heroes without a biography of their own, and
// edit_changes uses it again to recognise an unchanged default.
Korvane::MLString default_biography(Korvane::Object_hero const& hero, std::vector<int> const& languages,
                                    Localization_sources const& sources)
{
    Korvane::World_object_view_factory_base::Hero_info info;
    sources.factory.get_hero_info(hero.race(), hero.identity(), &info);
    Korvane::MLString text;
    text.SetString(sources.current_language,
                   QCoreApplication::translate("Hero_biography", info.biography.c_str()));
    translate_by_game_texts(&sources.config, &sources.cache, languages, &text, sources.current_language,
                            "Hero_biography");
    return text;
}

// The event is read into a local copy; the object itself is not changed.
Korvane::MLString hero_event_message(Object_ptr const& object)
{
    Korvane::Hero_event event;
    as<Korvane::Object_event>(object).get_event(&event);
    return event.message();
}

// The table edits every text in one multi-line box; a text that a one-line field shows
// (a name) keeps one line in each language changed there, whether typed, imported or
// translated. Languages left alone keep their text as it was.
Korvane::MLString one_line(Korvane::MLString text, Korvane::MLString const& before, std::vector<int> const& languages)
{
    // Only languages whose text is present and differs from before are folded. For example, if
    // language 1 goes from "A" to "A\nB" and language 2 keeps "C\nD", only language 1 is folded
    // into one line.
    for (int const language : languages) {
        QString const edited = text.GetString(language);
        if (!edited.isNull() && edited != before.GetString(language))
            text.SetString(language, folded_into_one_line(edited));
    }
    return text;
}

// Row 0 is the name, row 1 the description, then two rows per map event, then one row per hero,
// town, event object and sign. For example, with 3 map events the first hero is row 8. Each
// changed row leads to exactly one callback, and rows that are unchanged send nothing.
void edit_changes(Localization_texts const& built, std::vector<int>& languages,
                  std::vector<Localization_row> const& rows, Localization_sources const& sources, View_base& view)
{
    // Both lists are sorted so that a change in language order alone does not count as a change.
    // languages is the caller's by-value copy, so sorting it in place is harmless.
    std::vector<int> before = built.languages;
    std::sort(before.begin(), before.end());
    std::sort(languages.begin(), languages.end());
    if (languages != before)
        view.set_ls_callback(languages);

    auto const changed = [&](std::size_t row) { return rows[row].text != built.rows[row].text; };
    auto const one_line_text = [&](std::size_t row) { return one_line(rows[row].text, built.rows[row].text, languages); };
    if (changed(0))
        view.set_name_callback(one_line_text(0));
    if (changed(1))
        view.set_description_callback(rows[1].text);

    std::size_t row = 2;
    // The whole event list goes to set_events_callback as soon as any event changed, so events
    // that were left unchanged are sent as they were.
    std::vector<Korvane::Map_event> events = built.events;
    bool events_changed = false;
    for (Korvane::Map_event& event : events) {
        if (changed(row)) {
            event.set_name(one_line_text(row));
            events_changed = true;
        }
        if (changed(row + 1)) {
            event.set_message(rows[row + 1].text);
            events_changed = true;
        }
        row += 2;
    }
    if (events_changed)
        view.set_events_callback(events);

    for (Object_ptr const& hero : built.heroes) {
        if (changed(row)) {
            // The edit goes into a copy, and replace_object_callback swaps that copy in for the
            // old object; the object held in built stays as it was.
            auto copy = boost::make_shared<Korvane::Object_hero>(as<Korvane::Object_hero>(hero));
            // If the edited text matches the default biography, it is stored empty, so the hero
            // keeps following the default rather than freezing a copy of it.
            bool const is_default = rows[row].text == default_biography(*copy, languages, sources);
            copy->set_biography(is_default ? Korvane::MLString() : rows[row].text);
            view.replace_object_callback(hero, copy);
        }
        ++row;
    }
    for (Object_ptr const& town : built.towns) {
        if (changed(row)) {
            auto copy = boost::make_shared<Korvane::Object_town>(as<Korvane::Object_town>(town));
            copy->set_name(one_line_text(row));
            view.replace_object_callback(town, copy);
        }
        ++row;
    }
    for (Object_ptr const& object : built.event_objects) {
        if (changed(row)) {
            auto copy = boost::make_shared<Korvane::Object_event>(as<Korvane::Object_event>(object));
            Korvane::Hero_event event;
            copy->get_event(&event);
            event.set_message(rows[row].text);
            copy->set_event(event);
            view.replace_object_callback(object, copy);
        }
        ++row;
    }
    for (Object_ptr const& sign : built.signs) {
        if (changed(row)) {
            auto copy = boost::make_shared<Korvane::Object_sign>(as<Korvane::Object_sign>(sign));
            copy->set_message(rows[row].text);
            view.replace_object_callback(sign, copy);
        }
        ++row;
    }
}

} // namespace

namespace {

// A hero's biography as a row shows it, given the map's languages.
using Biography_of = std::function<Korvane::MLString(Korvane::Object_hero const& hero, std::vector<int> const& languages)>;

// biography_of decides what a hero row shows: the default-filled text for editing, or only the
// stored biography for the length check.
Localization_texts collect_texts(Korvane::Game const& game, Localization_texts::Object_name const& object_name,
                                 Biography_of const& biography_of)
{
    Korvane::Map const& map = *game.map();
    Korvane::Map_specifications const& specs = *game.map_specifications();
    Localization_texts texts;
    std::vector<Object_ptr> objects;
    map.get_objects(&objects);
    Visitor visitor(texts);
    // object must be set before Accept, because each Visit pushes this pointer.
    for (Object_ptr const& object : objects) {
        visitor.object = object;
        object->Accept(visitor);
    }
    specs.get_ls(&texts.languages);

    auto const add = [&](QString const& label, std::string const& context, Korvane::MLString const& text) {
        texts.rows.push_back(Localization_row{label, context, text});
    };
    auto const object_label = [&](Object_ptr const& object, char const* text) {
        QPoint const tile = trigger_tile(object, map.object_position(object));
        return object_tile_text(tr_main(text), object_name(object), tile);
    };
    // The order of these add calls is the row order that edit_changes depends on.
    add(tr_main("Map: name"), std::string(), specs.name());
    add(tr_main("Map: description"), std::string(), specs.description());
    specs.get_events(&texts.events);
    for (Korvane::Map_event const& event : texts.events) {
        add(tr_main("Map event: name"), std::string(), event.name());
        add(tr_main("Map event: message"), std::string(), event.message());
    }
    for (Object_ptr const& object : texts.heroes)
        add(object_label(object, "%1 at (%2, %3): biography"), "Hero_biography",
            biography_of(as<Korvane::Object_hero>(object), texts.languages));
    for (Object_ptr const& town : texts.towns)
        add(object_label(town, "%1 at (%2, %3): name"), "Town_name", as<Korvane::Object_town>(town).name());
    for (Object_ptr const& object : texts.event_objects)
        add(object_label(object, "%1 at (%2, %3): message"), std::string(), hero_event_message(object));
    for (Object_ptr const& sign : texts.signs)
        add(object_label(sign, "%1 at (%2, %3): message"), std::string(), as<Korvane::Object_sign>(sign).message());
    return texts;
}

} // namespace

// A hero with a biography of its own shows it; an empty one shows the default text instead.
Localization_texts build_localization_texts(Korvane::Game const& game, Localization_sources const& sources,
                                            Localization_texts::Object_name const& object_name)
{
    return collect_texts(game, object_name, [&](Korvane::Object_hero const& hero, std::vector<int> const& languages) {
        Korvane::MLString const own = hero.biography();
        return own.IsEmpty() ? default_biography(hero, languages, sources) : own;
    });
}

QString first_text_too_long(Korvane::Game const& game, Config const& config,
                            Localization_texts::Object_name const& object_name)
{
    // Defaults are not stored in the map file, so only the biographies a hero really holds are
    // measured.
    Localization_texts const texts = collect_texts(
        game, object_name, [](Korvane::Object_hero const& hero, std::vector<int> const&) { return hero.biography(); });
    for (Localization_row const& row : texts.rows) {
        for (int const language : texts.languages) {
            // The length is counted in QString UTF-16 units. Rows are checked in table order and
            // languages in the map's order, and the first text over the limit is the one reported.
            if (row.text.GetString(language).size() <= max_map_text_length)
                continue;
            QString const name = QCoreApplication::translate("Language", config.get_language(language).name.c_str());
            return tr_main("The text \"%1\" in %2 is longer than the %3 characters a map file holds: "
                       "shorten it, then save again.")
                .arg(row.label, name, QString::number(max_map_text_length));
        }
    }
    // An empty string means every text fits.
    return QString();
}

void apply_localization_texts(Localization_texts const& built, std::vector<int> edited_languages,
                              std::vector<Localization_row> const& edited_rows, Localization_sources const& sources,
                              View_base& view, Undo_stack const& undo_stack)
{
    // All edits are grouped into one callback batch.
    view.begin_callback();
    discard_on_failure(view, [&] { edit_changes(built, edited_languages, edited_rows, sources, view); });
    // The commit happens only when the edits left something pending on the undo stack, so a dialog
    // closed without changes adds no "Edit localization" step.
    if (undo_stack.has_pending())
        view.commit_callback(tr_main("Edit localization"), true);
}
