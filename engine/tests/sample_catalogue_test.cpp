// The shipped sample catalogue, read by the engine's own readers.

#include <engine/Model/Map.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>
#include <engine/Model/Format_error.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Game_data_catalogue.h>
#include <engine/View/Graphic/Factory/World_object_view.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_route_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_base.h>

#include <tests/support/Archive_bytes.h>
#include "support/Terrain_rows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <set>
#include <functional>
#include <string>

namespace {

using namespace Korvane;

// KORVANE_SAMPLE_ROOT comes from the build; graphic is the shipped view data folder, and root is
// its Ovyx set.
QString const graphic = QStringLiteral(KORVANE_SAMPLE_ROOT "/Data/View/Graphic");
QString const root = graphic + "/Ovyx";

// Narrow boost path, as the XML readers, the pixmap cache and the catalogue take it.
boost::filesystem::path path_of(QString const& text)
{
    return boost::filesystem::path(text.toStdString());
}

// Wide path from the wide string, as the factories take it.
Tovrik::Filesystem::wpath wpath_of(QString const& text)
{
    return Tovrik::Filesystem::wpath(text.toStdWString());
}

// Reads a view's XML file by id into a fresh Data; load fills it through the pointer.
World_object_view::Data load_view(QString const& id)
{
    World_object_view::Data data;
    World_object_view::load(path_of(root + "/xml/" + id + ".xml"), &data);
    return data;
}

TEST(Sample_catalogue, dependency_defaults)
{
    // Names are expected in this exact order, so the manager keeps them in the order it reads
    // them.
    Dependency_manager const manager(path_of(graphic + "/Dependencies.xml"));
    std::vector<QString> names;
    manager.get_names(&names);
    EXPECT_EQ(names, (std::vector<QString>{"Player", "Terrain", "TownHasCastle", "Direction"}));
    struct Case { char const* name; char const* value; };
    for (Case const& c : {Case{"Player", "None"}, {"Terrain", "Grass"}, {"TownHasCastle", "No"}, {"Direction", "S_CW"}}) {
        QString value;
        manager.get_default_value(c.name, &value);
        EXPECT_EQ(value, c.value) << c.name;
    }
}

// Kind of map object a view makes, and its parameter where the class has one.
using Check = std::function<bool(Object_base const&, QSize const&, Passability_matrix const&)>;

// Builds a Check that compares the made object with one constructed from the view's size,
// passability and parameter. dynamic_cast gives null for an object of another class, so a wrong
// kind fails the check instead of being compared.
template <class Object, class Parameter>
Check makes(Parameter parameter)
{
    return [parameter](Object_base const& made, QSize const& size, Passability_matrix const& matrix) {
        auto const* object = dynamic_cast<Object const*>(&made);
        return object && *object == Object(size, matrix, parameter);
    };
}

// Same as above, for classes whose constructor takes only size and passability.
template <class Object>
Check makes()
{
    return [](Object_base const& made, QSize const& size, Passability_matrix const& matrix) {
        auto const* object = dynamic_cast<Object const*>(&made);
        return object && *object == Object(size, matrix);
    };
}

// One expected view: the id names the XML file, and static_frames is the expected count of still
// frames.
struct View_row
{
    char const* id;
    Check check;
    QSize size;
    Place place;
    int static_frames;
};

TEST(Sample_catalogue, every_view_loads_and_makes_the_object_of_its_row)
{
    View_row const rows[] = {
        {"hero_knight", makes<Object_hero, Race>(Human), {1, 1}, land, 2},
        {"minihero_elf", makes<Object_hero, Race>(Elf), {1, 1}, land, 2},
        {"minihero_lord", makes<Object_hero, Race>(Lord), {1, 1}, land, 2},
        {"town_undead", makes<Object_town, Race>(Undead), {3, 3}, land, 2},
        {"town_random", makes<Object_town, Race>(Race(250)), {3, 3}, land, 2},
        {"town_sorceress", makes<Object_town, Race>(Elf), {3, 3}, land, 2},
        {"creature_07", makes<Object_monster, Monster>(Monster(7)), {1, 1}, land, 2},
        {"creature_rnd_05", makes<Object_monster, Monster>(Monster(255)), {1, 1}, land, 2},
        {"artefact_19", makes<Object_artifact, Artifact>(Artifact(19)), {1, 1}, land, 1},
        {"artefact_rnd_00", makes<Object_artifact, Artifact>(Artifact(250)), {1, 1}, land, 1},
        {"resource_00", makes<Object_resource, Resource>(Resource(6)), {1, 1}, land, 1},
        {"resource_01", makes<Object_resource, Resource>(Stone), {1, 1}, land, 1},
        {"resource_06_2", makes<Object_resource, Resource>(Gold), {1, 1}, land, 1},
        {"object_laboratory", makes<Object_owned, Owned>(Owned(2)), {2, 2}, land, 2},
        {"object_gold_mine", makes<Object_owned, Owned>(Owned(5)), {3, 2}, land, 2},
        {"lighthouse", makes<Object_lighthouse>(), {2, 3}, ocean_beach, 2},
        {"object_tavern_2", makes<Object_trigger, Trigger>(Trigger(0)), {2, 2}, land_beach, 1},
        {"object_windmill_2", makes<Object_trigger, Trigger>(Trigger(4)), {1, 2}, land, 4},
        {"object_mage_tower", makes<Object_trigger, Trigger>(Trigger(13)), {2, 3}, land, 2},
        {"object_altar_random", makes<Object_trigger, Trigger>(Trigger(27)), {2, 2}, land, 2},
        {"object_sign_2", makes<Object_sign>(), {1, 1}, land, 1},
        {"object_event", makes<Object_event>(), {1, 1}, any, 1},
        {"volcano_01", makes<Object_decoration>(), {3, 3}, land, 4},
        {"sea_rocks_01", makes<Object_decoration>(), {2, 1}, ocean, 1},
        {"Obstacle_Crater_01", makes<Object_decoration>(), {2, 2}, land, 1},
    };
    // One factory serves every row; it is const, so create is usable on a const factory.
    World_object_view_factory const factory(wpath_of(root));
    for (View_row const& row : rows) {
        SCOPED_TRACE(row.id);
        // The XML is also read directly, so size, place and frame count are checked apart from the
        // factory's view.
        World_object_view::Data const data = load_view(row.id);
        EXPECT_EQ(data.size, row.size);
        EXPECT_EQ(data.place, row.place);
        ASSERT_EQ(static_cast<int>(data.static_frames.size()), row.static_frames);
        auto const view = factory.create(QString::fromLatin1(row.id));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->size(), row.size);
        // The overload taking a view makes the map object, which row.check compares against the
        // XML's own size and passability.
        auto const object = factory.create(view);
        ASSERT_TRUE(object);
        EXPECT_TRUE(row.check(*object, data.size, data.passability));
    }
}

