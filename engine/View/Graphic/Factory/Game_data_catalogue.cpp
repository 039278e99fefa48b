/*
 * Serves names, descriptions and icons of heroes, towns, buildings, skills and spells, built from
 * the Game_data_texts tables and image sheets under root. Each table is built on the first call to
 * its accessor through at_first_use and kept for later calls. The get_ methods copy an entry out
 * or, when the key is absent, write placeholder fields. Icons start transparent and are then
 * painted from their sheet cell, so a missing or unreadable sheet leaves them transparent.
 * Obstacle groups are read from XML anew on every call.
 */
#include <engine/View/Graphic/Factory/Game_data_catalogue.h>

#include <engine/Model/Game_tables.h>
#include <engine/View/Graphic/Factory/Game_data_texts.h>

#include <tovrik_qt/Conversions.h>
#include <tovrik_qt/Images.h>
#include <tovrik_qt/Xml_documents.h>

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QRect>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Korvane {

namespace {

using Tovrik::Filesystem::wpath;

// Sheet cells are square, measured in pixels: 32 for skill, spell and face icons, 64 for
// buildings.
constexpr int icon_side = 32;
constexpr int building_icon_side = 64;
// Cells per row of the building and spell sheets.
constexpr int building_icons_per_row = 4;
constexpr int spells_per_row = 9;

// Every entry starts with this pixmap, so an entry that its sheet cannot supply still has an icon
// of the right size.
QPixmap transparent_pixmap(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A null pixmap when the sheet is missing, cannot be decoded or is cut short; painting
// from it then leaves the icons transparent.
QPixmap load_sheet(wpath const& path)
{
    return QPixmap::fromImage(Tovrik::Qt::load_or_null(path));
}

// Copies the sheet's cell to the icon's top-left corner; a null sheet leaves the icon as it was.
void paint_cell(QPixmap* icon, QPixmap const& sheet, QRect const& cell)
{
    if (sheet.isNull())
        return;
    QPainter painter(icon);
    painter.drawPixmap(QPoint(0, 0), sheet, cell);
}

// Column 3, row 1 gives the rectangle at (96, 32), 32 by 32.
QRect icon_cell(int column, int row)
{
    return QRect(column * icon_side, row * icon_side, icon_side, icon_side);
}

// Skills and spells: a name, a description and an icon cell of one sheet.
template <class Key, class Info, class Cell_of>
void fill_named(std::map<Key, Info>* entries, Text_table<Named_text> const& texts, wpath const& sheet_path,
                Cell_of cell_of)
{
    // Keys come from position: the nth text becomes key n, so the texts must stand in the order of
    // the key's values.
    int value = 0;
    for (Named_text const& text : texts) {
        Info info;
        info.pixmap = transparent_pixmap(icon_side);
        info.name = text.name;
        info.description = text.description;
        entries->emplace(static_cast<Key>(value++), info);
    }
    // The sheet is loaded once, after every entry exists, and each entry is painted from the cell
    // of its key.
    QPixmap const sheet = load_sheet(sheet_path);
    for (auto& entry : *entries)
        paint_cell(&entry.second.pixmap, sheet, cell_of(static_cast<int>(entry.first)));
}

// The table is filled aside and moved in only after fill returns, so if fill throws, the optional
// stays empty and the next call builds the table again; later calls return the kept table.
template <class Table, class Fill>
Table const& at_first_use(std::optional<Table>& table, Fill const& fill)
{
    if (!table) {
        Table made;
        fill(&made);
        table = std::move(made);
    }
    return *table;
}

// A found entry is copied whole; otherwise only pixmap, name and description are written, and
// other fields of *info keep their values.
template <class Key, class Info>
void look_up_named(std::map<Key, Info> const& entries, Key key, Info* info, char const* unknown_name,
                   char const* unknown_description)
{
    auto const found = entries.find(key);
    if (found != entries.end()) {
        *info = found->second;
        return;
    }
    info->pixmap = transparent_pixmap(icon_side);
    info->name = unknown_name;
    info->description = unknown_description;
}

// Values come in document order; a null list element, which firstChildElement gives for a missing
// tag, yields an empty vector, and a child without the attribute gives an empty string.
std::vector<QString> attributes_of_children(QDomElement const& list, QString const& tag, QString const& attribute)
{
    std::vector<QString> values;
    for (QDomElement child = list.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        values.push_back(child.attribute(attribute));
    return values;
}

} // namespace

// Only stores the root; no file is read until an accessor needs it.
Game_data_catalogue::Game_data_catalogue(wpath const& root)
    : root_(root)
{
}

Game_data_catalogue::Heroes const& Game_data_catalogue::heroes() const
{
    return at_first_use(heroes_, [this](Heroes* heroes) { fill_heroes(heroes); });
}

Game_data_catalogue::Town_names const& Game_data_catalogue::town_names() const
{
    // assign replaces the race's list, so a later text of the same race overrides an earlier one
    // instead of adding to it.
    return at_first_use(town_names_, [](Town_names* names) {
        for (Town_names_text const& text : town_names_texts())
            (*names)[static_cast<Race>(text.race)].assign(text.names.begin(), text.names.end());
    });
}

Game_data_catalogue::Buildings const& Game_data_catalogue::buildings() const
{
    return at_first_use(buildings_, [this](Buildings* buildings) { fill_buildings(buildings); });
}

Game_data_catalogue::Primary_skills const& Game_data_catalogue::primary_skills() const
{
    return at_first_use(primary_skills_, [this](Primary_skills* skills) {
        // Primary and secondary skills lie in one row: skill n at column n.
        fill_named(skills, primary_skill_texts(), root_ / "hero_parameters.png",
                   [](int value) { return icon_cell(value, 0); });
    });
}

Game_data_catalogue::Spells const& Game_data_catalogue::spells() const
{
    return at_first_use(spells_, [this](Spells* spells) {
        // Nine per row: spell 20 lies at column 2, row 2, so at pixel (64, 64).
        fill_named(spells, spell_texts(), root_ / "magic.png",
                   [](int value) { return icon_cell(value % spells_per_row, value / spells_per_row); });
    });
}

Game_data_catalogue::Secondary_skills const& Game_data_catalogue::secondary_skills() const
{
    return at_first_use(secondary_skills_, [this](Secondary_skills* skills) {
        fill_named(skills, secondary_skill_texts(), root_ / "hero_abils.png",
                   [](int value) { return icon_cell(value, 0); });
    });
}

Game_data_catalogue::Skill_levels const& Game_data_catalogue::skill_levels() const
{
    // Levels get keys by position as in fill_named but carry only a name, with no icon.
    return at_first_use(skill_levels_, [](Skill_levels* levels) {
        int value = 0;
        for (char const* name : skill_level_texts()) {
            Base::Secondary_skill_level_info info;
            info.name = name;
            levels->emplace(static_cast<Secondary_skill_level>(value++), info);
        }
    });
}

void Game_data_catalogue::fill_heroes(Heroes* heroes) const
{
    for (Hero_text const& text : hero_texts()) {
        Base::Hero_info info;
        info.pixmap = transparent_pixmap(icon_side);
        info.name = text.name;
        for (auto const& skill : text.secondary_skills)
            info.secondary_skills.emplace_back(static_cast<Secondary_skill>(skill.first),
                                               static_cast<Secondary_skill_level>(skill.second));
        info.biography = std::string("Hero ") + text.name + " biography.";
        // Keyed by race and index; emplace keeps the first entry if two texts share a key.
        heroes->emplace(std::make_pair(static_cast<Race>(text.race), text.index), info);
    }
    QPixmap const faces = load_sheet(root_ / "heroes_faces.bmp");
    for (auto& hero : *heroes)
        paint_cell(&hero.second.pixmap, faces, icon_cell(hero.first.second, hero.first.first));
}

void Game_data_catalogue::fill_buildings(Buildings* buildings) const
{
    for (Building_text const& text : building_texts()) {
        Base::Building_info info;
        info.pixmap = transparent_pixmap(building_icon_side);
        info.description = text.description;
        buildings->emplace(std::make_pair(static_cast<Race>(text.race), std::string(text.name)), info);
    }
    // Indexed by race value; a race whose sheet file is absent gets no entry in sheets.
    static char const* const sheet_names[race_count] = {"human_buildings.bmp", "elven_buildings.bmp",
                                                        "undead_buildings.bmp", "lord_buildings.bmp"};
    std::map<Race, QPixmap> sheets;
    for (int race = 0; race < race_count; ++race) {
        wpath const path = root_ / sheet_names[race];
        if (boost::filesystem::exists(path))
            sheets[static_cast<Race>(race)] = load_sheet(path);
    }
    for (auto& building : *buildings) {
        Race const race = building.first.first;
        auto const sheet = sheets.find(race);
        // Buildings of a race without a sheet keep their transparent icon.
        if (sheet == sheets.end())
            continue;
        // The name's position in the race's building row picks the cell, four per row: position 5
        // lies at column 1, row 1, so at (64, 64).
        Town_building_row const& names = *town_building_names(race);
        auto const position = std::find_if(names.begin(), names.end(), [&](char const* name) {
            return building.first.second == name;
        });
        int const i = static_cast<int>(std::distance(names.begin(), position));
        QRect const cell((i % building_icons_per_row) * building_icon_side,
                         (i / building_icons_per_row) * building_icon_side, building_icon_side, building_icon_side);
        paint_cell(&building.second.pixmap, sheet->second, cell);
    }
}

void Game_data_catalogue::get_hero_info(Race race, int index, Base::Hero_info* info) const
{
    Heroes const& entries = heroes();
    auto const found = entries.find(std::make_pair(race, index));
    if (found != entries.end()) {
        *info = found->second;
        return;
    }
    // A missing hero gets a placeholder pixmap, name and biography; secondary_skills keeps what
    // the caller passed in.
    info->pixmap = transparent_pixmap(icon_side);
    info->name = "***Hero name";
    info->biography = "***Hero biography";
}

void Game_data_catalogue::get_towns_names(Race race, std::vector<std::string>* names) const
{
    Town_names const& names_of_races = town_names();
    auto const found = names_of_races.find(race);
    // For a race with no names, *names is left unchanged.
    if (found != names_of_races.end())
        *names = found->second;
}

void Game_data_catalogue::get_building_info(Race race, std::string const& name, Base::Building_info* info) const
{
    Buildings const& entries = buildings();
    auto const found = entries.find(std::make_pair(race, name));
    if (found != entries.end()) {
        *info = found->second;
        return;
    }
    // The placeholder uses the 64-pixel building size.
    info->pixmap = transparent_pixmap(building_icon_side);
    info->description = "***Building description";
}

void Game_data_catalogue::get_primary_skill_info(Primary_skill skill, Base::Primary_skill_info* info) const
{
    look_up_named(primary_skills(), skill, info, "***Primary skill name", "***Primary skill description");
}

void Game_data_catalogue::get_spell_info(Spell spell, Base::Spell_info* info) const
{
    look_up_named(spells(), spell, info, "***Spell name", "***Spell description");
}

void Game_data_catalogue::get_secondary_skill_info(Secondary_skill skill, Base::Secondary_skill_info* info) const
{
    look_up_named(secondary_skills(), skill, info, "***Secondary skill name", "***Secondary skill description");
}

void Game_data_catalogue::get_secondary_skill_level_info(Secondary_skill_level level,
                                                         Base::Secondary_skill_level_info* info) const
{
    Skill_levels const& levels = skill_levels();
    auto const found = levels.find(level);
    // Only the name field is written.
    info->name = found != levels.end() ? found->second.name : "***Secondary skill level name";
}

void Game_data_catalogue::get_obstacles(Base::Obstacles* obstacles) const
{
    // Read on every call rather than cached; a missing file returns without touching *obstacles,
    // and groups are appended to any already there.
    wpath const path = root_ / "Obstacles.xml";
    if (!boost::filesystem::exists(path))
        return;
    QDomDocument document;
    Tovrik::Qt::load(path, &document);
    QString const group_tag = QStringLiteral("Group");
    for (QDomElement group = document.documentElement().firstChildElement(group_tag); !group.isNull();
         group = group.nextSiblingElement(group_tag)) {
        Base::Obstacle_group read;
        // Name is optional in the file, but a group without it, with no terrains or with no
        // obstacles is dropped below.
        QDomElement const name = group.firstChildElement(QStringLiteral("Name"));
        if (!name.isNull())
            read.name = Tovrik::Qt::to_utf8(name.text());
        read.preferred_terrains = attributes_of_children(group.firstChildElement(QStringLiteral("PreferredTerrains")),
                                                         QStringLiteral("Terrain"), QStringLiteral("Name"));
        read.obstacles = attributes_of_children(group.firstChildElement(QStringLiteral("Obstacles")),
                                                QStringLiteral("Obstacle"), QStringLiteral("Id"));
        if (!read.name.empty() && !read.preferred_terrains.empty() && !read.obstacles.empty())
            obstacles->groups.push_back(read);
    }
}

} // namespace Korvane
