/*
 * Checks Game_data_catalogue, built on a folder of game data: texts, starting skills,
 * placeholders, town names, building descriptions, icons and obstacle groups. The fixture's folder
 * starts empty, so most tests see no picture sheets and get transparent icons. The icon tests
 * first write sheets whose cells each have their own colour and then sample the icons. Texts are
 * compared against a tab-separated table from the test data, and a key outside a table gets a text
 * starting with three asterisks. Obstacle groups come from Obstacles.xml, read again on each call.
 */
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/Game_data_catalogue.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QXmlParseException>

#include <gtest/gtest.h>

#include <tests/support/Archive_bytes.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/filesystem/operations.hpp>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Korvane;
using Base = World_object_view_factory_base;
using Tovrik::Filesystem::wpath;

// A picture sheet whose every cell has its own colour, so that a sampled icon
// pixel tells which cell it came from.
QRgb cell_colour(int column, int row)
{
    // Columns 0 to 11 and rows 0 to 5 give distinct colours below 256; cell (5, 2), for instance,
    // is qRgb(110, 50, 200).
    return qRgb(10 + 20 * column, 10 + 20 * row, 200);
}

void write_sheet(QString const& path, int columns, int rows, int cell_side, char const* format)
{
    // RGB32 carries no alpha, so every cell pixel is opaque and compares equal to its qRgb.
    QImage sheet(columns * cell_side, rows * cell_side, QImage::Format_RGB32);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            for (int x = 0; x < cell_side; ++x)
                for (int y = 0; y < cell_side; ++y)
                    sheet.setPixel(column * cell_side + x, row * cell_side + y, cell_colour(column, row));
    // The format is given outright rather than taken from the file suffix.
    ASSERT_TRUE(sheet.save(path, format));
}

void write_text(QString const& path, QByteArray const& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The corners of an icon show one cell of its sheet, or nothing.
void expect_icon(QPixmap const& pixmap, int side, QRgb colour)
{
    ASSERT_EQ(pixmap.size(), QSize(side, side));
    QImage const image = pixmap.toImage();
    // An icon cut one pixel off its cell would show a neighbour's colour at some corner, so the
    // four corners prove alignment as well as colour.
    for (QPoint const corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        EXPECT_EQ(image.pixel(corner), colour) << corner.x() << ", " << corner.y();
}

void expect_transparent(QPixmap const& pixmap, int side)
{
    ASSERT_EQ(pixmap.size(), QSize(side, side));
    QImage const image = pixmap.toImage();
    // Only two opposite corners are checked for zero alpha.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(side - 1, side - 1)), 0);
}

// One text of the catalogue: what is looked up (kind, the race or value, the index or
// building name) and the name and description it gives.
struct Catalogue_text {
    std::string kind;
    // Cast to the race, skill, spell or level enum that the kind calls for.
    int value = 0;
    // Parsed as a number for heroes and towns, used as the building name for buildings, and unused
    // otherwise.
    std::string key;
    std::string name;
    std::string description;
};

// The table lists every text the catalogue hands out, one per line, its fields
// separated by tabs; a backslash and n in a description stand for its line feed.
std::vector<Catalogue_text> catalogue_texts()
{
    std::vector<Catalogue_text> texts;
    std::istringstream table(korvane_test::read_file(std::string(KORVANE_TEST_DATA) + "/catalogue_texts.tsv"));
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> fields;
        boost::algorithm::split(fields, line, [](char c) { return c == '\t'; });
        // Exactly five fields: a tab inside a description, or a blank line even at the end of the
        // file, stops the test with runtime_error.
        if (fields.size() != 5)
            throw std::runtime_error("bad catalogue text line: " + line);
        // The pattern is the two characters backslash and n, not a line feed.
        boost::algorithm::replace_all(fields[4], "\\n", "\n");
        texts.push_back({fields[0], std::stoi(fields[1]), fields[2], fields[3], fields[4]});
    }
    return texts;
}

// The name and description the catalogue gives for one line of the table.
std::pair<std::string, std::string> looked_up(Game_data_catalogue const& catalogue, Catalogue_text const& text)
{
    if (text.kind == "hero") {
        Base::Hero_info info;
        catalogue.get_hero_info(Race(text.value), std::stoi(text.key), &info);
        return {info.name, info.biography};
    }
    if (text.kind == "town") {
        std::vector<std::string> names;
        catalogue.get_towns_names(Race(text.value), &names);
        std::size_t const index = std::stoul(text.key);
        // A town index past the list gives an empty name, so a missing town shows as a mismatch
        // rather than a crash.
        return {index < names.size() ? names[index] : std::string(), std::string()};
    }
    if (text.kind == "building") {
        Base::Building_info info;
        catalogue.get_building_info(Race(text.value), text.key, &info);
        // Only descriptions are compared for buildings, and only names for levels below.
        return {std::string(), info.description};
    }
    if (text.kind == "primary") {
        Base::Primary_skill_info info;
        catalogue.get_primary_skill_info(Primary_skill(text.value), &info);
        return {info.name, info.description};
    }
    if (text.kind == "spell") {
        Base::Spell_info info;
        catalogue.get_spell_info(Spell(text.value), &info);
        return {info.name, info.description};
    }
    if (text.kind == "secondary") {
        Base::Secondary_skill_info info;
        catalogue.get_secondary_skill_info(Secondary_skill(text.value), &info);
        return {info.name, info.description};
    }
    // Any kind not matched above is read as a secondary skill level.
    Base::Secondary_skill_level_info info;
    catalogue.get_secondary_skill_level_info(Secondary_skill_level(text.value), &info);
    return {info.name, std::string()};
}

class Catalogue : public ::testing::Test {
protected:
    // Converts the temporary folder's Qt path to the path type the catalogue takes.
    wpath root() const { return Tovrik::Filesystem::from_qt_path(folder.path()); }
    QString file(char const* name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

// The texts are the translation keys of the game-text dictionaries: a text that
// changes, even a misspelling mended, loses its translations.
TEST_F(Catalogue, every_text_is_the_translation_key_of_the_table)
{
    Game_data_catalogue const catalogue(root());
    std::map<std::string, int> counts;
    for (Catalogue_text const& text : catalogue_texts()) {
        ++counts[text.kind];
        EXPECT_EQ(looked_up(catalogue, text), std::make_pair(text.name, text.description))
            << text.kind << " " << text.value << " " << text.key;
    }
    // The counts match the ranges tested below. 48 heroes are 12 in each of four races, 40 towns
    // are 10 each, and 60 buildings are 12 for each of races 0 to 3 and the random race.
    // Spell(54), Primary_skill(8), Secondary_skill(12) and Secondary_skill_level(3) are the first
    // placeholders after 54, 8, 12 and 3 entries.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"building", 60}, {"hero", 48}, {"level", 3}, {"primary", 8},
                                                   {"secondary", 12}, {"spell", 54}, {"town", 40}}));
}