// These views load as views, but turning them into objects throws Format_error.
TEST(Sample_catalogue, the_town_views_of_races_4_and_5_load_but_make_no_object)
{
    World_object_view_factory const factory(wpath_of(root));
    for (char const* id : {"town_barbarian", "town_wizard"}) {
        auto const view = factory.create(QString::fromLatin1(id));
        ASSERT_TRUE(view) << id;
        EXPECT_THROW(factory.create(view), Format_error) << id;
    }
}

// Frame count of the view's still animation.
int frames_of(boost::shared_ptr<World_terrain_view_base> const& view)
{
    return view->static_animation()->frames_count();
}

TEST(Sample_catalogue, the_terrain_stream_and_route_factories_of_both_sets_read_the_shipped_tree)
{
    World_terrain_view_factory const classic(wpath_of(graphic + "/Korvane2"));
    struct Variants { Terrain terrain; int count; };
    // Variant counts per terrain in the classic set, printed with the terrain on failure.
    for (Variants const& v : {Variants{Grass, 24}, {Ocean, 6}, {Dirt, 24}, {Lava, 16}, {Desert, 21}, {Beach, 17}})
        EXPECT_EQ(classic.variants_count(v.terrain), v.count) << v.terrain;
    // Lava cycles through four frames, other ground stands still.
    EXPECT_EQ(frames_of(classic.create(Lava, 0)), 4);
    EXPECT_EQ(frames_of(classic.create(Grass, 0)), 1);

    // The own set has eight variants for each terrain listed.
    World_terrain_view_factory_ovyx const own(wpath_of(root));
    for (Terrain t : {Grass, Snow, Lava, Beach})
        EXPECT_EQ(own.variants_count(t), 8) << t;

    // Only construction is checked: the stream factories must read their trees without throwing.
    EXPECT_NO_THROW(World_stream_view_factory(wpath_of(graphic + "/Korvane3")));
    EXPECT_NO_THROW(World_stream_view_factory_ovyx(wpath_of(root)));

    // The shipped classic cursor has the same hot spot (6, 0) as the test picture set.
    World_route_view_factory const routes(wpath_of(graphic + "/Korvane2"));
    EXPECT_EQ(routes.cursor().hotSpot(), QPoint(6, 0));
}

