/*
 * Checks Dependency_manager, which reads a catalogue of named dependencies and their values from
 * an XML file and answers questions about names, values, defaults and indexes. Each fixture test
 * writes its XML into a fresh temporary folder and builds a manager from that path, so every test
 * reads its own file. The reader keeps names in file order, duplicates included. It refuses
 * malformed XML, and values the engine cannot convert, by throwing QXmlParseException with the
 * file, line and message. The static find and the tables that turn engine enums into text and back
 * are tested without a file.
 */
#include <engine/View/Graphic/Common/Dependency_manager.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlParseException>

#include <boost/filesystem/exception.hpp>

#include <stdexcept>
#include <vector>

using Korvane::Dependency_manager;
using Korvane::Dependency_values;

namespace {

// Element names are free: the reader goes by position only.
char const* const dependencies_xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
 <Dependencies>
  <Dependency Name="Player">
   <Value Name="None"/>
   <Value Name="Red" Default="1"/>
   <Value Name="Blue"/>
  </Dependency>
  <Anything Name="Terrain">
   <V Name="Grass" Default="0"/>
   <V Name="Snow" Default="yes"/>
   <V Name="Lava"/>
  </Anything>
  <Dependency Name="TownHasCastle">
   <Value Name="No"/>
   <Value Name="Yes"/>
  </Dependency>
  <Dependency Name="Player">
   <Value Name="Other"/>
  </Dependency>
  <Dependency Name="Empty"/>
 </Dependencies>
 <Ignored><Dependency Name="Never"/></Ignored>
</Root>
)";

