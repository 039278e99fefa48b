/*
 * Tests reading, writing and drawing object views. World_object_view::load parses the XML into
 * Data, save and save_bin write Data back as XML or as a binary twin, and a loaded view composes
 * its animations from picture pieces fetched through a Pixmaps_cache. The Object_view_files
 * fixture builds a temporary catalogue of fixture pictures, and its view() helper sets the tile
 * size and the cache before loading, the order every drawing test follows. Further tests cover
 * rejected files and pictures, the errors they raise, and how the cache decodes ahead on other
 * threads, keeps errors and counts reads.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Matrix.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/World_object_view.h>
#include <engine/tests/support/File_reads.h>
#include <engine/tests/support/Leased_file.h>
#include <tests/support/Archive_bytes.h>
#include <tovrik/Filesystem/File_error.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QXmlParseException>

#include <boost/filesystem/exception.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

using Korvane::Dependency_values;
using Korvane::World_object_view;
using Data = World_object_view::Data;
using Animation_ptr = boost::shared_ptr<Korvane::Animation_base>;

namespace Korvane {

// Field by field, for comparing what was read after a write with what was read before.
bool operator==(World_object_view::Image_dependency const& a, World_object_view::Image_dependency const& b)
{
    // Both the names and the value lists must match, and the values must be in the same order.
    return a.name == b.name && a.values == b.values;
}

bool operator==(World_object_view::Image const& a, World_object_view::Image const& b)
{
    return a.path == b.path && a.mirror == b.mirror && a.rect == b.rect && a.offset == b.offset
        && a.dependencies == b.dependencies;
}

// These operators live in namespace Korvane, so argument-dependent lookup finds them when
// EXPECT_EQ compares vectors of frames.
bool operator==(World_object_view::Frame const& a, World_object_view::Frame const& b)
{
    return a.delay == b.delay && a.images == b.images;
}

} // namespace Korvane

namespace {

QColor const red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);

// A footprint of 2 x 2 cells of 4 x 4 pixels. Pieces:
// cell (0, 0): the strip R G B Y as the top row, and in a second listing of the
//   cell one red pixel at (3, 3);
// cell (1, 0): the mirrored strip's middle (B G) at offset (1, 2), then a red pixel
//   at the cell's corner for Player Red or Blue;
// cell (0, 1): the colour-keyed BMP, mirrored ("no" is not "0"), for Terrain Snow
//   and Player Green.
// The first static animation is replaced by the second; "idle" is skipped. Cells
// with dependencies come in the writer's order (x outer), so that the dependency
// names, kept in order of first use, read back in the same order.
char const* const example_xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ObjectView Name="Tower &#233;" Description="Tall &amp; old" Place="land beach" Width="2" Height="2">
 <PassabilityMatrix>
  <Cell X="1" Y="1" Passability="no"/>
  <Cell X="0" Y="1" Passability="no"/>
  <Cell X="0" Y="1" Passability="trigger"/>
 </PassabilityMatrix>
 <Animation Type="static">
  <Frame Delay="9"><ImagesMatrix><Cell X="0" Y="0"><Image Path="objects/red.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="4" RectHeight="4" OffsetX="0" OffsetY="0"/></Cell></ImagesMatrix></Frame>
 </Animation>
 <Animation Type="idle">
  <Frame Delay="1"><ImagesMatrix><Cell X="0" Y="0"><Image Path="objects/red.png"><Dependency Name="Season"><Value>Winter</Value></Dependency></Image></Cell></ImagesMatrix></Frame>
 </Animation>
 <Animation Type="static">
  <Frame Delay="5">
   <ImagesMatrix>
    <Cell X="0" Y="0">
     <Image Path="objects/strip.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="4" RectHeight="1" OffsetX="0" OffsetY="0"/>
    </Cell>
    <Cell X="0" Y="1">
     <Image Path="objects/key.BMP" Mirror="no" RectLeft="0" RectTop="0" RectWidth="4" RectHeight="1" OffsetX="0" OffsetY="0">
      <Dependency Name="Terrain"><Value>Snow</Value></Dependency>
      <Dependency Name="Player"><Value>Green</Value></Dependency>
     </Image>
    </Cell>
    <Cell X="1" Y="0">
     <Image Path="objects/strip.png" RectLeft="1" RectTop="0" RectWidth="2" RectHeight="1" OffsetX="1" OffsetY="2"/>
     <Image Path="objects/red.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="1" RectHeight="1" OffsetX="0" OffsetY="0">
      <Dependency Name="Player"><Value>Red</Value><Value>Blue</Value></Dependency>
     </Image>
    </Cell>
    <Cell X="0" Y="0">
     <Image Path="objects/red.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="1" RectHeight="1" OffsetX="3" OffsetY="3"/>
    </Cell>
   </ImagesMatrix>
  </Frame>
  <Frame><ImagesMatrix/></Frame>
 </Animation>
 <Animation Type="movement">
  <Frame Delay="2"><ImagesMatrix><Cell X="1" Y="1"><Image Path="objects/red.png" Mirror="0" RectLeft="0" RectTop="0" RectWidth="2" RectHeight="2" OffsetX="0" OffsetY="0"><Dependency Name="Direction"><Value>N_CW</Value></Dependency></Image></Cell></ImagesMatrix></Frame>
 </Animation>
 <Animation Type="rotation"><Frame Delay="1"><ImagesMatrix><Cell X="1" Y="1"/></ImagesMatrix></Frame></Animation>
</ObjectView>
)";

QImage picture(QSize const& size, std::vector<QRgb> const& row_colours)
{
    // RGB32 carries no alpha, so every fixture pixel is opaque.
    QImage image(size, QImage::Format_RGB32);
    // Every row repeats the same colours by column: pixel x takes row_colours[x % size]. For the 4
    // x 1 strip that gives R, G, B, Y from left to right.
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, row_colours[std::size_t(x) % row_colours.size()]);
    return image;
}

// A catalogue folder with the fixture pictures and the object view files the
// tests write.
class Object_view_files : public ::testing::Test {
protected:
    Object_view_files()
    {
        QDir(dir_.path()).mkpath("objects");
        QDir(dir_.path()).mkpath("xml");
        picture(QSize(4, 4), {red.rgb()}).save(dir_.filePath("objects/red.png"));
        picture(QSize(4, 1), {red.rgb(), green.rgb(), blue.rgb(), yellow.rgb()}).save(dir_.filePath("objects/strip.png"));
        // key.BMP is the only BMP fixture; magenta.png shares its first colour so a test can show
        // that PNG pictures are not colour-keyed.
        picture(QSize(4, 1), {0xFFFF00FF, 0xFFACB8F0, 0xFF142488, green.rgb()})
            .save(dir_.filePath("objects/key.BMP"), "BMP");
        picture(QSize(2, 1), {0xFFFF00FF, green.rgb()}).save(dir_.filePath("objects/magenta.png"));
    }

    boost::filesystem::path path(QString const& name) const { return boost::filesystem::path(dir_.filePath(name).toStdString()); }

    // The QFile closes when the function returns, so the bytes are on disk before the caller loads
    // the returned path.
    boost::filesystem::path write(QString const& name, QByteArray const& text) const
    {
        QFile file(dir_.filePath(name));
        // A failed open is reported, but the test continues.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path(name);
    }

    struct Picture_fault {
        char const* name;
        boost::system::error_code reason;
    };

    // Pictures that cannot be read, each with the reason it gives: missing, a folder,
    // not a regular file, not a picture, or cut short.
    std::vector<Picture_fault> write_faulty_pictures() const
    {
        auto const bytes_of = [&](QString const& name) {
            QFile file(dir_.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return file.readAll();
        };
        QByteArray const bmp = bytes_of("objects/key.BMP");
        QByteArray const png = bytes_of("objects/red.png");
        // Drops the last byte of a valid BMP; the PNG below keeps only its first half.
        write("objects/cut.bmp", bmp.left(bmp.size() - 1));
        write("objects/cut.png", png.left(png.size() / 2));
        write("objects/broken.png", "not a picture");
        EXPECT_TRUE(QDir(dir_.path()).mkpath("objects/folder.png"));
        // A named pipe with a picture's name; the read counts later expect it never to be opened.
        EXPECT_EQ(::mkfifo(dir_.filePath("objects/fifo.png").toLocal8Bit().constData(), 0600), 0);
        boost::system::error_code const missing(ENOENT, boost::system::system_category());
        // Both missing names give ENOENT, so PNG and BMP paths fail alike.
        return {{"none.png", missing},
                {"none.bmp", missing},
                {"folder.png", boost::system::error_code(EISDIR, boost::system::system_category())},
                {"fifo.png", Tovrik::Filesystem::not_a_regular_file()},
                {"broken.png", Tovrik::Filesystem::undecodable_content()},
                {"cut.png", Tovrik::Filesystem::undecodable_content()},
                {"cut.bmp", Tovrik::Filesystem::undecodable_content()}};
    }

    std::unique_ptr<World_object_view> view(boost::filesystem::path const& file)
    {
        auto view = std::make_unique<World_object_view>();
        // A 4 x 4 tile matches the 4 x 4 pixel cells the example pieces assume, so cell (1, 0)
        // begins at pixel x 4.
        view->set_tile_size(QSizeF(4, 4));
        // The cache is set before load because load reads the pictures and reports their errors.
        view->set_pixmaps_cache(&cache_);
        view->load(file);
        return view;
    }

    QImage composed(World_object_view const& v, Dependency_values const& values)
    {
        Animation_ptr const animation = v.static_animation(values);
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Pieces land at the rectangle's origin plus cell * 4 plus offset; the rectangle's size
        // does not scale them, as the pixel checks below show. This needs a non-null static
        // animation, which every view passed here has.
        animation->draw(0, &painter, QRectF(0, 0, 1, 1));
        painter.end();
        return image;
    }

    boost::filesystem::path folder() const { return boost::filesystem::path(dir_.path().toStdString()); }

    // dir_ is declared before cache_, so it is constructed first; cache_'s initialiser calls
    // folder(), which reads dir_.
    QTemporaryDir dir_;
    World_object_view::Pixmaps_cache cache_{folder()};
};

TEST_F(Object_view_files, reads_every_field)
{
    Data data;
    World_object_view::load(write("xml/tower.v2.xml", example_xml), &data);
    // The id is the file name without its last suffix: "tower.v2.xml" gives "tower.v2".
    EXPECT_EQ(data.id, "tower.v2");
    EXPECT_EQ(data.name, "Tower \xc3\xa9");
    EXPECT_EQ(data.description, "Tall & old");
    EXPECT_EQ(data.place, Korvane::land_beach);
    EXPECT_EQ(data.size, QSize(2, 2));
    // The matrix is indexed [x][y]. Cell (0, 1) is listed as no and then as trigger, and the later
    // listing wins; unlisted cells read as yes.
    EXPECT_EQ(data.passability, (Korvane::Passability_matrix{{Korvane::yes, Korvane::trigger}, {Korvane::yes, Korvane::no}}));
    // Names come in order of first use; Season appears only in the skipped idle animation, so it
    // is absent.
    EXPECT_EQ(data.dependencies_names, (std::vector<QString>{"Terrain", "Player", "Direction"}));

    ASSERT_EQ(data.static_frames.size(), 2u);
    EXPECT_EQ(data.static_frames[0].delay, 5);
    // The second static element replaced the first, and its frame without a Delay reads as 0.
    EXPECT_EQ(data.static_frames[1].delay, 0);
    auto const& images = data.static_frames[0].images;
    ASSERT_EQ(images.size(), 2u);
    ASSERT_EQ(images[0].size(), 2u);
    // Both listings of cell (0, 0) are merged into one list holding two pieces.
    EXPECT_EQ(images[0][0].size(), 2u);
    EXPECT_EQ(images[1][1].size(), 0u);
    World_object_view::Image const& mirrored = images[1][0][0];
    EXPECT_TRUE(mirrored.mirror);
    EXPECT_EQ(mirrored.rect, QRect(1, 0, 2, 1));
    EXPECT_EQ(mirrored.offset, QPoint(1, 2));
    World_object_view::Image const& restricted = images[1][0][1];
    EXPECT_FALSE(restricted.mirror);
    ASSERT_EQ(restricted.dependencies.size(), 1u);
    EXPECT_EQ(restricted.dependencies[0].name, "Player");
    EXPECT_EQ(restricted.dependencies[0].values, (std::vector<QString>{"Red", "Blue"}));
    EXPECT_TRUE(images[0][1][0].mirror);
    EXPECT_EQ(data.movement_frames.size(), 1u);
    // A rotation frame whose only cell is empty still counts as a frame.
    EXPECT_EQ(data.rotation_frames.size(), 1u);
}

TEST_F(Object_view_files, file_named_without_a_dot_has_its_whole_name_as_id)
{
    Data data;
    World_object_view::load(write("nodot", example_xml), &data);
    EXPECT_EQ(data.id, "nodot");
}

TEST_F(Object_view_files, written_view_reads_back_equal)
{
    Data first;
    World_object_view::load(write("xml/tower.xml", example_xml), &first);
    QDir(dir_.path()).mkpath("copy");
    // Saving into a different folder does not change the id, because the comparison below still
    // matches.
    World_object_view::save(path("copy/tower.xml"), first);
    Data second;
    World_object_view::load(path("copy/tower.xml"), &second);

    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.name, first.name);
    EXPECT_EQ(second.description, first.description);
    EXPECT_EQ(second.place, first.place);
    EXPECT_EQ(second.size, first.size);
    EXPECT_EQ(second.passability, first.passability);
    EXPECT_EQ(second.dependencies_names, first.dependencies_names);
    EXPECT_EQ(second.static_frames, first.static_frames);
    EXPECT_EQ(second.movement_frames, first.movement_frames);
    // A rotation without any piece is not written.
    EXPECT_TRUE(second.rotation_frames.empty());

    World_object_view::save(path("copy/again.xml"), second);
    QFile a(dir_.filePath("copy/tower.xml")), b(dir_.filePath("copy/again.xml"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Writing the data read back produces a byte-identical file, so the writer's output is
    // determined by Data alone.
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(Object_view_files, writer_refuses_what_the_reader_refuses)
{
    Data good;
    World_object_view::load(write("xml/tower.xml", example_xml), &good);
    struct Case {
        char const* name;
        void (*spoil)(Data*);
    };
    std::vector<Case> const cases = {
        {"footprint too large", [](Data* d) { d->size = QSize(256, 2); }},
        {"more frames than the footprint allows",
         [](Data* d) {
             // 255 x 255 cells times 17 frames is 1,105,425, which is over 1,048,576; 16 frames,
             // at 1,040,400 cells, would pass.
             d->size = QSize(255, 255);
             // Passability is resized with the footprint, so the frame count is the only fault in
             // this case.
             Korvane::assign(&d->passability, d->size, Korvane::yes);
             d->static_frames.resize(17);
         }},
        {"passability of another size", [](Data* d) { d->passability.pop_back(); }},
        {"images of another size", [](Data* d) { d->movement_frames[0].images.pop_back(); }},
        {"negative delay", [](Data* d) { d->static_frames[1].delay = -1; }},
        {"negative rectangle", [](Data* d) { d->static_frames[0].images[0][0][0].rect.setWidth(-3); }},
        {"unknown passability", [](Data* d) { d->passability[0][0] = Korvane::Passability(7); }},
    };
    for (Case const& c : cases) {
        Data data = good;
        c.spoil(&data);
        EXPECT_THROW(World_object_view::save(path("refused.xml"), data), Korvane::Format_error) << c.name;
        EXPECT_THROW(World_object_view::save_bin(path("refused.bin"), data, nullptr), Korvane::Format_error) << c.name;
        // Both writers must reject the data before any file appears on disk.
        EXPECT_FALSE(QFile::exists(dir_.filePath("refused.xml"))) << c.name;
        EXPECT_FALSE(QFile::exists(dir_.filePath("refused.bin"))) << c.name;
    }
}

TEST_F(Object_view_files, binary_twin_holds_the_restricting_entries_as_indexes)
{
    write("Dependencies.xml", R"(<D><L>
      <Dependency Name="Player"><Value Name="None"/><Value Name="Red"/><Value Name="Blue"/></Dependency>
      <Dependency Name="TownHasCastle"><Value Name="No"/><Value Name="Yes"/></Dependency>
    </L></D>)");
    Korvane::Dependency_manager const dependencies(path("Dependencies.xml"));

    using Image = World_object_view::Image;
    Data data;
    data.name = "ab";
    data.place = Korvane::ocean;
    data.size = QSize(1, 2);
    // x 0 holds (0, 0) no and (0, 1) trigger.
    data.passability = {{Korvane::no, Korvane::trigger}};
    World_object_view::Frame frame;
    frame.delay = 7;
    frame.images = {{{}, {Image{"p.png", true, QRect(1, 2, 3, 4), QPoint(5, 6),
                                {{"Player", {"Red", "Blue"}}, {"TownHasCastle", {"No", "Yes"}}}}}}};
    data.static_frames = {frame};
    World_object_view::Frame empty_frame;
    // Both cells are empty, so the movement animation has no piece and is left out of the binary.
    empty_frame.images = {{{}, {}}};
    data.movement_frames = {empty_frame};
    // static_frames already holds its own copy of frame, so changing the delay here affects only
    // the rotation frame.
    frame.delay = 2;
    frame.images = {{{Image{"q", false, QRect(0, 0, 1, 1), QPoint(0, 0), {{"Season", {"x"}}}}}, {}}};
    data.rotation_frames = {frame};

    World_object_view::save_bin(path("view.bin"), data, &dependencies);
    std::ifstream file(path("view.bin").string(), std::ios::binary);
    std::string const bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Both sides pass through to_hex, so a mismatch prints as readable hex text.
    EXPECT_EQ(korvane_test::to_hex(bytes), korvane_test::to_hex(korvane_test::from_hex(R"(
        02 00 00 00 61 62            # name
        00 00 00 00                  # description
        03                           # place: ocean
        01 00 00 00 02 00 00 00      # 1 x 2
        01 02                        # passability (0, 0) no, (0, 1) trigger
        02 00 00 00                  # static and rotation; movement has no piece
        00                           # static
        01 00 00 00                  # one frame
        07 00 00 00 01 00 00 00      # delay 7, one piece
        05 00 00 00 70 2e 70 6e 67   # p.png
        01                           # mirrored
        01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00
        05 00 00 00 26 00 00 00      # offset (5, 6) in cell (0, 1): (5, 6 + 32)
        01 00 00 00                  # one restricting entry; TownHasCastle lists every value
        00 02 00 00 00 01 02         # Player: Red, Blue
        01                           # rotation
        01 00 00 00
        02 00 00 00 01 00 00 00
        01 00 00 00 71               # q
        00
        00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00
        00 00 00 00 00 00 00 00
        01 00 00 00 ff 01 00 00 00 ff  # Season is unknown to the table
    )")));
}

TEST_F(Object_view_files, a_binary_twin_that_cannot_be_written_fails_and_keeps_the_earlier_file)
{
    Data data;
    World_object_view::load(write("xml/tower.xml", example_xml), &data);
    // The missing folder "none" makes the write fail with a filesystem error, not a format error.
    EXPECT_THROW(World_object_view::save_bin(path("none/view.bin"), data, nullptr), boost::filesystem::filesystem_error);

    write("view.bin", "earlier");
    {
        // While this guard lives the write must fail partway, and save_bin must still leave the
        // earlier bytes of view.bin untouched.
        Tovrik::Test::File_size_limit const disk_full(8);
        EXPECT_THROW(World_object_view::save_bin(path("view.bin"), data, nullptr), boost::filesystem::filesystem_error);
    }
    EXPECT_EQ(Tovrik::Test::file_bytes(path("view.bin")), "earlier");
}

TEST_F(Object_view_files, composes_pieces_by_cell_mirror_and_dependency)
{
    auto const v = view(write("xml/tower.xml", example_xml));

    QImage const for_red = composed(*v, {{"Player", "Red"}});
    // Cell (0, 0) shows the strip's top row, R G ? Y, plus the red pixel of its second listing at
    // (3, 3).
    EXPECT_EQ(for_red.pixelColor(0, 0), red);
    EXPECT_EQ(for_red.pixelColor(1, 0), green);
    EXPECT_EQ(for_red.pixelColor(3, 0), yellow);
    EXPECT_EQ(for_red.pixelColor(3, 3), red);
    // Cell (1, 0) starts at x 4; its corner pixel is the red piece allowed for Player Red.
    EXPECT_EQ(for_red.pixelColor(4, 0), red);
    // The mirrored strip is Y B G R; its sub-rectangle (1, 0, 2, 1) is B G.
    EXPECT_EQ(for_red.pixelColor(5, 2), blue);
    EXPECT_EQ(for_red.pixelColor(6, 2), green);
    // The mirrored piece is only two pixels wide, so x 7 stays clear.
    EXPECT_EQ(for_red.pixelColor(7, 2).alpha(), 0);
    // Cell (0, 1) also needs Terrain Snow, which this request lacks.
    EXPECT_EQ(for_red.pixelColor(0, 4).alpha(), 0);

    EXPECT_EQ(composed(*v, {{"Player", "Green"}}).pixelColor(4, 0).alpha(), 0);
    // A request that gives no Player value does not satisfy the restriction on the corner piece.
    EXPECT_EQ(composed(*v, {}).pixelColor(4, 0).alpha(), 0);

    // Both dependencies hold; the key turns magenta and FF142488 clear and the
    // shadow blue into black at alpha 0x60. Mirrored: green, clear, shadow, clear.
    QImage const keyed = composed(*v, {{"Terrain", "Snow"}, {"Player", "Green"}});
    EXPECT_EQ(keyed.pixelColor(0, 4), green);
    EXPECT_EQ(keyed.pixelColor(1, 4).alpha(), 0);
    EXPECT_EQ(keyed.pixelColor(2, 4), QColor(0, 0, 0, 0x60));
    EXPECT_EQ(keyed.pixelColor(3, 4).alpha(), 0);
    // Player matches but Terrain does not, so the keyed piece is left out.
    EXPECT_EQ(composed(*v, {{"Terrain", "Grass"}, {"Player", "Green"}}).pixelColor(0, 4).alpha(), 0);
}

TEST_F(Object_view_files, png_pictures_are_not_colour_keyed)
{
    QPixmap const& pixmap = cache_.get("objects/magenta.png", false);
    // The PNG keeps the first colour that the BMP colour-keys.
    EXPECT_EQ(pixmap.toImage().pixelColor(0, 0), QColor(255, 0, 255));
    QPixmap const& mirrored = cache_.get("objects/magenta.png", true);
    // Mirroring reverses the 2-pixel row, so the green pixel moves to x 0.
    EXPECT_EQ(mirrored.toImage().pixelColor(0, 0), green);
    // The same path and mirror flag return the very same pixmap object.
    EXPECT_EQ(&cache_.get("objects/magenta.png", true), &mirrored);
}

TEST_F(Object_view_files, animations_are_shared_by_requests_with_the_same_values)
{
    auto const v = view(write("xml/tower.xml", example_xml));
    Animation_ptr const red_player = v->static_animation({{"Player", "Red"}});
    EXPECT_EQ(v->static_animation({{"Owner", "Red"}}), red_player);
    EXPECT_NE(v->static_animation({{"Player", "Blue"}}), red_player);
    // Entries given in a different order produce the same pointer.
    EXPECT_EQ(v->static_animation({{"B", "x"}, {"A", "Red"}}), v->static_animation({{"A", "Red"}, {"B", "x"}}));

    ASSERT_EQ(red_player->frames_count(), 2);
    EXPECT_EQ(red_player->frame_delay(0), 5);
    EXPECT_EQ(red_player->frame_delay(1), 0);
    // The shape covers the drawn pieces, not whole cells: pixel (4, 0) holds the red corner piece,
    // while (4, 1) is covered by no piece.
    QPainterPath const shape = red_player->shape(0, QPoint(), QRectF());
    EXPECT_TRUE(shape.contains(QPointF(4.5, 0.5)));
    EXPECT_FALSE(shape.contains(QPointF(4.5, 1.5)));
    EXPECT_TRUE(red_player->shape(1, QPoint(), QRectF()).isEmpty());
    // Without a Player value the corner piece is missing from the shape as well.
    EXPECT_FALSE(v->static_animation({})->shape(0, QPoint(), QRectF()).contains(QPointF(4.5, 0.5)));
}

TEST_F(Object_view_files, request_matching_no_piece_gets_a_clear_animation)
{
    auto const v = view(write("xml/tower.xml", example_xml));
    // S_CW matches no piece, yet the result is a non-null animation with one empty frame, and it
    // is cached like any other.
    Animation_ptr const movement = v->movement_animation({{"Direction", "S_CW"}});
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->frames_count(), 1);
    EXPECT_TRUE(movement->shape(0, QPoint(), QRectF()).isEmpty());
    EXPECT_EQ(v->movement_animation({{"Direction", "S_CW"}}), movement);
    EXPECT_FALSE(v->movement_animation({{"Direction", "N_CW"}})->shape(0, QPoint(), QRectF()).isEmpty());
}

TEST_F(Object_view_files, view_answers_from_its_data)
{
    auto const v = view(write("xml/tower.xml", example_xml));
    EXPECT_EQ(v->id(), "tower");
    EXPECT_EQ(v->place(), Korvane::land_beach);
    EXPECT_EQ(v->size(), QSize(2, 2));
    EXPECT_EQ(v->passability(QPoint(1, 1)), Korvane::no);
    EXPECT_EQ(v->passability(QPoint(0, 1)), Korvane::trigger);
    // Pre-filled so the test shows the list is replaced, not appended to.
    std::vector<QString> names{"replaced"};
    v->get_dependencies_names(&names);
    EXPECT_EQ(names, (std::vector<QString>{"Terrain", "Player", "Direction"}));
    // The rotation animation exists even though its only cell is empty.
    EXPECT_TRUE(v->rotation_animation({}));
}

TEST_F(Object_view_files, view_without_movement_gives_no_movement_animation)
{
    auto const v = view(write("xml/flag.xml", R"(<ObjectView Place="any" Width="1" Height="1">
      <Animation Type="static"><Frame Delay="0"><ImagesMatrix/></Frame></Animation></ObjectView>)"));
    // A view with no movement or rotation element returns null for those, while its static
    // animation with no images is non-null.
    EXPECT_FALSE(v->movement_animation({}));
    EXPECT_FALSE(v->rotation_animation({}));
    EXPECT_TRUE(v->static_animation({}));
}

TEST_F(Object_view_files, view_without_a_static_frame_draws_nothing_and_is_written_so)
{
    auto const v = view(write("xml/ghost.xml", R"(<ObjectView Place="any" Width="2" Height="1">
      <Animation Type="rotation"><Frame Delay="1"><ImagesMatrix><Cell X="1" Y="0">
        <Image Path="objects/red.png" Mirror="0" RectWidth="4" RectHeight="4"/>
      </Cell></ImagesMatrix></Frame></Animation></ObjectView>)"));
    // With no static element the static animation is null, but rotation is still built.
    EXPECT_FALSE(v->static_animation({}));
    EXPECT_TRUE(v->rotation_animation({}));

    Data data;
    World_object_view::load(path("xml/ghost.xml"), &data);
    World_object_view::save(path("again.xml"), data);
    Data again;
    World_object_view::load(path("again.xml"), &again);
    // The writer emits no static element, so the file reads back with no static frames.
    EXPECT_TRUE(again.static_frames.empty());
    EXPECT_EQ(again.rotation_frames, data.rotation_frames);
}

TEST_F(Object_view_files, animation_outlives_its_view_and_cache)
{
    auto cache = std::make_unique<World_object_view::Pixmaps_cache>(boost::filesystem::path(dir_.path().toStdString()));
    auto v = std::make_unique<World_object_view>();
    v->set_tile_size(QSizeF(4, 4));
    v->set_pixmaps_cache(cache.get());
    v->load(write("xml/tower.xml", example_xml));
    Dependency_values values{{"Player", "Blue"}};
    Animation_ptr const animation = v->static_animation(values);
    // The values, the view and the cache are all gone before drawing, so the animation must hold
    // everything it draws.
    values.clear();
    v.reset();
    cache.reset();

    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    animation->draw(0, &painter, QRectF(2, 2, 100, 100));
    painter.end();
    // The origin is (2, 2): the Blue corner piece of cell (1, 0) is at 4 + 2, and the strip's red
    // pixel is at 0 + 2.
    EXPECT_EQ(image.pixelColor(6, 2), red);
    EXPECT_EQ(image.pixelColor(2, 2), red);
}

struct Bad_file {
    char const* name;
    QByteArray text;
    // Text the error message must contain.
    char const* what;
};

QByteArray one_cell(QByteArray const& root_attributes, QByteArray const& body)
{
    // The root always has Place "land"; the callers supply the size attributes.
    return "<ObjectView Place=\"land\" " + root_attributes + ">\n" + body + "\n</ObjectView>\n";
}

QByteArray static_with(QByteArray const& image_attributes)
{
    // Builds one static frame, delay 1, with a single image in cell (0, 0).
    return "<Animation Type=\"static\"><Frame Delay=\"1\"><ImagesMatrix><Cell X=\"0\" Y=\"0\">\n<Image "
        + image_attributes + "/>\n</Cell></ImagesMatrix></Frame></Animation>";
}

// The whole 4 x 4 red picture, so its rectangle fits.
QByteArray const plain_static = static_with("Path=\"objects/red.png\" RectWidth=\"4\" RectHeight=\"4\"");

QByteArray many_frames(int count)
{
    QByteArray frames;
    // Each frame has no ImagesMatrix, so each one counts toward the frame limit without adding
    // pieces.
    for (int i = 0; i < count; ++i)
        frames += "<Frame Delay=\"1\"/>";
    return "<Animation Type=\"static\">" + frames + "</Animation>";
}

TEST_F(Object_view_files, bad_files_are_errors_of_that_file)
{
    std::vector<Bad_file> const cases = {
        {"malformed", "<ObjectView Width=\"1\">\n<PassabilityMatrix>\n</ObjectView>", ""},
        {"cell outside", one_cell("Width=\"2\" Height=\"1\"", "<PassabilityMatrix><Cell X=\"2\" Y=\"0\" Passability=\"no\"/></PassabilityMatrix>" + plain_static), "outside the footprint"},
        {"negative cell", one_cell("Width=\"2\" Height=\"1\"", "<PassabilityMatrix><Cell X=\"0\" Y=\"-1\" Passability=\"no\"/></PassabilityMatrix>" + plain_static), "outside the footprint"},
        {"image cell outside", one_cell("Width=\"1\" Height=\"1\"", "<Animation Type=\"static\"><Frame><ImagesMatrix><Cell X=\"0\" Y=\"1\"/></ImagesMatrix></Frame></Animation>"), "outside the footprint"},
        {"huge", one_cell("Width=\"70000\" Height=\"1\"", plain_static), "footprint"},
        {"side past one byte", one_cell("Width=\"1\" Height=\"256\"", plain_static), "footprint"},
        {"empty footprint", one_cell("Width=\"0\" Height=\"1\"", plain_static), "footprint"},
        {"missing size", one_cell("", plain_static), "footprint"},
        {"bad place", "<ObjectView Place=\"mountain\" Width=\"1\" Height=\"1\">" + plain_static + "</ObjectView>", "mountain"},
        {"bad passability", one_cell("Width=\"1\" Height=\"1\"", "<PassabilityMatrix><Cell X=\"0\" Y=\"0\" Passability=\"maybe\"/></PassabilityMatrix>" + plain_static), "maybe"},
        {"negative rectangle", one_cell("Width=\"1\" Height=\"1\"", static_with("Path=\"objects/red.png\" RectWidth=\"-1\" RectHeight=\"4\"")), "rectangle"},
        {"negative delay", one_cell("Width=\"1\" Height=\"1\"", "<Animation Type=\"static\"><Frame Delay=\"-2\"/></Animation>"), "delay"},
        {"more frames than the footprint allows", one_cell("Width=\"255\" Height=\"255\"", many_frames(17)), "1048576 footprint cells"},
        {"rectangle outside picture", one_cell("Width=\"1\" Height=\"1\"", static_with("Path=\"objects/red.png\" RectLeft=\"1\" RectWidth=\"4\" RectHeight=\"4\"")), "outside picture"},
    };
    for (Bad_file const& c : cases) {
        // The same bad.xml is rewritten for each case, so the error must name that file.
        boost::filesystem::path const file = write("xml/bad.xml", c.text);
        QString const file_name = dir_.filePath("xml/bad.xml");
        // No tile size is set; loading does not need one.
        World_object_view v;
        v.set_pixmaps_cache(&cache_);
        try {
            v.load(file);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (QXmlParseException const& e) {
            EXPECT_EQ(e.systemId(), file_name) << c.name;
            // Each message begins with the file name and ": ", and systemId carries the same name.
            EXPECT_TRUE(e.message().startsWith(file_name + ": ")) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.what)) << c.name << ": " << e.message().toStdString();
        }
        // A failed load leaves the view unloaded, with size (-1, -1).
        EXPECT_EQ(v.size(), QSize(-1, -1)) << c.name;
    }
}

// A picture is no part of the view's file: one that cannot be read stops the view with
// the picture's own file error, naming the picture and why.
TEST_F(Object_view_files, a_picture_that_cannot_be_read_stops_the_view_with_its_own_file_error)
{
    for (Picture_fault const& c : write_faulty_pictures()) {
        QByteArray const image = "Path=\"objects/" + QByteArray(c.name) + "\" RectWidth=\"1\" RectHeight=\"1\"";
        boost::filesystem::path const file = write("xml/bad.xml", one_cell("Width=\"1\" Height=\"1\"", static_with(image)));
        World_object_view v;
        v.set_pixmaps_cache(&cache_);
        try {
            v.load(file);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (boost::filesystem::filesystem_error const& error) {
            // The error names the picture that failed, not the XML file that referred to it.
            EXPECT_EQ(error.path1(), path(QString("objects/") + c.name)) << c.name;
            EXPECT_EQ(error.code(), c.reason) << c.name << ": " << error.what();
        }
        EXPECT_EQ(v.size(), QSize(-1, -1)) << c.name;
    }
}

// Pictures handed to other threads come back as the cache's own thread reads them:
// PNG as it is, BMP colour-keyed, mirrored on demand, each path once.
TEST_F(Object_view_files, pictures_decoded_ahead_are_those_decoded_when_asked_for)
{
    std::vector<QString> const paths = {"objects/red.png", "objects/strip.png", "objects/key.BMP",
                                        "objects/magenta.png", "objects/strip.png"};
    World_object_view::Pixmaps_cache const ahead(folder());
    // Decoding the same list twice, with strip.png listed twice in it, must still give each path's
    // pixmaps exactly as the on-demand cache gives them.
    ahead.decode(paths);
    ahead.decode(paths);
    for (QString const& name : paths) {
        for (bool const mirror : {false, true}) {
            // Both mirror states are compared against the cache that decodes on request.
            QImage const expected = cache_.get(name, mirror).toImage();
            EXPECT_EQ(ahead.get(name, mirror).toImage(), expected) << name.toStdString() << " mirror " << mirror;
        }
    }
}

// A picture decoded ahead that cannot be read raises, when it is asked for, the error
// it raises without being decoded ahead. Either way the picture is read once: the cache
// keeps its error and raises it again at every request, nor has it decoded ahead again,
// so a file mended meanwhile is read only by the cache of the next opening of the
// catalogue.
TEST_F(Object_view_files, a_picture_that_cannot_be_read_raises_its_own_error_again_without_being_read_again)
{
    std::vector<Picture_fault> const faults = write_faulty_pictures();
    // Counts reads of files under objects, so the test can show how often each faulty picture is
    // opened.
    korvane_test::File_reads reads({dir_.filePath("objects")});
    auto const reads_of = [&](Picture_fault const& c) { return reads.of(dir_.filePath(QString("objects/") + c.name)); };
    // Reads of one file that overlap count as one: the pool is done before the cache's
    // own thread reads.
    auto const decode_ahead = [](World_object_view::Pixmaps_cache const& cache, std::vector<QString> const& paths) {
        cache.decode(paths);
        // Waits on the global pool, so the reads made ahead are finished before anything is
        // counted or asked for.
        QThreadPool::globalInstance()->waitForDone();
    };
    std::vector<QString> paths = {"objects/red.png"};
    for (Picture_fault const& c : faults)
        paths.push_back(QString("objects/") + c.name);
    // Good pictures sit on both sides of the faulty ones, so one failure must not spoil the rest
    // of the batch.
    paths.push_back("objects/key.BMP");
    World_object_view::Pixmaps_cache const ahead(folder());
    decode_ahead(ahead, paths);
    auto const error_of = [](World_object_view::Pixmaps_cache const& cache, QString const& name) {
        try {
            cache.get(name, false);
            ADD_FAILURE() << name.toStdString() << " was accepted";
        } catch (boost::filesystem::filesystem_error const& error) {
            return std::make_pair(error.code(), std::string(error.what()));
        }
        return std::make_pair(boost::system::error_code(), std::string());
    };
    std::vector<std::pair<boost::system::error_code, std::string>> errors;
    for (Picture_fault const& c : faults) {
        QString const name = QString("objects/") + c.name;
        errors.push_back(error_of(cache_, name));
        EXPECT_EQ(errors.back().first, c.reason) << c.name;
        // The cache that decoded ahead raises the same code and the same message as the cache that
        // decodes on request.
        EXPECT_EQ(error_of(ahead, name), errors.back()) << c.name;
    }
    EXPECT_EQ(ahead.get("objects/red.png", false).size(), QSize(4, 4));
    std::vector<int> first_reads;
    for (Picture_fault const& c : faults) {
        first_reads.push_back(reads_of(c));
        // Once by each cache; a picture that is not a regular file is not opened at all.
        EXPECT_EQ(first_reads.back(), QFileInfo(dir_.filePath(QString("objects/") + c.name)).isFile() ? 2 : 0)
            << c.name;
    }

    // Each faulty entry, whether folder, pipe or file, is replaced by a copy of the valid strip
    // picture.
    for (Picture_fault const& c : faults) {
        QString const name = dir_.filePath(QString("objects/") + c.name);
        QDir(name).removeRecursively();
        QFile::remove(name);
        ASSERT_TRUE(QFile::copy(dir_.filePath("objects/strip.png"), name));
    }
    // Decoding ahead again must not retry pictures whose errors the cache already keeps.
    decode_ahead(ahead, paths);
    World_object_view::Pixmaps_cache const reopened(folder());
    QImage const strip = reopened.get("objects/strip.png", false).toImage();
    for (std::size_t i = 0; i < faults.size(); ++i) {
        QString const name = QString("objects/") + faults[i].name;
        EXPECT_EQ(error_of(cache_, name), errors[i]) << faults[i].name;
        EXPECT_EQ(error_of(ahead, name), errors[i]) << faults[i].name;
        EXPECT_EQ(reopened.get(name, false).toImage(), strip) << faults[i].name;
        // Exactly one new read per picture, made by the fresh cache; the earlier caches keep
        // raising their stored errors.
        EXPECT_EQ(reads_of(faults[i]), first_reads[i] + 1) << faults[i].name << ": read again by the first caches";
    }
}

// A picture that failed for a reason of the moment, such as a file that another holds
// for a while, is read again at the next request, asked for directly or decoded ahead.
TEST_F(Object_view_files, a_picture_that_failed_for_a_passing_reason_is_read_again)
{
    for (bool const ahead : {false, true}) {
        World_object_view::Pixmaps_cache const cache(folder());
        {
            // While the lease is held, reading the picture fails with EWOULDBLOCK.
            korvane_test::Leased_file const held(dir_.filePath("objects/red.png"));
            if (ahead)
                cache.decode({"objects/red.png"});
            try {
                cache.get("objects/red.png", false);
                ADD_FAILURE() << "read while another held the file";
            } catch (boost::filesystem::filesystem_error const& error) {
                EXPECT_EQ(error.code().value(), EWOULDBLOCK) << error.what();
            }
        }
        // After the lease is released, a second decode ahead must read the picture again rather
        // than keep the earlier failure.
        if (ahead)
            cache.decode({"objects/red.png"});
        // A failure of the moment is not stored, unlike the faults in the test above.
        EXPECT_EQ(cache.get("objects/red.png", false).size(), QSize(4, 4)) << "decoded ahead " << ahead;
    }
}

// Only memory bounds a view: large footprints and long animations are read, and what
// was read is written back the same way.
TEST_F(Object_view_files, large_views_and_views_without_a_static_animation_are_read_and_written_back)
{
    struct Good_file {
        char const* name;
        QByteArray text;
        QSize size;
        std::size_t static_frames;
        bool written_back; // writing 65,025 cells would only cost time
    };
    std::vector<Good_file> const cases = {
        {"no static", one_cell("Width=\"1\" Height=\"1\"", ""), QSize(1, 1), 0, true},
        {"static without frames", one_cell("Width=\"1\" Height=\"1\"", "<Animation Type=\"static\"/>"), QSize(1, 1), 0, true},
        {"many frames", one_cell("Width=\"1\" Height=\"1\"", many_frames(1000)), QSize(1, 1), 1000, true},
        {"wider than sixteen", one_cell("Width=\"40\" Height=\"3\"", plain_static), QSize(40, 3), 1, true},
        {"largest footprint", one_cell("Width=\"255\" Height=\"255\"", many_frames(1)), QSize(255, 255), 1, false},
    };
    for (Good_file const& c : cases) {
        SCOPED_TRACE(c.name);
        Data data;
        World_object_view::load(write("xml/good.xml", c.text), &data);
        EXPECT_EQ(data.size, c.size);
        EXPECT_EQ(data.static_frames.size(), c.static_frames);
        if (!c.written_back)
            continue;
        World_object_view::save(path("again.xml"), data);
        Data again;
        World_object_view::load(path("again.xml"), &again);
        EXPECT_EQ(again.size, data.size);
        EXPECT_EQ(again.static_frames, data.static_frames);
    }
}

TEST_F(Object_view_files, parse_errors_and_element_errors_carry_line_and_column)
{
    Data data;
    // A failed load must leave the data untouched, as the check at the end of this test confirms.
    data.id = "kept";
    try {
        World_object_view::load(write("xml/bad.xml", "<ObjectView Width=\"1\">\n<PassabilityMatrix>\n</ObjectView>"), &data);
        FAIL();
    } catch (QXmlParseException const& e) {
        EXPECT_EQ(e.lineNumber(), 3);
        EXPECT_GT(e.columnNumber(), 0);
    }
    try {
        World_object_view::load(write("xml/bad.xml", one_cell("Width=\"1\" Height=\"1\"", "\n\n<PassabilityMatrix><Cell X=\"3\"/></PassabilityMatrix>")), &data);
        FAIL();
    } catch (QXmlParseException const& e) {
        EXPECT_EQ(e.lineNumber(), 4);
        EXPECT_GT(e.columnNumber(), 0);
    }
    // Malformed XML is the error even when a content fault comes before it.
    try {
        World_object_view::load(write("xml/bad.xml", "<ObjectView Place=\"mountain\">\n<A>\n</ObjectView>"), &data);
        FAIL();
    } catch (QXmlParseException const& e) {
        EXPECT_FALSE(e.message().contains("mountain")) << e.message().toStdString();
        EXPECT_EQ(e.lineNumber(), 3);
    }
    EXPECT_EQ(data.id, "kept");
    // A missing XML file raises a filesystem error, not a parse error.
    EXPECT_THROW(World_object_view::load(path("xml/none.xml"), &data), boost::filesystem::filesystem_error);
}

} // namespace