// Every piece of every frame of every shipped view names a picture it lies inside.
TEST(Sample_catalogue, every_shipped_view_loads_and_its_pieces_lie_inside_their_pictures)
{
    // The exact count of 151 catches views added or removed without the test being updated.
    QStringList const files = QDir(root + "/xml").entryList({"*.xml"}, QDir::Files);
    ASSERT_EQ(files.size(), 151);
    // One cache serves every file, so pictures shared between views are looked up through it each
    // time.
    World_object_view::Pixmaps_cache const cache(path_of(root));
    for (QString const& file : files) {
        SCOPED_TRACE(file.toStdString());
        World_object_view::Data const data = load_view(QFileInfo(file).completeBaseName());
        ASSERT_FALSE(data.static_frames.empty());
        bool drawn = false;
        // Walks static, movement and rotation frames; each frame holds columns of cells, and each
        // cell holds a list of images.
        for (auto const* frames : {&data.static_frames, &data.movement_frames, &data.rotation_frames})
            for (World_object_view::Frame const& frame : *frames)
                for (auto const& column : frame.images)
                    for (auto const& cell : column)
                        for (World_object_view::Image const& image : cell) {
                            // The picture is fetched with its mirror flag, and must load and
                            // wholly contain the piece's rectangle.
                            QPixmap const& picture = cache.get(image.path, image.mirror);
                            ASSERT_FALSE(picture.isNull()) << image.path.toStdString();
                            EXPECT_TRUE(picture.rect().contains(image.rect)) << image.path.toStdString();
                            drawn = true;
                        }
        // A view with frames but no images at all would fail here.
        EXPECT_TRUE(drawn);
    }
}

// Collects the Id attribute of every element with the given tag. It uses EXPECT and not ASSERT
// because gtest's ASSERT macros work only in functions returning void.
QStringList ids_in(QString const& file, QString const& element)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QDomDocument document;
    EXPECT_TRUE(document.setContent(&f));
    QStringList ids;
    QDomNodeList const nodes = document.elementsByTagName(element);
    for (int i = 0; i < nodes.size(); ++i)
        ids.append(nodes.at(i).toElement().attribute("Id"));
    return ids;
}

TEST(Sample_catalogue, every_id_of_the_settings_and_of_the_obstacle_groups_resolves)
{
    // The program folder is Debug in a debug build and Release otherwise.
    QString const debug_settings = KORVANE_SAMPLE_ROOT "/editor/Debug/Config.xml";
    // The debug program folder's settings are used when present; otherwise the release ones.
    QStringList const palette = ids_in(QFile::exists(debug_settings) ? debug_settings
                                                                     : KORVANE_SAMPLE_ROOT "/editor/Release/Config.xml",
                                       "View");
    QStringList const obstacles = ids_in(root + "/Obstacles.xml", "Obstacle");
    EXPECT_EQ(palette.size(), 143);
    EXPECT_EQ(obstacles.size(), 17);
    // Each id, from the palette and the obstacle groups alike, must name a view file that loads.
    for (QString const& id : palette + obstacles)
        EXPECT_NO_THROW(load_view(id)) << id.toStdString();
}

