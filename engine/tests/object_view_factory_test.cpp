/*
 * Tests World_object_view_factory, which reads object views from xml/<id>.xml under a root folder,
 * with pictures relative to the root. Each factory caches views, pictures and lasting failures, so
 * one id gives one shared view or the same error each time, while failures of the moment are tried
 * again. It makes model objects only from its own views. It writes and reads view references
 * through the optional Codes.xml table, and makes one mini view per view. Game data answers come
 * without any catalogue.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Value_coding.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/tests/support/Descriptors_used_up.h>
#include <engine/tests/support/File_reads.h>
#include <tests/support/Archive_bytes.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QXmlParseException>

#include <boost/filesystem/exception.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <ostream>
#include <type_traits>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

using namespace Korvane;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::save_bytes;
using View_ptr = boost::shared_ptr<World_object_view_base>;

// Fails the build if the factory ever becomes copyable.
static_assert(!std::is_copy_constructible<World_object_view_factory>::value,
              "views point into their factory's picture cache");

// A 2 x 1 view: a blocked cell and a trigger cell, one picture piece in each.
QByteArray const view_text = R"(<ObjectView Name="Sight" Description="Seen from afar" Place="ocean beach" Width="2" Height="1">
 <PassabilityMatrix><Cell X="0" Y="0" Passability="no"/><Cell X="1" Y="0" Passability="trigger"/></PassabilityMatrix>
 <Animation Type="static"><Frame Delay="3"><ImagesMatrix>
  <Cell X="0" Y="0"><Image Path="piece.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="32" RectHeight="32" OffsetX="0" OffsetY="0"/></Cell>
  <Cell X="1" Y="0"><Image Path="piece.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="32" RectHeight="32" OffsetX="0" OffsetY="0">
   <Dependency Name="Player"><Value>Red</Value></Dependency></Image></Cell>
 </ImagesMatrix></Frame></Animation>
</ObjectView>
)";

class Factory : public ::testing::Test {
protected:
    // Lays out the catalogue: a 32 x 32 red piece.png at the root and five view files under xml/,
    // all holding view_text.
    Factory()
    {
        QDir(folder.path()).mkdir("xml");
        QImage piece(32, 32, QImage::Format_ARGB32);
        piece.fill(Qt::red);
        piece.save(folder.filePath("piece.png"));
        for (char const* id : {"lighthouse", "creature_05_2", "tree", "town_barbarian", "obstacle_rock"})
            write_view(id);
    }

    // A view file for id, with the shared 2 x 1 text.
    void write_view(QString const& id) { write(folder.filePath("xml/" + id + ".xml"), view_text); }
    void write(QString const& path, QByteArray const& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    Tovrik::Filesystem::wpath root() const { return Tovrik::Filesystem::from_qt_path(folder.path()); }

    QTemporaryDir folder;
};

// Writes a view reference at version 4.
std::string saved(World_object_view_factory const& factory, View_ptr const& view)
{
    return save_bytes([&](auto& ar) { factory.save(ar, view, 4); });
}

void load_into(World_object_view_factory const& factory, std::string const& bytes, View_ptr* view)
{
    // Checks the whole reference was taken; view keeps its value if load throws.
    EXPECT_EQ(load_bytes(bytes, [&](auto& ar) { factory.load(ar, *view, 4); }), 0u);
}

// The error names the view and its file and holds what stopped the reading.
template <typename Cause>
void expect_view_error(std::function<void()> const& action, QString const& id, QString const& file,
                       std::function<void(Cause const&)> const& check_cause)
{
    // Fails the test if action returns without throwing. Only Object_view_error is caught, so any
    // other exception escapes and fails the test.
    try {
        action();
        ADD_FAILURE() << "no Object_view_error for " << id.toStdString();
    } catch (Object_view_error const& error) {
        EXPECT_EQ(error.id(), id);
        EXPECT_EQ(Tovrik::Filesystem::qt_path(error.file()), file);
        try {
            // Rethrows the cause stored in the error; a cause of a type other than Cause escapes
            // this function.
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "no cause nested";
        } catch (Cause const& cause) {
            check_cause(cause);
        }
    }
}

TEST_F(Factory, views_are_loaded_once_and_shared)
{
    World_object_view_factory const factory(root());
    View_ptr const view = factory.create("lighthouse");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->id(), "lighthouse");
    EXPECT_EQ(view->name(), "Sight");
    EXPECT_EQ(view->place(), ocean_beach);
    EXPECT_EQ(view->size(), QSize(2, 1));
    // The same id returns the very same view pointer from the cache.
    EXPECT_EQ(factory.create("lighthouse"), view);
    EXPECT_NE(factory.create("tree"), view);
}

TEST_F(Factory, a_view_that_cannot_be_loaded_is_named_with_its_file_and_unsafe_ids_are_refused)
{
    QString const rock = folder.filePath("xml/rock.xml");
    // A missing file gives a filesystem error with ENOENT, wrapped with the view's id and path.
    expect_view_error<boost::filesystem::filesystem_error>(
        [&] { World_object_view_factory(root()).create("rock"); }, "rock", rock,
        [](auto const& cause) { EXPECT_EQ(cause.code().value(), ENOENT); });
    write(rock, "<ObjectView");
    // Each case uses a new factory, so a failure cached by the previous one cannot answer.
    expect_view_error<QXmlParseException>(
        [&] { World_object_view_factory(root()).create("rock"); }, "rock", rock,
        [&](auto const& cause) { EXPECT_TRUE(cause.message().contains(rock)) << cause.message().toStdString(); });
    World_object_view_factory const factory(root());
    // Ids that are not plain file names raise Format_error and never reach the file system.
    for (QString const& id : {QString(), QString(".."), QString("../xml/tree"), QString("xml/tree")})
        EXPECT_THROW(factory.create(id), Format_error) << id.toStdString();
}

// The text of the error that creating the view raises, its cause's included; empty
// when the view is made.
std::string creation_error(World_object_view_factory const& factory, QString const& id)
{
    // Yields "error: cause". A nested cause that is neither std::exception nor QXmlParseException
    // escapes, and a successful create gives an empty string.
    try {
        factory.create(id);
    } catch (Object_view_error const& error) {
        try {
            std::rethrow_if_nested(error);
        } catch (std::exception const& cause) {
            return std::string(error.what()) + ": " + cause.what();
        } catch (QXmlParseException const& cause) {
            return std::string(error.what()) + ": " + cause.message().toStdString();
        }
    }
    return std::string();
}

// A view that cannot be made because of its file or of a picture of it: make puts the
// faulty view file in place, or leaves it missing.
struct Faulty_view {
    // Case name for the instance and listings.
    std::string name;
    // Puts the faulty content at the view file's path, or does nothing to leave it missing.
    std::function<void(QString const& file)> make;
};

void PrintTo(Faulty_view const& row, std::ostream* out)
{
    *out << row.name;
}

std::function<void(QString const&)> view_file_holding(QByteArray const& text)
{
    return [text](QString const& file) {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(text);
    };
}

std::function<void(QString const&)> view_of_picture(QByteArray const& picture)
{
    // Replaces every occurrence, so both cells of the view use the given picture.
    return view_file_holding(QByteArray(view_text).replace("piece.png", picture));
}

// Crosses each faulty case with whether prepare runs before the first create.
class Faulty_views : public Factory, public ::testing::WithParamInterface<std::tuple<Faulty_view, bool>> {};

// Many objects show one view: a view that cannot be made is read once for a factory,
// made ready ahead or not, and every object is refused with the same error. A view
// mended meanwhile is made by the factory of the next opening of the catalogue.
TEST_P(Faulty_views, are_read_once_a_factory_and_refuse_each_object_with_the_same_error)
{
    auto const& [row, made_ready] = GetParam();
    QString const file = folder.filePath("xml/faulty.xml");
    // cut.png, written next, holds the first half of piece.png, so it is present but cannot be
    // decoded.
    row.make(file);
    QFile png(folder.filePath("piece.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    QByteArray const whole = png.readAll();
    write(folder.filePath("cut.png"), whole.left(whole.size() / 2));

    // Counts reads of files in the root and xml folders, so repeated reading would show.
    korvane_test::File_reads reads({folder.path(), folder.filePath("xml")});
    World_object_view_factory const factory(root());
    std::vector<QString> const objects(3, "faulty");
    if (made_ready)
        factory.prepare(objects);
    std::string const error = creation_error(factory, "faulty");
    EXPECT_FALSE(error.empty());
    for (QString const& id : objects) {
        // prepare runs again before each create; it must not read the failed view anew.
        factory.prepare(objects);
        EXPECT_EQ(creation_error(factory, id), error);
    }
    // prepare may read in the global thread pool, so the counts wait until that work is done.
    QThreadPool::globalInstance()->waitForDone();
    // One read when the view file is a regular file; none when it is missing or a folder.
    EXPECT_EQ(reads.of(file), QFileInfo(file).isFile() ? 1 : 0);
    for (QString const& picture : {folder.filePath("piece.png"), folder.filePath("cut.png")})
        EXPECT_LE(reads.of(picture), 1) << picture.toStdString();

    // The folder in place of the view's file, if there is one.
    QDir(file).removeRecursively();
    // Mends the view. The same factory still answers with its cached error; only a new factory
    // reads the mended file.
    write_view("faulty");
    EXPECT_EQ(creation_error(factory, "faulty"), error);
    EXPECT_EQ(World_object_view_factory(root()).create("faulty")->name(), "Sight");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, Faulty_views,
    ::testing::Combine(
        ::testing::Values(
            Faulty_view{"view_file_missing", [](QString const&) {}},
            Faulty_view{"view_file_a_folder", [](QString const& file) { ASSERT_TRUE(QDir().mkdir(file)); }},
            Faulty_view{"view_file_malformed", view_file_holding("<ObjectView")},
            Faulty_view{"picture_cut_short", view_of_picture("cut.png")},
            Faulty_view{"picture_missing", view_of_picture("none.png")},
            Faulty_view{"rectangle_outside_picture",
                        view_file_holding(QByteArray(view_text).replace("RectWidth=\"32\"", "RectWidth=\"33\""))}),
        ::testing::Bool()),
    [](auto const& info) {
        // Parameter names such as picture_missing_made_ready.
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_made_ready" : "_one_by_one");
    });

// A view that failed for a reason of the moment, such as too many open files, is read
// again by the next request, made ready ahead or not.
TEST_F(Factory, a_view_that_failed_for_a_passing_reason_is_read_again)
{
    QString const file = folder.filePath("xml/lighthouse.xml");
    for (bool const made_ready : {false, true}) {
        // A new factory for each pass, so the first pass leaves nothing cached for the second.
        World_object_view_factory const factory(root());
        {
            // Holds the process's file descriptors for this scope, so opening fails with EMFILE.
            korvane_test::Descriptors_used_up const no_descriptors;
            if (made_ready)
                factory.prepare({"lighthouse"});
            expect_view_error<boost::filesystem::filesystem_error>(
                [&] { factory.create("lighthouse"); }, "lighthouse", file,
                [](auto const& cause) { EXPECT_EQ(cause.code().value(), EMFILE) << cause.what(); });
        }
        // With descriptors free again, the same factory reads the view; this error was not cached.
        EXPECT_EQ(factory.create("lighthouse")->name(), "Sight") << "made ready " << made_ready;
    }
}

// Views made ready together are refused as views created one by one: each view that
// cannot be loaded raises, in its turn, the error it raises without being made ready.
// A picture is read once a factory: a view whose picture is mended later loads with the
// mended picture in the factory of the next opening of the catalogue.
TEST_F(Factory, views_made_ready_together_are_refused_in_turn_as_without)
{
    ASSERT_TRUE(QFile::copy(folder.filePath("piece.png"), folder.filePath("other.png")));
    QFile png(folder.filePath("piece.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    write(folder.filePath("cut.png"), png.readAll().left(40));
    write(folder.filePath("broken.png"), "not a picture");
    // The view's two pieces drawn from these pictures.
    auto const with_pictures = [](QByteArray const& first, QByteArray const& second) {
        QByteArray text = view_text;
        text.replace(text.lastIndexOf("piece.png"), int(qstrlen("piece.png")), second);
        return text.replace("piece.png", first);
    };
    write(folder.filePath("xml/other.xml"), with_pictures("other.png", "piece.png"));
    write(folder.filePath("xml/cut.xml"), with_pictures("other.png", "cut.png"));
    write(folder.filePath("xml/broken.xml"), with_pictures("broken.png", "other.png"));
    write(folder.filePath("xml/missing.xml"), with_pictures("piece.png", "none.png"));
    write(folder.filePath("xml/malformed.xml"), "<ObjectView");
    // Mixes views that load, views that fail, an unsafe id (Format_error), a missing file
    // ("none"), and "cut" twice. The second "cut" must repeat its first error.
    std::vector<QString> const ids = {"lighthouse", "cut",       "other", "none", "broken",
                                      "../tree",    "malformed", "cut",   "tree", "missing"};
    // What creating each id in turn gives: its name or the text of its error and cause.
    auto const outcomes = [&](bool made_ready) {
        World_object_view_factory const factory(root());
        if (made_ready)
            factory.prepare(ids);
        std::vector<std::string> seen;
        for (QString const& id : ids) {
            try {
                // A failed picture is cached per factory, so "other", which reads other.png after
                // "cut" did, still loads.
                seen.push_back(factory.create(id)->name());
            } catch (Object_view_error const& error) {
                try {
                    std::rethrow_if_nested(error);
                } catch (std::exception const& cause) {
                    seen.push_back(std::string(error.what()) + ": " + cause.what());
                } catch (QXmlParseException const& cause) {
                    seen.push_back(std::string(error.what()) + ": " + cause.message().toStdString());
                }
            } catch (Format_error const& error) {
                seen.push_back(error.what());
            }
        }
        return seen;
    };
    std::vector<std::string> const one_by_one = outcomes(false);
    ASSERT_EQ(one_by_one.size(), ids.size());
    // lighthouse, other and tree are the three that load.
    EXPECT_EQ(std::count(one_by_one.begin(), one_by_one.end(), "Sight"), 3);
    // Making all ids ready ahead gives the same outcomes in the same order.
    EXPECT_EQ(outcomes(true), one_by_one);

    World_object_view_factory const factory(root());
    factory.prepare(ids);
    EXPECT_THROW(factory.create("cut"), Object_view_error);
    ASSERT_TRUE(QFile::remove(folder.filePath("cut.png")));
    ASSERT_TRUE(QFile::copy(folder.filePath("piece.png"), folder.filePath("cut.png")));
    // The picture mended on disk is not read again by this factory.
    EXPECT_THROW(factory.create("cut"), Object_view_error);
    EXPECT_EQ(World_object_view_factory(root()).create("cut")->name(), "Sight");
}

TEST_F(Factory, objects_follow_the_code_table_and_take_the_views_footprint)
{
    World_object_view_factory const factory(root());
    // The id decides the class and kind: creature_05_2 makes monster 5. Size and passability come
    // from the view's 2 x 1 footprint.
    auto const monster = factory.create(factory.create("creature_05_2"));
    EXPECT_EQ(typeid(*monster), typeid(Object_monster));
    EXPECT_EQ(static_cast<Object_monster const&>(*monster).monster(), Monster(5));
    EXPECT_EQ(monster->size(), QSize(2, 1));
    EXPECT_EQ(monster->passability_matrix(), (Passability_matrix{{no}, {trigger}}));
    EXPECT_EQ(typeid(*factory.create(factory.create("lighthouse"))), typeid(Object_lighthouse));
    EXPECT_EQ(typeid(*factory.create(factory.create("tree"))), typeid(Object_decoration));
    View_ptr const tree = factory.create("tree");
    // Each call makes a new object, even for the same view.
    EXPECT_NE(factory.create(tree), factory.create(tree));
}

TEST_F(Factory, classic_barbarian_town_loads_but_makes_no_object)
{
    World_object_view_factory const factory(root());
    View_ptr const view = factory.create("town_barbarian");
    ASSERT_TRUE(view);
    // The view itself loads; only making an object from it is refused.
    EXPECT_THROW(factory.create(view), Format_error);
}

TEST_F(Factory, objects_are_made_only_from_the_factorys_own_views)
{
    World_object_view_factory const factory(root());
    World_object_view_factory const other(root());
    View_ptr const view = factory.create("tree");
    // A view from another factory, a mini view, or a null pointer is refused, even though the
    // other factory's view has the same id.
    EXPECT_THROW(factory.create(other.create("tree")), Format_error);
    EXPECT_THROW(factory.create(factory.create_mini_view(view)), Format_error);
    EXPECT_THROW(factory.create(View_ptr()), Format_error);
}

TEST_F(Factory, view_references_without_codes_are_id_texts_and_come_back_from_the_cache)
{
    World_object_view_factory const factory(root());
    View_ptr const view = factory.create("lighthouse");
    std::string const bytes = saved(factory, view);
    // With no Codes.xml the reference is the id text, as in Object_view_codes.
    EXPECT_EQ(bytes, from_hex("0a 00  6c 00 69 00 67 00 68 00 74 00 68 00 6f 00 75 00 73 00 65 00"));
    View_ptr read;
    load_into(factory, bytes, &read);
    // Reading returns the cached view pointer, not a new copy.
    EXPECT_EQ(read, view);

    View_ptr kept = view;
    std::string const missing = save_bytes([](auto& ar) { ovyx_save(ar, QString("rock"), 4); });
    // A missing view raises Object_view_error and an unsafe id raises Format_error; both leave
    // kept unchanged.
    EXPECT_THROW(load_into(factory, missing, &kept), Object_view_error);
    std::string const unsafe = save_bytes([](auto& ar) { ovyx_save(ar, QString("../piece"), 4); });
    EXPECT_THROW(load_into(factory, unsafe, &kept), Format_error);
    EXPECT_EQ(kept, view);
}

TEST_F(Factory, view_references_with_codes_are_i32_codes)
{
    write(folder.filePath("Codes.xml"), R"(<Codes><Code Id="lighthouse" Code="7"/><Code Id="tree" Code="300"/></Codes>)");
    World_object_view_factory const factory(root());
    View_ptr const view = factory.create("lighthouse");
    EXPECT_EQ(saved(factory, view), from_hex("07 00 00 00"));
    // Code 300 is written low byte first as "2c 01 00 00".
    EXPECT_EQ(saved(factory, factory.create("tree")), from_hex("2c 01 00 00"));
    View_ptr read;
    load_into(factory, from_hex("07 00 00 00"), &read);
    EXPECT_EQ(read, view);

    // obstacle_rock has a view but no code, so it cannot be written; an unknown code cannot be
    // read.
    EXPECT_THROW(saved(factory, factory.create("obstacle_rock")), Format_error);
    EXPECT_THROW(load_into(factory, from_hex("08 00 00 00"), &read), Format_error);
    EXPECT_EQ(read, view);
}

TEST_F(Factory, malformed_codes_stop_the_factory)
{
    write(folder.filePath("Codes.xml"), "<Codes><Code");
    // Codes.xml is read in the constructor, so a malformed one stops construction itself.
    EXPECT_THROW(World_object_view_factory{root()}, QXmlParseException);
}

TEST_F(Factory, minimap_views_are_made_once_per_view)
{
    World_object_view_factory const factory(root());
    View_ptr const view = factory.create("obstacle_rock");
    // A mini view is cached per view: asking again gives the same pointer, and a different view
    // gives a different one.
    View_ptr const mini = factory.create_mini_view(view);
    ASSERT_TRUE(mini);
    EXPECT_EQ(factory.create_mini_view(view), mini);
    EXPECT_NE(factory.create_mini_view(factory.create("tree")), mini);
    EXPECT_EQ(mini->id(), "obstacle_rock");
    EXPECT_EQ(mini->description(), "Seen from afar");
    EXPECT_EQ(mini->size(), QSize(2, 1));
    // The mini view keeps the view's passability and dependency names.
    EXPECT_EQ(mini->passability(QPoint(1, 0)), trigger);
    std::vector<QString> names;
    mini->get_dependencies_names(&names);
    EXPECT_EQ(names, (std::vector<QString>{"Player"}));
}

TEST_F(Factory, an_empty_folder_still_answers_the_game_data)
{
    QTemporaryDir empty;
    World_object_view_factory const factory(Tovrik::Filesystem::from_qt_path(empty.path()));
    // Goes through the base interface. None of these answers depend on view files, since the
    // folder is empty.
    World_object_view_factory_base const& base = factory;
    World_object_view_factory_base::Hero_info hero;
    base.get_hero_info(Elf, 3, &hero);
    EXPECT_EQ(hero.name, "Melodi");
    std::vector<std::string> names;
    base.get_towns_names(Undead, &names);
    EXPECT_EQ(names.front(), "Darkmar");
    World_object_view_factory_base::Building_info building;
    base.get_building_info(Human, "Castle", &building);
    EXPECT_EQ(building.pixmap.size(), QSize(64, 64));
    World_object_view_factory_base::Spell_info spell;
    base.get_spell_info(Spell(0), &spell);
    EXPECT_EQ(spell.name, "Clot");
    World_object_view_factory_base::Primary_skill_info primary;
    base.get_primary_skill_info(Primary_skill(1), &primary);
    EXPECT_EQ(primary.name, "Defence");
    World_object_view_factory_base::Secondary_skill_info secondary;
    base.get_secondary_skill_info(Secondary_skill(2), &secondary);
    EXPECT_EQ(secondary.name, "Armorer");
    World_object_view_factory_base::Secondary_skill_level_info level;
    base.get_secondary_skill_level_info(Secondary_skill_level(1), &level);
    EXPECT_EQ(level.name, "Expert");
    World_object_view_factory_base::Obstacles obstacles;
    base.get_obstacles(&obstacles);
    EXPECT_TRUE(obstacles.groups.empty());
}

} // namespace
