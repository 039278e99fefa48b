#ifndef KORVANE_TESTS_SUPPORT_PICTURE_SETS_H
#define KORVANE_TESTS_SUPPORT_PICTURE_SETS_H

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <stdexcept>
#include <string>

// Small picture sets of both graphics sets, drawn by the tests into a folder of
// their own. Every picture says where it came from by its colours, and carries a
// white marker in its top-left pixel so that a turned copy shows its turn.
namespace korvane_test {

constexpr QRgb marker = 0xFFFFFFFF;

inline void save_picture(QImage const& image, QString const& path)
{
    QDir().mkpath(path.section('/', 0, -2));
    if (!image.save(path))
        throw std::runtime_error("cannot write test picture " + path.toStdString());
}

inline QString four_digits(int number)
{
    return QString::number(number).rightJustified(4, '0');
}

// Classic ground frame number n: colour (n % 256, n / 256, 200).
inline QRgb ground_colour(int file)
{
    return qRgb(file % 256, file / 256, 200);
}

constexpr QRgb lava_run[5] = {0xFFA40000, 0xFF9C1818, 0xFFC04444, 0xFF840C0C, 0xFFA82020};

// Lava frames carry five lava-coloured pixels down column 5, except
// lava_frame_with_few_lava_pixels, which has two.
constexpr int lava_frame_with_few_lava_pixels = 208 + 38;

inline void write_classic_ground(QString const& root, int skipped_file = -1)
{
    for (int file = 0; file < 432; ++file) {
        if (file == skipped_file || (file >= 22 && file < 30))
            continue;
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(ground_colour(file));
        image.setPixel(0, 0, marker);
        if (file >= 208 && file < 262) {
            int const count = file == lava_frame_with_few_lava_pixels ? 2 : 5;
            for (int y = 0; y < count; ++y)
                image.setPixel(5, y, lava_run[y]);
        }
        save_picture(image, root + "/GROUND32.TIL/GROUND32_" + four_digits(file) + ".PNG");
    }
}

// Classic stream frame: upper half (stream * 30, frame * 10, 100), lower half
// (stream * 30, frame * 10, 150).
inline QRgb stream_colour(int stream, int frame, bool lower_half)
{
    return qRgb(stream * 30, frame * 10, lower_half ? 150 : 100);
}

inline void write_classic_streams(QString const& korvane3)
{
    char const* const sets[] = {"CLRRVR", "ICYRVR", "MUDRVR", "LAVRVR", "DIRTRD", "GRAVRD", "COBBRD"};
    for (int stream = 0; stream < 7; ++stream) {
        int const frames = stream < 4 ? 13 : 17;
        for (int frame = 0; frame < frames; ++frame) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(stream_colour(stream, frame, false));
            QPainter(&image).fillRect(0, 16, 32, 16, QColor(stream_colour(stream, frame, true)));
            image.setPixel(0, 0, marker);
            save_picture(image, korvane3 + "/" + sets[stream] + ".DEF/" + sets[stream] + "_" + four_digits(frame)
                                    + ".PNG");
        }
    }
}

// Own-set terrain cell (column, row): colour (row * 30, column * 10, 50).
inline QRgb land_colour(int column, int row)
{
    return qRgb(row * 30, column * 10, 50);
}

// Outline image i is white (transparent once loaded) but for its pixel (i, i).
inline QRgb outline_colour(int image)
{
    return qRgb(250, image * 10, 0);
}

inline void write_ovyx_terrain(QString const& root, int columns)
{
    QImage land(columns * 32, 8 * 32, QImage::Format_ARGB32);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < columns; ++column)
            QPainter(&land).fillRect(column * 32, row * 32, 32, 32, QColor(land_colour(column, row)));
    save_picture(land, root + "/land.bmp");
    QImage outlines(16 * 32, 32, QImage::Format_ARGB32);
    outlines.fill(0xFFFFFFFF);
    for (int image = 0; image < 16; ++image)
        outlines.setPixel(image * 32 + image, image, outline_colour(image));
    save_picture(outlines, root + "/landsplit.bmp");
}

// Own-set stream cell i: colour (i * 3, 200, 100), with a white (transparent) pixel at (31, 31).
inline QRgb stream_cell_colour(int index)
{
    return qRgb(index * 3, 200, 100);
}

inline void write_ovyx_streams(QString const& root)
{
    QImage sheet(66 * 32, 32, QImage::Format_ARGB32);
    for (int index = 0; index < 66; ++index) {
        QPainter(&sheet).fillRect(index * 32, 0, 32, 32, QColor(stream_cell_colour(index)));
        sheet.setPixel(index * 32 + 31, 31, 0xFFFFFFFF);
    }
    save_picture(sheet, root + "/streams.png");
}

// Route arrow n: colour (n, 100, 7) with a pixel of 0xFF2C7424 at (1, 1), which the
// later-step copy turns into 0xFF480000. Cursor pictures are 20 x 24.
inline QRgb route_colour(int number)
{
    return qRgb(number, 100, 7);
}

inline void write_route_set(QString const& root, int skipped_route = -1)
{
    for (int number = 0; number <= 144; ++number) {
        if (number == skipped_route)
            continue;
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(route_colour(number));
        image.setPixel(1, 1, 0xFF2C7424);
        save_picture(image, root + "/ROUTE.ICN/ROUTE_" + four_digits(number) + ".PNG");
    }
    for (int number : {0, 2, 3, 4}) {
        QImage image(20, 24, QImage::Format_ARGB32);
        image.fill(qRgb(10 * number, 0, 0));
        save_picture(image, root + "/ADVMCO.ICN/ADVMCO_" + four_digits(number) + ".PNG");
    }
}

// What an animation frame draws at the top-left corner of a transparent picture.
template <class Animation_ptr>
QImage drawn(Animation_ptr const& animation, int frame = 0, QSize size = QSize(32, 32))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    animation->draw(frame, &painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace korvane_test

#endif