TEST(Sample_catalogue, the_obstacle_groups_keep_five_and_drop_the_one_without_terrain)
{
    // The catalogue reads the Obstacles.xml groups; the names are expected in this order, five of
    // them.
    Game_data_catalogue const catalogue(path_of(root));
    World_object_view_factory_base::Obstacles obstacles;
    catalogue.get_obstacles(&obstacles);
    std::vector<std::string> names;
    for (auto const& group : obstacles.groups)
        names.push_back(group.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Rocks", "Trees", "Mountains", "Lava fields", "Marsh"}));
}

// Returns at the first fully opaque pixel; a wholly transparent or empty picture gives false.
bool has_opaque_pixel(QPixmap const& pixmap)
{
    QImage const image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

TEST(Sample_catalogue, every_icon_of_the_game_data_comes_from_the_shipped_sheets)
{
    Game_data_catalogue const catalogue(path_of(root));
    // Races 0 to 3, twelve hero portraits each.
    for (int race = 0; race < 4; ++race) {
        for (int index = 0; index < 12; ++index) {
            World_object_view_factory_base::Hero_info hero;
            catalogue.get_hero_info(Race(race), index, &hero);
            EXPECT_TRUE(has_opaque_pixel(hero.pixmap)) << race << " " << index;
        }
        std::vector<std::string> buildings;
        // A one-tile passable town is built only to ask for this race's building names; twelve are
        // expected.
        Object_town(QSize(1, 1), Passability_matrix(1, std::vector<Passability>(1, yes)), Race(race))
            .get_building_names(&buildings);
        ASSERT_EQ(buildings.size(), 12u);
        for (std::string const& name : buildings) {
            World_object_view_factory_base::Building_info building;
            catalogue.get_building_info(Race(race), name, &building);
            EXPECT_TRUE(has_opaque_pixel(building.pixmap)) << race << " " << name;
        }
    }
    // Spells 0 to 53 each need a visible icon.
    for (int spell = 0; spell < 54; ++spell) {
        World_object_view_factory_base::Spell_info info;
        catalogue.get_spell_info(Spell(spell), &info);
        EXPECT_TRUE(has_opaque_pixel(info.pixmap)) << spell;
    }
}

// Exact pixels after the engine's colour keying.
TEST(Sample_catalogue, special_pixels_come_out_of_the_picture_loader_as_listed)
{
    // The pictures go through the engine's cache, so any colour keying it applies is already done.
    World_object_view::Pixmaps_cache const cache(path_of(root));
    QImage const creatures = cache.get("objects/creatures.bmp", false).toImage();
    QImage const portal = cache.get("objects/object_red_portal.png", false).toImage();
    QImage const flags = cache.get("objects/flags.png", false).toImage();
    struct Pixel { QImage const* image; int x; int y; QRgb expected; };
    std::vector<Pixel> pixels;
    // The creature sheet holds 60 cells of 32 by 32 in two columns, placed at x0 = 32 (cell % 2)
    // and y0 = 32 (cell / 2); cell 5 sits at (32, 64).
    for (int cell = 0; cell < 60; ++cell) {
        int const x0 = 32 * (cell % 2);
        int const y0 = 32 * (cell / 2);
        pixels.push_back({&creatures, x0, y0, 0x00000000});
        pixels.push_back({&creatures, x0 + 31, y0 + 7, 0x00000000});
        // In each cell, row 30 from x 10 to 21 is expected to have alpha 0x60: partly transparent,
        // not clear.
        for (int x = 10; x <= 21; ++x)
            pixels.push_back({&creatures, x0 + x, y0 + 30, 0x60000000});
    }
    // The portal sheet has four frames 64 wide; one pixel is sampled in each, at x = 64 f + 32 and
    // y 40.
    for (int f = 0; f < 4; ++f)
        pixels.push_back({&portal, 64 * f + 32, 40, 0xFFFF00FF});
    // One expected colour per owner index 0 to 7.
    QRgb const owners[8] = {0xFF848484, 0xFFFF0000, 0xFF3152FF, 0xFF429429,
                            0xFFFFFF80, 0xFFFFFFFF, 0xFFFF8400, 0xFF8C29A5};
    // Flag cells are 32 wide per owner; column 12 is sampled at rows 4 and 20.
    for (int p = 0; p < 8; ++p)
        for (int y : {4, 20})
            pixels.push_back({&flags, 32 * p + 12, y, owners[p]});
    for (Pixel const& pixel : pixels)
        EXPECT_EQ(pixel.image->pixel(pixel.x, pixel.y), pixel.expected) << pixel.x << "," << pixel.y;
}

}

namespace {

// Draws one frame into a 32 by 32 ARGB image filled with 0, so pixels the animation leaves alone
// read as transparent zero.
QImage drawn(boost::shared_ptr<Animation_base> const& animation, int frame)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    animation->draw(frame, &painter, QRectF(0, 0, 32, 32));
    return image;
}

// Lava pixels rotate one place per frame through the four magma colours, in the
// order the file lists them column by column.
TEST(Sample_catalogue, classic_lava_cycles_its_magma_pixels_one_place_per_frame)
{
    // The four magma colours in the order of the cycle.
    QRgb const magma[4] = {0xFFFC580C, 0xFFDC3404, 0xFFC01400, 0xFFA40000};
    QImage const file = QImage(graphic + "/Korvane2/GROUND32.TIL/GROUND32_0246.PNG").convertToFormat(QImage::Format_ARGB32);
    std::vector<QPoint> pixels;
    // x is the outer loop, so pixels are listed column by column; that order gives each pixel its
    // index i in the rotation.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            if (std::find(std::begin(magma), std::end(magma), file.pixel(x, y)) != std::end(magma))
                pixels.push_back(QPoint(x, y));
    // At least 16 such pixels, so every colour position recurs several times.
    ASSERT_GE(pixels.size(), 16u);
    World_terrain_view_factory const classic(wpath_of(graphic + "/Korvane2"));
    auto const animation = classic.create(Lava, 0)->static_animation();
    ASSERT_EQ(animation->frames_count(), 4);
    for (int k = 0; k < 4; ++k) {
        QImage const frame = drawn(animation, k);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(frame.pixel(pixels[i]), magma[(i + 4 - k) % 4]) << "frame " << k << " pixel " << i;
    }
}

TEST(Sample_catalogue, the_own_terrain_sheet_is_drawn_without_a_colour_key)
{
    // Snow stays white at (5, 5) in every variant, so white was not keyed out of this sheet.
    World_terrain_view_factory_ovyx const own(wpath_of(root));
    for (int variant = 0; variant < 8; ++variant)
        EXPECT_EQ(drawn(own.create(Snow, variant)->static_animation(), 0).pixel(5, 5), 0xFFFFFFFFu) << variant;
}

TEST(Sample_catalogue, the_cursors_centre_their_pictures)
{
    World_route_view_factory const routes(wpath_of(graphic + "/Korvane2"));
    // Converting to ARGB32 makes the pixel compares independent of the cursor's stored format.
    QImage const cursor = routes.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    // The arrow's first opaque pixel is (6, 4), with its neighbours to the left and above clear,
    // matching the hot spot (6, 0) above it.
    EXPECT_EQ(qAlpha(cursor.pixel(6, 4)), 255);
    EXPECT_EQ(qAlpha(cursor.pixel(5, 4)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(6, 3)), 0);
    // The 26 x 22 move marker lands at (3, 5): nothing of it above or left of that.
    QImage const ground = routes.ground_cursor(1).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Centring the 26 by 22 marker in 32 by 32 gives offsets (32 - 26) / 2 = 3 and (32 - 22) / 2 =
    // 5.
    QImage const marker = QImage(graphic + "/Korvane2/ADVMCO.ICN/ADVMCO_0004.PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(marker.size(), QSize(26, 22));
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 26; ++x)
            ASSERT_EQ(ground.pixel(x + 3, y + 5), marker.pixel(x, y)) << x << "," << y;
}

// The two pieces of a route step: one as drawn, one with the four source colours
// turned red; the glint stays in both.
TEST(Sample_catalogue, route_pieces_recolour_their_four_source_colours_and_keep_the_glint)
{
    World_route_view_factory const routes(wpath_of(graphic + "/Korvane2"));
    // Set of every distinct pixel value in an image.
    auto colours = [](QImage const& image) {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y));
        return found;
    };
    for (auto const& [from, to] : {std::pair{NE_CW, N_CW}, {E_CW, E_CW}, {W_CW, SW_CW}}) {
        auto const reachable = routes.create(from, to, 1.0, true);
        auto const unreachable = routes.create(from, to, 1.0, false);
        ASSERT_TRUE(reachable && unreachable) << from << " " << to;
        auto const a = colours(drawn(reachable, 0));
        auto const b = colours(drawn(unreachable, 0));
        // Whichever image holds 0xFF509C44 is named green and the other red, so the test does not
        // depend on which flag gives which colouring.
        auto const& green = a.count(0xFF509C44u) ? a : b;
        auto const& red = a.count(0xFF509C44u) ? b : a;
        EXPECT_TRUE(green.count(0xFF509C44u) && green.count(0xFFACE09Cu) && green.count(0xFF2C7424u)) << to;
        EXPECT_TRUE(red.count(0xFF540000u) && red.count(0xFFA45810u) && red.count(0xFF480000u)) << to;
        // The recoloured piece must have none of that colour left.
        EXPECT_FALSE(red.count(0xFF509C44u)) << to;
        // 0xFFF8F8F0 stays in both pieces.
        EXPECT_TRUE(green.count(0xFFF8F8F0u) && red.count(0xFFF8F8F0u)) << to;
    }
}

