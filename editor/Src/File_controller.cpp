/*
 * Creates, opens, saves and closes maps, keeping the map, its specifications, the hero pool, the
 * undo history and the view in step. Opening first reads the whole file into memory. It then
 * decodes the model through a headerless binary archive and moves the texts of version-2 files to
 * one detected language. After that it registers the loaded objects in the specifications, locks
 * the pool for placed heroes, and lets the view read its own data from the same archive. Saving
 * writes the model and the view's data into one memory buffer before the file is written. A map
 * already open is closed before another is created or opened.
 */
#include <editor/Src/File_controller.h>

#include <editor/Src/Config.h>
#include <editor/Src/Memory_input_buffer.h>
#include <editor/Src/Memory_output_buffer.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View_base.h>

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Format_error.h>
#include <engine/Model/Hero_event.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_model_coding.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>

#include <tovrik/Filesystem/Whole_file.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/pointer_cast.hpp>

#include <algorithm>
#include <istream>
#include <vector>

using Korvane::MLString;

namespace {

// Version-2 files know no languages: every text stands under this id.
constexpr int unnamed_language = 0;
constexpr unsigned int version_without_languages = 2;
// Without a header the archive's first bytes are the model's own, which is what lets
// version_at_head read the version straight from the file bytes.
unsigned int const archive_flags = boost::archive::no_header | boost::archive::no_codecvt;

// The texts of the map objects that a version-2 file holds under language 0: first
// collected into one text to tell the language, then moved to that language.
class Fix_lng_visitor : public Korvane::BaseObjectVisitor,
                        public Loki::Visitor<Korvane::Object_town>,
                        public Loki::Visitor<Korvane::Object_event>,
                        public Loki::Visitor<Korvane::Object_sign> {
public:
    enum Mode { collect, fix };

    // The language matters only in fix mode; the collector is given language 0.
    Fix_lng_visitor(Mode mode, int language)
        : mode_(mode)
        , language_(language)
    {
    }

    QString const& text() const { return text_; }

    // Collect mode only appends the language-0 text; fix mode replaces the name with one holding
    // just that text under the detected language.
    void Visit(Korvane::Object_town& town) override
    {
        MLString const name = town.name();
        if (mode_ == fix)
            town.set_name(moved(name));
        else
            gather(name);
    }

    // The event is copied out, rewritten and set back, since the object is changed only through
    // set_event.
    void Visit(Korvane::Object_event& object) override
    {
        Korvane::Hero_event event;
        object.get_event(&event);
        if (mode_ == collect) {
            gather(event.message());
            return;
        }
        event.set_message(moved(event.message()));
        object.set_event(event);
    }

    void Visit(Korvane::Object_sign& sign) override
    {
        MLString const message = sign.message();
        if (mode_ == fix)
            sign.set_message(moved(message));
        else
            gather(message);
    }

    // Texts are joined without a separator, which is enough because they are only counted letter
    // by letter.
    void gather(MLString const& text) { text_ += text.GetString(unnamed_language); }

    // Every other language of the text is dropped: the result holds the one string under
    // language_.
    MLString moved(MLString const& text) const
    {
        MLString result;
        result.SetString(language_, text.GetString(unnamed_language));
        return result;
    }

private:
    Mode mode_;
    int language_;
    QString text_;
};

void visit_objects(Korvane::Map const& map, Fix_lng_visitor* visitor)
{
    std::vector<Korvane::Map::Object_ptr> objects;
    map.get_objects(&objects);
    for (auto const& object : objects)
        object->Accept(*visitor);
}

int language_with_code(Config const* settings, QString const& iso_code)
{
    boost::optional<Language_entry> const entry = settings->language_by_iso_code(iso_code);
    // An ISO code with no entry in the settings falls back to the UI language.
    return entry ? entry->id : settings->ui_language();
}

// More letters beyond ASCII than within it reads as Russian; anything else, an empty
// text included, as English.
int detected_language(Config const* settings, QString const& text)
{
    // Only letters count. For example, "Замок 5" gives 5 others against 0 ASCII and reads as
    // Russian, while a tie reads as English.
    int ascii = 0;
    int other = 0;
    for (QChar const c : text) {
        if (c.isLetter())
            ++(c.unicode() < 128 ? ascii : other);
    }
    return language_with_code(settings, other > ascii ? "ru" : "en");
}

std::uint16_t version_at_head(std::vector<char> const& bytes)
{
    // Little-endian: the bytes 0x02 0x00 give version 2; at() checks that both bytes exist.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(0)) |
                                      static_cast<unsigned char>(bytes.at(1)) << 8);
}

// Every road by which a map file fails to decode reaches the caller as one error that
// names the file.
template <typename Read>
void read_naming_file(File_controller::wpath const& path, Read const& read)
{
    // Any other exception passes through unchanged.
    try {
        read();
    } catch (Korvane::Format_error const& error) {
        throw Korvane::Format_error(path.string() + ": " + error.what());
    } catch (boost::archive::archive_exception const& error) {
        throw Korvane::Format_error(path.string() + ": the file ends early or is damaged (" + error.what() + ")");
    }
}

}