TEST_F(Catalogue, heroes_have_starting_skills)
{
    Game_data_catalogue const catalogue(root());
    Base::Hero_info melodi;
    catalogue.get_hero_info(Elf, 3, &melodi);
    using Skills = decltype(melodi.secondary_skills);
    EXPECT_EQ(melodi.secondary_skills, (Skills{{Secondary_skill(1), Secondary_skill_level(0)},
                                               {Secondary_skill(11), Secondary_skill_level(0)}}));
    // No sheet is written here, so the face is transparent.
    expect_transparent(melodi.pixmap, 32);

    Base::Hero_info burgal;
    catalogue.get_hero_info(Undead, 4, &burgal);
    // A skill listed twice is kept twice.
    EXPECT_EQ(burgal.secondary_skills, (Skills{{Secondary_skill(7), Secondary_skill_level(0)},
                                               {Secondary_skill(7), Secondary_skill_level(0)}}));
    Base::Hero_info ygor;
    catalogue.get_hero_info(Lord, 8, &ygor);
    EXPECT_EQ(ygor.secondary_skills, (Skills{{Secondary_skill(4), Secondary_skill_level(1)}}));

    for (int race = 0; race < race_count; ++race)
        for (int index = 0; index < 12; ++index) {
            Base::Hero_info hero;
            catalogue.get_hero_info(Race(race), index, &hero);
            // Every hero of every race starts with at least one secondary skill.
            EXPECT_FALSE(hero.secondary_skills.empty());
        }
}

TEST_F(Catalogue, unknown_hero_gets_placeholders_and_keeps_the_callers_skills)
{
    Game_data_catalogue const catalogue(root());
    // Index 12 is one past a race's last hero and -1 one before the first, and the random race has
    // no heroes.
    for (auto const& key : {std::make_pair(Human, 12), std::make_pair(Race(random_race), 0),
                            std::make_pair(Human, -1)}) {
        Base::Hero_info info;
        info.secondary_skills = {{Secondary_skill(5), Secondary_skill_level(2)}};
        catalogue.get_hero_info(key.first, key.second, &info);
        EXPECT_EQ(info.name, "***Hero name");
        EXPECT_EQ(info.biography, "***Hero biography");
        // The caller's single skill is left in place, neither cleared nor replaced.
        EXPECT_EQ(info.secondary_skills.size(), 1u);
        expect_transparent(info.pixmap, 32);
    }
}

