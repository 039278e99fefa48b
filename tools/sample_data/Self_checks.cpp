/*
 * Reads generated files back from disk and throws Generation_error at the first rule one breaks.
 * check_xml_files parses every written XML, TS and QRC file to its end. check_catalogue covers the
 * rest: views must cut rects inside existing pictures, palette groups and obstacles must name
 * existing views, and icon sheets must not repeat a cell. It also checks colours in ground tiles,
 * route arrows, keyed object pictures, streams.png and landsplit.bmp. Both take paths from the
 * folder's written list or fixed names, so they must run after the files are written.
 */
#include "Self_checks.h"

#include "Classic_terrain.h"
#include "Generation_error.h"
#include "Object_catalogue.h"
#include "Output_folder.h"
#include "Palette.h"
#include "Palette_groups.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>

namespace Sample_data {

namespace {

// [[noreturn]] lets a branch end with fail. The message gives the file, then the problem.
[[noreturn]] void fail(QString const& file, QString const& what)
{
    throw Generation_error(QStringLiteral("%1: %2").arg(file, what));
}

// Converting to ARGB32 lets pixel() compare with 32-bit colour constants whatever format the file
// was saved in, such as a BMP without alpha.
QImage read_back(Output_folder const& folder, QString const& relative)
{
    QImage image(folder.absolute(relative));
    if (image.isNull())
        fail(folder.absolute(relative), QStringLiteral("cannot be read back"));
    return image.convertToFormat(QImage::Format_ARGB32);
}

void check_views(Output_folder const& graphic, Object_catalogue const& objects)
{
    // Every view id is collected first, so the group and obstacle checks after the loop see all
    // views.
    QSet<QString> ids;
    for (View_spec const& view : objects.views()) {
        ids.insert(view.id);
        QString const file = graphic.absolute(QStringLiteral("Ovyx/xml/%1.xml").arg(view.id));
        for (View_animation const& animation : view.animations)
            for (View_frame const& frame : animation.frames)
                for (Cell_pieces const& cell : frame.cells)
                    for (Piece const& piece : cell.pieces) {
                        auto const picture = objects.pictures().find(piece.path);
                        if (picture == objects.pictures().end())
                            fail(file, QStringLiteral("names the missing picture %1").arg(piece.path));
                        // The piece's rect must lie within the picture's bounds, so a cut past any
                        // edge fails.
                        if (!picture->second.rect().contains(piece.rect))
                            fail(file, QStringLiteral("cuts a rect outside %1").arg(piece.path));
                    }
    }
    for (Palette_group const& group : palette_groups())
        for (QString const& id : group.view_ids)
            if (!ids.contains(id))
                fail(QStringLiteral("Config.xml"), QStringLiteral("group %1 names the missing view %2").arg(group.name, id));
    QDomDocument obstacles;
    // Obstacle ids come from the catalogue's obstacle content, but a failure names the written
    // Obstacles.xml.
    obstacles.setContent(Object_catalogue::obstacles_file());
    QDomNodeList const listed = obstacles.elementsByTagName(QStringLiteral("Obstacle"));
    for (int i = 0; i < listed.size(); ++i) {
        QString const id = listed.at(i).toElement().attribute(QStringLiteral("Id"));
        if (!ids.contains(id))
            fail(graphic.absolute(QStringLiteral("Ovyx/Obstacles.xml")), QStringLiteral("names the missing view %1").arg(id));
    }
}

void check_icon_sheet(Output_folder const& graphic, QString const& relative, int cell)
{
    QImage const sheet = read_back(graphic, relative);
    std::vector<QImage> cells;
    // Cells are taken in reading order, in whole cell-sized steps only, and any partial strip at
    // the right or bottom is skipped. A 96 x 64 sheet with cell 32 gives cells 0 to 5.
    for (int y = 0; y + cell <= sheet.height(); y += cell)
        for (int x = 0; x + cell <= sheet.width(); x += cell)
            cells.push_back(sheet.copy(x, y, cell, cell));
    // Every pair is compared once, so the cost grows with the square of the cell count.
    for (std::size_t a = 0; a < cells.size(); ++a)
        for (std::size_t b = a + 1; b < cells.size(); ++b)
            if (cells[a] == cells[b])
                fail(graphic.absolute(relative), QStringLiteral("cells %1 and %2 are equal").arg(a).arg(b));
}

int lava_pixels(QImage const& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += is_lava_colour(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool holds(QImage const& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

void check_ground(Output_folder const& graphic)
{
    for (QString const& relative : graphic.written()) {
        if (!relative.startsWith(QLatin1String("Korvane2/GROUND32.TIL/")))
            continue;
        // The number is the four characters after the last underscore; a name ending _0210.PNG
        // gives 210, inside the Lava range 208 to 261.
        int const number = relative.mid(relative.lastIndexOf('_') + 1, 4).toInt();
        bool const lava_file = number >= 208 && number <= 261;
        int const lava = lava_pixels(read_back(graphic, relative));
        // A Lava tile needs at least 16 lava pixels, in a multiple of 4. Every other ground tile
        // must have none.
        if (lava_file && (lava < 16 || lava % 4 != 0))
            fail(graphic.absolute(relative),
                 QStringLiteral("holds %1 lava pixels, not a multiple of 4 of at least 16").arg(lava));
        if (!lava_file && lava > 0)
            fail(graphic.absolute(relative), QStringLiteral("holds lava colours outside the Lava files"));
    }
}

void check_routes(Output_folder const& graphic)
{
    for (QString const& relative : graphic.written()) {
        if (!relative.startsWith(QLatin1String("Korvane2/ROUTE.ICN/")))
            continue;
        QImage const image = read_back(graphic, relative);
        // These are the outline, highlight, shade and fill from Routes.cpp, and each route file
        // must contain all four.
        for (QRgb const source : {0xFF040404u, 0xFFACE09Cu, 0xFF2C7424u, 0xFF509C44u})
            if (!holds(image, source))
                fail(graphic.absolute(relative), QStringLiteral("lacks the recolour source %1").arg(source, 8, 16));
    }
}

// A keyed picture may hold the key only as itself: a blend of magenta with any
// other colour would show as a purple fringe.
void check_keyed(Output_folder const& graphic)
{
    for (QString const& relative : graphic.written()) {
        if (!relative.startsWith(QLatin1String("Ovyx/objects/")) || !relative.endsWith(QLatin1String(".bmp")))
            continue;
        QImage const image = read_back(graphic, relative);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb const c = image.pixel(x, y);
                // Any colour other than the exact key with red and blue above 0x60 and green below
                // 0x20 counts as a blended key.
                if (c != Palette::key && qRed(c) > 0x60 && qBlue(c) > 0x60 && qGreen(c) < 0x20)
                    fail(graphic.absolute(relative), QStringLiteral("blends the colour key at (%1, %2)").arg(x).arg(y));
            }
    }
    QImage const streams = read_back(graphic, QStringLiteral("Ovyx/streams.png"));
    // For each of the 66 cells, the corner pixel (1, 1) must be white and the centre (16, 16) must
    // not be.
    for (int i = 0; i < 66; ++i)
        if (streams.pixel(32 * i + 1, 1) != 0xFFFFFFFF || streams.pixel(32 * i + 16, 16) == 0xFFFFFFFF)
            fail(graphic.absolute(QStringLiteral("Ovyx/streams.png")), QStringLiteral("piece %1 misses its key or its centre").arg(i));
    QImage const outlines = read_back(graphic, QStringLiteral("Ovyx/landsplit.bmp"));
    for (int y = 0; y < outlines.height(); ++y)
        for (int x = 0; x < outlines.width(); ++x) {
            QRgb const c = outlines.pixel(x, y);
            // Only white and Own_terrain's two outline shades are allowed.
            if (c != 0xFFFFFFFF && c != 0xFF3C3228 && c != 0xFF8C7A64)
                fail(graphic.absolute(QStringLiteral("Ovyx/landsplit.bmp")), QStringLiteral("holds a colour other than the outlines'"));
        }
}

}

void check_xml_files(Output_folder const& folder)
{
    for (QString const& relative : folder.written()) {
        if (!relative.endsWith(QLatin1String(".xml")) && !relative.endsWith(QLatin1String(".ts"))
            && !relative.endsWith(QLatin1String(".qrc")))
            continue;
        QFile file(folder.absolute(relative));
        if (!file.open(QIODevice::ReadOnly))
            fail(file.fileName(), QStringLiteral("cannot be read back"));
        QXmlStreamReader reader(&file);
        // Reading every token to the end makes the reader report any well-formedness error it
        // meets.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            fail(file.fileName(), QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    }
}

void check_catalogue(Output_folder const& graphic, Object_catalogue const& objects)
{
    // The checks run in this order and stop at the first failure, so a later problem stays hidden
    // until the earlier checks pass.
    check_views(graphic, objects);
    check_icon_sheet(graphic, QStringLiteral("Ovyx/heroes_faces.bmp"), 32);
    for (char const* race : {"human", "elven", "undead", "lord"})
        check_icon_sheet(graphic, QStringLiteral("Ovyx/%1_buildings.bmp").arg(QLatin1String(race)), 64);
    for (char const* sheet : {"hero_parameters.png", "magic.png", "hero_abils.png"})
        check_icon_sheet(graphic, QStringLiteral("Ovyx/%1").arg(QLatin1String(sheet)), 32);
    check_ground(graphic);
    check_routes(graphic);
    check_keyed(graphic);
}

}