class Dependency_manager_file : public ::testing::Test {
protected:
    boost::filesystem::path write(QByteArray const& text)
    {
        QString const path = dir_.filePath("Dependencies.xml");
        QFile file(path);
        // EXPECT rather than ASSERT, since googletest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The QFile closes as it leaves scope on return, before the caller opens the path, so the
        // manager sees the whole text.
        return boost::filesystem::path(path.toStdString());
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(Dependency_manager_file, reads_names_values_and_defaults_in_file_order)
{
    Dependency_manager const manager(write(dependencies_xml));
    // The seeded entry stays in front, showing that get_names appends rather than replaces.
    std::vector<QString> names{"kept"};
    manager.get_names(&names);
    // The second Player is listed again, and Empty is listed though it holds no values.
    EXPECT_EQ(names, (std::vector<QString>{"kept", "Player", "Terrain", "TownHasCastle", "Player", "Empty"}));

    struct Case {
        QString name;
        std::vector<QString> values;
        QString default_value;
    };
    // For Terrain, the "0" on Grass does not select it while "yes" on Snow does; TownHasCastle,
    // with no Default, gives its first value, No.
    for (Case const& c : std::vector<Case>{{"Player", {"None", "Red", "Blue"}, "Red"},
                                           {"Terrain", {"Grass", "Snow", "Lava"}, "Snow"},
                                           {"TownHasCastle", {"No", "Yes"}, "No"}}) {
        // The seeded entry is gone afterwards: get_values replaces the list, unlike get_names.
        std::vector<QString> values{"replaced"};
        QString default_value;
        manager.get_values(c.name, &values, &default_value);
        EXPECT_EQ(values, c.values) << c.name.toStdString();
        EXPECT_EQ(default_value, c.default_value) << c.name.toStdString();
        QString alone;
        // The default asked for alone must match the one get_values gives.
        manager.get_default_value(c.name, &alone);
        EXPECT_EQ(alone, c.default_value) << c.name.toStdString();
    }
}

TEST_F(Dependency_manager_file, indexes_see_only_the_first_dependency_of_a_name)
{
    Dependency_manager const manager(write(dependencies_xml));
    // Seeded with 7 so that each expected result proves a write. Terrain takes index 1 although
    // its element is not named Dependency, so TownHasCastle is 2.
    int index = 7;
    manager.get_name_index("Player", &index);
    EXPECT_EQ(index, 0);
    manager.get_name_index("TownHasCastle", &index);
    EXPECT_EQ(index, 2);
    manager.get_value_index("Player", "Blue", &index);
    EXPECT_EQ(index, 2);
    // Other exists only under the second Player, which lookups by name never reach.
    manager.get_value_index("Player", "Other", &index);
    EXPECT_EQ(index, -1);
}

TEST_F(Dependency_manager_file, unknown_names_leave_outputs_as_they_were)
{
    Dependency_manager const manager(write(dependencies_xml));
    std::vector<QString> values{"kept"};
    QString default_value = "kept";
    // An unknown name writes neither output, while the index getters below write -1.
    manager.get_values("Season", &values, &default_value);
    manager.get_default_value("Season", &default_value);
    EXPECT_EQ(values, std::vector<QString>{"kept"});
    EXPECT_EQ(default_value, "kept");
    // A dependency without values has no default to give.
    manager.get_default_value("Empty", &default_value);
    EXPECT_EQ(default_value, "kept");

    int index = 7;
    manager.get_name_index("Season", &index);
    EXPECT_EQ(index, -1);
    // Reset to 7 so that the -1 comes from this call and not the previous one.
    index = 7;
    manager.get_value_index("Season", "Red", &index);
    EXPECT_EQ(index, -1);
}

TEST_F(Dependency_manager_file, document_without_children_has_no_dependencies)
{
    // A root without children has nothing to read, and this is no error.
    Dependency_manager const manager(write("<Root/>"));
    std::vector<QString> names;
    manager.get_names(&names);
    EXPECT_TRUE(names.empty());
}

TEST_F(Dependency_manager_file, malformed_or_missing_file_fails)
{
    try {
        Dependency_manager manager(write("<Root>\n <Dependencies>\n</Root>"));
        FAIL() << "malformed XML was accepted";
    } catch (QXmlParseException const& e) {
        EXPECT_EQ(e.lineNumber(), 3);
        EXPECT_GT(e.columnNumber(), 0);
    }
    // A missing file fails before any parsing, with boost's filesystem_error rather than a parse
    // exception.
    EXPECT_THROW(Dependency_manager(boost::filesystem::path(dir_.filePath("none.xml").toStdString())),
                 boost::filesystem::filesystem_error);
}

// A value the engine cannot turn into its own would stop an object half-way on the
// way into the scenes: the catalogue is refused when it is read instead.
TEST_F(Dependency_manager_file, a_value_outside_the_engine_tables_refuses_the_catalogue)
{
    struct Case {
        char const* dependency;
        char const* value;
    };
    // A value that holds placeholders is named as it stands.
    for (Case const& c : {Case{"Player", "Gold"}, Case{"Player", "red"}, Case{"Direction", "Up"},
                          Case{"Direction", ""}, Case{"Player", "%4 %5"}}) {
        QByteArray const text = QByteArray("<D><L>\n<Dependency Name=\"") + c.dependency + "\">\n"
                                + (std::string(c.dependency) == "Player" ? "<Value Name=\"Red\"/>" : "")
                                + "<Value Name=\"" + c.value + "\"/>\n</Dependency>\n</L></D>";
        QString const file = dir_.filePath("Dependencies.xml");
        try {
            Dependency_manager const manager(write(text));
            // ADD_FAILURE, not FAIL, so the loop goes on to the remaining cases instead of
            // returning.
            ADD_FAILURE() << c.dependency << " " << c.value << " was accepted";
        } catch (QXmlParseException const& e) {
            EXPECT_EQ(e.systemId(), file);
            EXPECT_EQ(e.lineNumber(), 3);
            // The multi-argument arg fills %1 to %3 in one pass, so the %4 %5 of the last case is
            // not substituted again and must appear in the message as written.
            QString const expected = QString("%1: %2 value \"%3\" on line 3 is none of ").arg(file, c.dependency, c.value);
            EXPECT_TRUE(e.message().startsWith(expected)) << e.message().toStdString();
        }
    }
}

// The engine names terrains and the castle flag but never turns a name back: a value
// it never names only selects no picture.
TEST_F(Dependency_manager_file, terrain_and_castle_values_the_engine_never_names_are_kept)
{
    Dependency_manager const manager(write(R"(<D><L>
      <Dependency Name="Terrain"><Value Name="Grass"/><Value Name="Mud" Default="1"/></Dependency>
      <Dependency Name="TownHasCastle"><Value Name="No"/><Value Name="Maybe"/></Dependency>
    </L></D>)"));
    std::vector<QString> values;
    QString default_value;
    manager.get_values("Terrain", &values, &default_value);
    EXPECT_EQ(values, (std::vector<QString>{"Grass", "Mud"}));
    EXPECT_EQ(default_value, "Mud");
    // A null pointer for the default is accepted, and only the values are written.
    manager.get_values("TownHasCastle", &values, nullptr);
    EXPECT_EQ(values, (std::vector<QString>{"No", "Maybe"}));
}

TEST_F(Dependency_manager_file, own_and_hidden_dependencies_may_hold_any_value)
{
    // Season is not a dependency the engine converts, so Gold passes; the second Player and the
    // lowercase player also hold Gold and are still accepted.
    Dependency_manager const manager(write(R"(<D><L>
      <Dependency Name="Season"><Value Name="Gold"/></Dependency>
      <Dependency Name="Player"><Value Name="None"/></Dependency>
      <Dependency Name="Player"><Value Name="Gold"/></Dependency>
      <Dependency Name="player"><Value Name="Gold"/></Dependency>
    </L></D>)"));
    std::vector<QString> values;
    manager.get_values("Season", &values, nullptr);
    EXPECT_EQ(values, std::vector<QString>{"Gold"});
}

TEST(Dependency_manager, find_gives_the_first_pair_of_a_name)
{
    // find gives an iterator to the first pair with the name, or end when none matches. The const
    // call compiles too, and the non-const iterator writes through into the vector.
    Dependency_values pairs{{"Player", "Red"}, {"Terrain", "Snow"}, {"Player", "Blue"}};
    EXPECT_EQ(Dependency_manager::find("Player", pairs), pairs.begin());
    EXPECT_EQ(Dependency_manager::find("Season", pairs), pairs.end());
    Dependency_values const& const_pairs = pairs;
    EXPECT_EQ(Dependency_manager::find("Terrain", const_pairs)->second, "Snow");
    Dependency_manager::find("Terrain", pairs)->second = "Lava";
    EXPECT_EQ(pairs[1].second, "Lava");
}

TEST(Dependency_manager, name_tables_convert_both_ways)
{
    EXPECT_EQ(Dependency_manager::town_has_castle_to_str(true), "Yes");
    EXPECT_FALSE(Dependency_manager::town_has_castle_from_str("No"));
    EXPECT_EQ(Dependency_manager::terrain_from_str("Beach"), Korvane::Beach);
    EXPECT_EQ(Dependency_manager::player_to_str(Korvane::Random), "Random");
    EXPECT_EQ(Dependency_manager::direction_to_str(Korvane::NW_CCW), "NW_CCW");
    EXPECT_EQ(Dependency_manager::place_from_str("ocean beach"), Korvane::ocean_beach);
    EXPECT_EQ(Dependency_manager::passability_to_str(Korvane::trigger), "trigger");
    for (int d = 0; d < Korvane::direction_count; ++d) {
        auto const direction = Korvane::Direction(d);
        EXPECT_EQ(Dependency_manager::direction_from_str(Dependency_manager::direction_to_str(direction)), direction);
    }
}

TEST(Dependency_manager, names_outside_a_table_are_refused)
{
    EXPECT_THROW(Dependency_manager::terrain_from_str("grass"), std::invalid_argument);
    EXPECT_THROW(Dependency_manager::place_from_str("mountain"), std::invalid_argument);
    EXPECT_THROW(Dependency_manager::passability_from_str("maybe"), std::invalid_argument);
    EXPECT_THROW(Dependency_manager::town_has_castle_from_str(""), std::invalid_argument);
    // Conversion to text throws as well, for an enum value outside its table.
    EXPECT_THROW(Dependency_manager::player_to_str(Korvane::Player(8)), std::invalid_argument);
}