// Cell i of the own-set river and road sheet as its reader keys it: white is clear.
QImage keyed_stream_cell(QImage const& sheet, int cell)
{
    // Cell i starts at x = 32 i; pure white becomes fully transparent zero, and other pixels are
    // left as they are.
    QImage piece = sheet.copy(32 * cell, 0, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (piece.pixel(x, y) == 0xFFFFFFFFu)
                piece.setPixel(x, y, 0x00000000u);
    return piece;
}

// Every cell of the own-set river and road sheet, chosen by its one-byte key and
// drawn by its view: the white key leaves the corner clear, and the centre is the
// sheet's own opaque pixel of that cell, so a wrong cell shows.
TEST(Sample_catalogue, every_own_stream_piece_draws_its_own_cell_with_the_white_key)
{
    QImage const sheet = QImage(root + "/streams.png").convertToFormat(QImage::Format_ARGB32);
    // 2112 = 66 cells of 32.
    ASSERT_EQ(sheet.size(), QSize(2112, 32));
    World_stream_view_factory_ovyx const factory(wpath_of(root));
    for (int cell = 0; cell < 66; ++cell) {
        SCOPED_TRACE(cell);
        // Per cell: the corner is white and the centre is opaque and not white, so after keying
        // the corner is clear and the centre tells cells apart.
        QRgb const centre = sheet.pixel(32 * cell + 16, 16);
        ASSERT_EQ(sheet.pixel(32 * cell + 1, 1), 0xFFFFFFFFu);
        ASSERT_EQ(qAlpha(centre), 255);
        ASSERT_NE(centre, 0xFFFFFFFFu);
        World_stream_view_factory_base::View_ptr view;
        // The cell number is the single byte of the archive that load reads the view from.
        korvane_test::load_bytes(std::string(1, char(cell)), [&](auto& ar) { factory.load(ar, view, 4); });
        ASSERT_TRUE(view);
        QImage const piece = drawn(view->static_animation(), 0);
        EXPECT_EQ(piece.pixel(1, 1), 0x00000000u);
        EXPECT_EQ(piece.pixel(16, 16), centre);
        // The whole drawn piece must equal the keyed cell, not just the two sampled pixels.
        EXPECT_EQ(piece, keyed_stream_cell(sheet, cell));
    }
}

// Pieces chosen from a stream's neighbours land on the cell of their group, kind and variant.
TEST(Sample_catalogue, own_stream_pieces_chosen_by_their_neighbours_draw_the_listed_cell)
{
    QImage const sheet = QImage(root + "/streams.png").convertToFormat(QImage::Format_ARGB32);
    World_stream_view_factory_ovyx const factory(wpath_of(root));
    struct Row { std::vector<std::string> rows; Stream stream; int variant; int cell; };
    Row const pieces[] = {
        {{".#.", ".#.", ".#."}, Road_cobblestone, 0, 0},   // group 0, kind 0 (N + S)
        {{"...", "###", "..."}, Road_gravel, 1, 3},        // group 0, kind 1 (W + E)
        {{".#.", ".##", "..."}, River_clear, 0, 30},       // group 1, kind 4 (N + E)
        {{"...", "###", ".#."}, River_lava, 1, 65},        // group 2, kind 10 (W + E + S)
    };
    for (Row const& row : pieces) {
        SCOPED_TRACE(row.cell);
        // A fresh 3 by 3 map per row; each '#' adds the row's stream at that tile.
        Map map;
        map.init(QSize(3, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (row.rows[std::size_t(y)][std::size_t(x)] == '#')
                    map.add_stream(row.stream, {x, y});
        // The piece for the centre tile (1, 1) is chosen from its neighbours and the row's
        // variant.
        auto const view = factory.create(row.stream, QPoint(1, 1), map, row.variant);
        ASSERT_TRUE(view);
        QImage const piece = drawn(view->static_animation(), 0);
        EXPECT_EQ(piece, keyed_stream_cell(sheet, row.cell));
    }
}

// The classic ground frames are turned by the factory to fit their neighbours; the
// 2 x 2 marker each file carries at (3, 3) shows how far.
TEST(Sample_catalogue, classic_ground_frames_carry_their_marker_where_the_turn_puts_it)
{
    struct Row {
        char const* name;
        std::vector<std::string> rows;
        int variant;
        int file;
        QPoint marker; // top-left pixel of the marker after the turn
        QRgb colour;   // the terrain's marker colour
    };
    QRgb const grass = 0xFF10430A;
    // Files are named by the numbers written in each row. A quarter turn moves the marker at (3,
    // 3) to (27, 3), since 32 - 3 - 2 = 27; a half turn moves it to (27, 27), and three quarters
    // to (3, 27).
    Row const pieces[] = {
        {"full", {"ggg", "ggg", "ggg"}, 9, 30 + 38 + 9, {3, 3}, grass},
        {"east edge of its own files", {"ggg", "ggd", "ggg"}, 2, 30 + 8 + 2, {3, 3}, grass},
        {"north and east turned a quarter", {"ggg", "ggd", "gdg"}, 1, 30 + 4 + 1, {27, 3}, grass},
        {"south edge turned half", {"ggg", "ggg", "gdg"}, 3, 30 + 3, {27, 27}, grass},
        {"west edge turned half", {"ggg", "dgg", "ggg"}, 0, 30 + 8, {27, 27}, grass},
        {"north and west turned three quarters", {"gdg", "dgg", "ggg"}, 2, 30 + 4 + 2, {3, 27}, grass},
        {"corner turned three quarters", {"dgg", "ggg", "ggg"}, 0, 30 + 12, {3, 27}, grass},
        {"dirt against ocean turned half", {"ddd", "ddd", "dod"}, 1, 321 + 1, {27, 27}, 0xFF461F04},
        {"lava turned a quarter", {"lll", "lld", "ldl"}, 0, 208 + 4, {27, 3}, 0xFF131313},
    };
    World_terrain_view_factory const classic(wpath_of(graphic + "/Korvane2"));
    for (Row const& row : pieces) {
        SCOPED_TRACE(row.name);
        QString const file =
            QString("%1/Korvane2/GROUND32.TIL/GROUND32_%2.PNG").arg(graphic).arg(row.file, 4, 10, QChar('0'));
        QImage const source = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // The marker must be in the source file at (3, 3) before any turn.
        ASSERT_EQ(source.pixel(3, 3), row.colour);
        auto const animation =
            classic.create(korvane_test::terrain(row.rows), QPoint(1, 1), row.variant)->static_animation();
        for (int frame = 0; frame < animation->frames_count(); ++frame) {
            QImage const image = drawn(animation, frame);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // In the 2 by 2 block from the marker's top-left; for (27, 3) that is x 27 to
                    // 28 and y 3 to 4.
                    bool const in_marker = x - row.marker.x() >= 0 && x - row.marker.x() < 2
                            && y - row.marker.y() >= 0 && y - row.marker.y() < 2;
                    // The marker colour must appear exactly inside the block and nowhere else, in
                    // every frame.
                    ASSERT_EQ(image.pixel(x, y) == row.colour, in_marker) << frame << ": " << x << "," << y;
                }
        }
    }
}

}