File_controller::File_controller(Config* settings, Korvane::Map* map, Korvane::Map_specifications* specifications,
                                 Korvane::Hero_pool* hero_pool, Undo_stack* undo_stack, View_base* view)
    : settings_(settings)
    , map_(map)
    , specifications_(specifications)
    , hero_pool_(hero_pool)
    , undo_stack_(undo_stack)
    , view_(view)
{
}

void File_controller::new_map(QSize const& size)
{
    // The view's tools and views of a map still open would outlive their map.
    if (map_open_)
        close_map();
    // The model is marked open before it is initialised, so a later open or new map closes it.
    map_open_ = true;
    map_->init(size);
    add_current_language(view_, specifications_);
    view_->map_created();
}

void File_controller::close_map()
{
    map_open_ = false;
    // The model parts are emptied first, then the view is told, and only then is the history
    // cleared and the actions refreshed to match.
    map_->clear();
    specifications_->clear();
    hero_pool_->clear();
    view_->map_closed();
    undo_stack_->clear();
    view_->update_actions();
}

void File_controller::save_map(wpath const& path)
{
    Memory_output_buffer bytes;
    {
        // The archive lives only in this block, so it is finished before its bytes are written to
        // the file.
        boost::archive::binary_oarchive archive(bytes, archive_flags);
        Korvane::save_map_model(archive, *map_, *specifications_);
        view_->save_view_data(path, archive, static_cast<std::uint16_t>(specifications_->version()));
    }
    // If writing the file throws, the history is not marked saved and the view is not told.
    Tovrik::Filesystem::save_file(path, bytes.bytes());
    undo_stack_->mark_saved();
    view_->map_saved(path);
    view_->update_actions();
}

void File_controller::open_map(wpath const& path)
{
    std::vector<char> bytes;
    // The file is read before the current map is closed, so a file that cannot be loaded leaves
    // the open map as it was.
    Tovrik::Filesystem::load_file(path, &bytes);
    Memory_input_buffer buffer(bytes);
    std::istream input(&buffer);
    if (map_open_)
        close_map();
    // From here on the model and the view may hold part of the file until closed.
    map_open_ = true;
    read_naming_file(path, [&] {
        boost::archive::binary_iarchive archive(input, archive_flags);
        Korvane::load_map_model(archive, map_, specifications_);
        // The version is checked only after the model has decoded, so a damaged file fails before
        // any language conversion.
        std::uint16_t const version = version_at_head(bytes);
        if (version == version_without_languages)
            fix_languages(settings_, map_, specifications_);
        // Registration comes after the language fix, so the specifications see the converted
        // objects.
        register_objects();
        add_current_language(view_, specifications_);
        view_->map_opened(path, archive, version);
    });
}

void File_controller::register_objects()
{
    std::vector<Korvane::Map::Object_ptr> objects;
    map_->get_objects(&objects);
    for (auto const& object : objects)
        specifications_->add_object(object);
    std::vector<Korvane::Map::Object_ptr> heroes;
    specifications_->get_heroes(&heroes);
    for (auto const& object : heroes) {
        // The specifications list only heroes here, hence the static cast; random heroes take no
        // lock.
        auto const hero = boost::static_pointer_cast<Korvane::Object_hero>(object);
        if (hero->identity() != Korvane::random_hero)
            hero_pool_->lock(hero->race(), hero->identity());
    }
}

// Two passes over the same texts: the first gathers every language-0 text, the second moves each
// one to the language that text suggests.
void File_controller::fix_languages(Config const* settings, Korvane::Map* map,
                                    Korvane::Map_specifications* specifications)
{
    std::vector<Korvane::Map_event> events;
    specifications->get_events(&events);
    Fix_lng_visitor collector(Fix_lng_visitor::collect, unnamed_language);
    collector.gather(specifications->name());
    collector.gather(specifications->description());
    for (Korvane::Map_event const& event : events) {
        collector.gather(event.name());
        collector.gather(event.message());
    }
    visit_objects(*map, &collector);

    int const language = detected_language(settings, collector.text());
    Fix_lng_visitor fixer(Fix_lng_visitor::fix, language);
    specifications->set_name(fixer.moved(specifications->name()));
    specifications->set_description(fixer.moved(specifications->description()));
    for (Korvane::Map_event& event : events) {
        event.set_name(fixer.moved(event.name()));
        event.set_message(fixer.moved(event.message()));
    }
    // The events were edited as copies and only take effect through this call.
    specifications->set_events(events);
    visit_objects(*map, &fixer);
    // The map's language list becomes just the detected language; open_map may then add the view's
    // current one.
    specifications->set_ls({language});
}

void add_current_language(View_base* view, Korvane::Map_specifications* specifications)
{
    int const language = view->current_language();
    std::vector<int> languages;
    specifications->get_ls(&languages);
    // A language already listed is not added twice. For example, a list of {1} with current
    // language 2 becomes {1, 2}.
    if (std::find(languages.begin(), languages.end(), language) != languages.end())
        return;
    languages.push_back(language);
    specifications->set_ls(languages);
}