TEST_F(Catalogue, town_names_are_assigned_and_races_without_names_leave_the_list)
{
    Game_data_catalogue const catalogue(root());
    std::vector<std::string> names{"kept?"};
    for (int race = 0; race < race_count; ++race) {
        catalogue.get_towns_names(Race(race), &names);
        // The list holds 10 names after each call, so the seeded entry and the previous race's
        // names are replaced, not appended to.
        EXPECT_EQ(names.size(), 10u);
    }
    std::vector<std::string> untouched{"a", "b"};
    catalogue.get_towns_names(Race(random_race), &untouched);
    EXPECT_EQ(untouched, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Catalogue, every_building_of_every_town_race_has_a_description)
{
    Game_data_catalogue const catalogue(root());
    for (int race : {0, 1, 2, 3, random_race}) {
        std::vector<std::string> names;
        // A one-cell town of the race supplies the 12 building names the catalogue is then asked
        // about.
        Object_town(QSize(1, 1), {{trigger}}, Race(race)).get_building_names(&names);
        ASSERT_EQ(names.size(), 12u);
        for (std::string const& name : names) {
            Base::Building_info info;
            catalogue.get_building_info(Race(race), name, &info);
            // Placeholders begin with ***, so a real description must not.
            EXPECT_NE(info.description.substr(0, 3), "***") << race << " " << name;
            expect_transparent(info.pixmap, 64);
        }
    }
    Base::Building_info crypt;
    // Crypt is not among Human's buildings and gets the placeholder.
    catalogue.get_building_info(Human, "Crypt", &crypt);
    EXPECT_EQ(crypt.description, "***Building description");
    expect_transparent(crypt.pixmap, 64);
}

TEST_F(Catalogue, skills_spells_and_levels_have_placeholders_past_the_end)
{
    Game_data_catalogue const catalogue(root());
    Base::Spell_info spell;
    catalogue.get_spell_info(Spell(54), &spell);
    EXPECT_EQ(spell.name, "***Spell name");
    EXPECT_EQ(spell.description, "***Spell description");
    expect_transparent(spell.pixmap, 32);

    Base::Primary_skill_info primary;
    catalogue.get_primary_skill_info(Primary_skill(8), &primary);
    EXPECT_EQ(primary.name, "***Primary skill name");
    EXPECT_EQ(primary.description, "***Primary skill description");

    Base::Secondary_skill_info secondary;
    catalogue.get_secondary_skill_info(Secondary_skill(12), &secondary);
    EXPECT_EQ(secondary.name, "***Secondary skill name");
    EXPECT_EQ(secondary.description, "***Secondary skill description");

    Base::Secondary_skill_level_info level;
    catalogue.get_secondary_skill_level_info(Secondary_skill_level(3), &level);
    EXPECT_EQ(level.name, "***Secondary skill level name");
}

TEST_F(Catalogue, icons_are_the_cells_of_the_sheets)
{
    // Faces are 12 columns by 4 rows of 32 pixels, one column per hero index and one row per race;
    // Undead hero 5 is cell (5, 2).
    write_sheet(file("heroes_faces.bmp"), 12, 4, 32, "BMP");
    write_sheet(file("human_buildings.bmp"), 4, 3, 64, "BMP");
    write_sheet(file("undead_buildings.bmp"), 4, 3, 64, "BMP");
    write_sheet(file("hero_parameters.png"), 8, 1, 32, "PNG");
    // Spells fill the 9-column sheet row by row. Spell(20) is cell (2, 2), since 20 = 2 × 9 + 2,
    // and Spell(53) is the last cell (8, 5), since 53 = 5 × 9 + 8.
    write_sheet(file("magic.png"), 9, 6, 32, "PNG");
    write_sheet(file("hero_abils.png"), 12, 1, 32, "PNG");
    Game_data_catalogue const catalogue(root());

    Base::Hero_info hero;
    catalogue.get_hero_info(Undead, 5, &hero);
    expect_icon(hero.pixmap, 32, cell_colour(5, 2));
    Base::Building_info building;
    catalogue.get_building_info(Human, "Fields", &building);
    // Fields is cell (0, 1) of the Human sheet and Laboratory cell (3, 2) of the Undead one, each
    // 64 pixels square.
    expect_icon(building.pixmap, 64, cell_colour(0, 1));
    catalogue.get_building_info(Undead, "Laboratory", &building);
    expect_icon(building.pixmap, 64, cell_colour(3, 2));
    // No sheet for elves and none ever for random towns.
    catalogue.get_building_info(Elf, "Castle", &building);
    expect_transparent(building.pixmap, 64);
    catalogue.get_building_info(Race(random_race), "Castle", &building);
    expect_transparent(building.pixmap, 64);
    Base::Primary_skill_info primary;
    catalogue.get_primary_skill_info(Primary_skill(6), &primary);
    // The primary and secondary skill sheets are one row high and indexed by column.
    expect_icon(primary.pixmap, 32, cell_colour(6, 0));
    Base::Spell_info spell;
    catalogue.get_spell_info(Spell(20), &spell);
    expect_icon(spell.pixmap, 32, cell_colour(2, 2));
    catalogue.get_spell_info(Spell(53), &spell);
    expect_icon(spell.pixmap, 32, cell_colour(8, 5));
    Base::Secondary_skill_info secondary;
    catalogue.get_secondary_skill_info(Secondary_skill(11), &secondary);
    expect_icon(secondary.pixmap, 32, cell_colour(11, 0));
}

TEST_F(Catalogue, a_sheet_that_does_not_decode_or_is_cut_short_leaves_the_icons_transparent)
{
    // Text saved as magic.png cannot decode, so the spell icons stay transparent.
    write_text(file("magic.png"), "not a picture");
    // The rows of a BMP are stored bottom up: the first race's faces are the last bytes.
    write_sheet(file("heroes_faces.bmp"), 12, 4, 32, "BMP");
    QFile faces(file("heroes_faces.bmp"));
    // Halving the file drops the top rows of the picture, where the test expects Human hero 0's
    // face to lie.
    ASSERT_TRUE(faces.resize(faces.size() / 2));
    Game_data_catalogue const catalogue(root());
    Base::Spell_info spell;
    catalogue.get_spell_info(Spell(0), &spell);
    expect_transparent(spell.pixmap, 32);
    Base::Hero_info hero;
    catalogue.get_hero_info(Human, 0, &hero);
    expect_transparent(hero.pixmap, 32);
}

TEST_F(Catalogue, obstacle_groups_keep_only_complete_groups_and_are_appended)
{
    // Only Forest and Rocks are complete: the other groups lack obstacles, a name or terrains, or
    // are not Group elements. Within Forest the second Obstacles element is ignored, and the
    // Terrain without a Name gives an empty entry.
    write_text(file("Obstacles.xml"), R"(<Obstacles>
 <Group><Name>Forest</Name>
  <PreferredTerrains><Terrain Name="Grass"/><Terrain/></PreferredTerrains>
  <Obstacles><Obstacle Id="obstacle_tree_1"/><Obstacle Id="obstacle_tree_2"/></Obstacles>
  <Obstacles><Obstacle Id="ignored"/></Obstacles>
 </Group>
 <Group><Name>No obstacles</Name><PreferredTerrains><Terrain Name="Snow"/></PreferredTerrains></Group>
 <Group><Name></Name><PreferredTerrains><Terrain Name="Snow"/></PreferredTerrains>
  <Obstacles><Obstacle Id="rock"/></Obstacles></Group>
 <Group><Name>No terrains</Name><Obstacles><Obstacle Id="rock"/></Obstacles></Group>
 <Other><Name>Not a group</Name><PreferredTerrains><Terrain Name="Snow"/></PreferredTerrains>
  <Obstacles><Obstacle Id="rock"/></Obstacles></Other>
 <Group><Name>Rocks</Name><PreferredTerrains><Terrain Name="Lava"/></PreferredTerrains>
  <Obstacles><Obstacle Id="rock"/></Obstacles></Group>
</Obstacles>)");
    Game_data_catalogue const catalogue(root());
    Base::Obstacles obstacles;
    // The group already in the list stays first, because found groups are appended.
    obstacles.groups.resize(1);
    obstacles.groups[0].name = "earlier";
    catalogue.get_obstacles(&obstacles);
    ASSERT_EQ(obstacles.groups.size(), 3u);
    EXPECT_EQ(obstacles.groups[0].name, "earlier");
    EXPECT_EQ(obstacles.groups[1].name, "Forest");
    EXPECT_EQ(obstacles.groups[1].preferred_terrains, (std::vector<QString>{"Grass", ""}));
    EXPECT_EQ(obstacles.groups[1].obstacles, (std::vector<QString>{"obstacle_tree_1", "obstacle_tree_2"}));
    EXPECT_EQ(obstacles.groups[2].name, "Rocks");

    // Read anew on every call.
    write_text(file("Obstacles.xml"), "<Obstacles/>");
    Base::Obstacles none;
    catalogue.get_obstacles(&none);
    EXPECT_TRUE(none.groups.empty());
}

TEST_F(Catalogue, obstacle_groups_missing_file_gives_none_and_malformed_raises)
{
    Game_data_catalogue const catalogue(root());
    Base::Obstacles obstacles;
    obstacles.groups.resize(2);
    // Without Obstacles.xml the list is left as it was, with no error.
    catalogue.get_obstacles(&obstacles);
    EXPECT_EQ(obstacles.groups.size(), 2u);

    write_text(file("Obstacles.xml"), "<Obstacles><Group><Name>Broken</Name>");
    EXPECT_THROW(catalogue.get_obstacles(&obstacles), QXmlParseException);
    // Nothing is appended when parsing fails.
    EXPECT_EQ(obstacles.groups.size(), 2u);
}

} // namespace
