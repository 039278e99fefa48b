#pragma once

#include <editor/Src/Game_texts.h>
#include <editor/Src/Localization_row.h>

#include <engine/Model/Map_event.h>

#include <boost/shared_ptr.hpp>

#include <QString>

#include <functional>
#include <vector>

class Config;
class Undo_stack;
class View_base;

namespace Korvane {
class Game;
class Object_base;
class World_object_view_factory_base;
}

// The map's texts as the localisation table edits them, and what they were built from.
struct Localization_texts {
    using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
    // The translated name of an object's view.
    using Object_name = std::function<QString(Object_ptr const& object)>;

    // Rows in the order: map name and description, each event's name and message, hero
    // biographies (random heroes have none), town names, event-object and sign messages.
    std::vector<Localization_row> rows;
    std::vector<int> languages;
    std::vector<Korvane::Map_event> events;
    // The objects that have a row, by kind, in map order.
    std::vector<Object_ptr> heroes;
    std::vector<Object_ptr> towns;
    std::vector<Object_ptr> event_objects;
    std::vector<Object_ptr> signs;
};

// Everything the building and the applying of the texts read besides the map.
struct Localization_sources {
    Config const& config;
    Korvane::World_object_view_factory_base const& factory;
    int current_language;
    // One cache for the command: every dictionary is read once.
    Game_text_cache& cache;
};

// A hero whose biography is empty shows the default of its identity, in every
// language of the list. A malformed game-text file raises the parse error.
Localization_texts build_localization_texts(Korvane::Game const& game, Localization_sources const& sources,
                                            Localization_texts::Object_name const& object_name);

// Names the first text that is longer than a map file holds ("The text <row label> in
// <language> is longer than ..."), in the interface language; empty when every text
// fits. Hero biographies are checked as stored.
QString first_text_too_long(Korvane::Game const& game, Config const& config,
                            Localization_texts::Object_name const& object_name);

// Writes what differs between built and the edited rows and languages through the
// view's callbacks, as one modifying undo record "Edit localization"; nothing is
// recorded when nothing changed. A biography edited back to the default over the
// edited language list is stored empty. An edit that fails takes back the ones before it.
void apply_localization_texts(Localization_texts const& built, std::vector<int> edited_languages,
                              std::vector<Localization_row> const& edited_rows, Localization_sources const& sources,
                              View_base& view, Undo_stack const& undo_stack);
