#include <tovrik_qt/Images.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <malloc.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tovrik::Qt;
using namespace Tovrik::Test;

QRgb const black = qRgba(0, 0, 0, 255);
QRgb const red = qRgba(255, 0, 0, 255);
QRgb const half_magenta = qRgba(255, 0, 255, 128);

// Row 0: magenta, red; row 1: half-transparent magenta, magenta.
QImage sprite(QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, magenta);
    image.setPixel(1, 0, red);
    image.setPixel(0, 1, half_magenta);
    image.setPixel(1, 1, magenta);
    return image.convertToFormat(format);
}

Colour_pairs const key_then_black = {{magenta, transparent}, {magenta, black}};

void expect_keyed_sprite(QImage const& image)
{
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), transparent) << "the first matching pair wins";
    EXPECT_EQ(image.pixel(1, 1), transparent);
    EXPECT_EQ(image.pixel(1, 0), red);
    EXPECT_EQ(image.pixel(0, 1), half_magenta) << "alpha takes part in the match";
}

TEST(Replace, first_matching_pair_wins_and_others_stay)
{
    QImage image = sprite();
    replace(key_then_black, &image);
    expect_keyed_sprite(image);
}

TEST(Replace, each_pixel_is_replaced_once)
{
    QImage image = sprite();
    replace({{red, magenta}, {magenta, black}}, &image);
    EXPECT_EQ(image.pixel(1, 0), magenta);
    EXPECT_EQ(image.pixel(0, 0), black);
}

// Catalogue pictures come as ARGB32; any other format is read and written a pixel at a
// time, as ARGB values.
TEST(Replace, pixels_of_other_formats_are_matched_as_argb_values)
{
    QImage image = sprite(QImage::Format_RGB32);
    replace({{red, magenta}, {magenta, black}}, &image);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(1, 0), magenta);
    EXPECT_EQ(image.pixel(0, 0), black);
    EXPECT_EQ(image.pixel(0, 1), black) << "without alpha, half magenta is magenta";
}

TEST(Replace, no_pairs_change_nothing)
{
    QImage image = sprite();
    replace({}, &image);
    EXPECT_EQ(image, sprite());
}

TEST(Load_image, loads_as_argb_and_replaces)
{
    Temp_folder folder;
    fs::path const path = folder / u8"спрайт.png";
    ASSERT_TRUE(sprite().save(QString::fromStdString(path.string())));

    QImage image;
    load_and_replace(path, key_then_black, &image);
    expect_keyed_sprite(image);

    QPixmap pixmap;
    load_and_replace(path, key_then_black, &pixmap);
    expect_keyed_sprite(pixmap.toImage().convertToFormat(QImage::Format_ARGB32));

    QIcon icon;
    load_and_replace(path, key_then_black, &icon);
    expect_keyed_sprite(icon.pixmap(QSize(2, 2)).toImage().convertToFormat(QImage::Format_ARGB32));
}

TEST(Load_image, an_image_without_alpha_becomes_argb)
{
    Temp_folder folder;
    fs::path const path = folder / "opaque.bmp";
    ASSERT_TRUE(sprite(QImage::Format_RGB32).save(QString::fromStdString(path.string())));

    QImage image;
    load_and_replace(path, {{magenta, transparent}}, &image);

    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), transparent);
    EXPECT_EQ(image.pixel(1, 0), red);
}

// As when Qt reads a file, the extension is only the first guess at the format, even
// when the reader of the format it names has read some of the data before refusing it.
TEST(Load_image, a_picture_whose_extension_names_another_format_is_read_as_what_it_holds)
{
    Temp_folder folder;
    for (char const* extension : {"png", "gif", "jpg", "xbm"}) {
        fs::path const path = folder / (std::string("opaque.") + extension);
        ASSERT_TRUE(sprite(QImage::Format_RGB32).save(QString::fromStdString(path.string()), "BMP"));

        QImage image;
        load_and_replace(path, {{magenta, transparent}}, &image);

        ASSERT_EQ(image.size(), QSize(2, 2)) << extension;
        EXPECT_EQ(image.pixel(0, 0), transparent) << extension;
        EXPECT_EQ(image.pixel(1, 0), red) << extension;
    }
}

TEST(Load_image, a_missing_or_undecodable_file_throws_and_leaves_a_null_image)
{
    Temp_folder folder;
    write_bytes(folder / "broken.png", "not an image at all");
    for (fs::path const& path : {folder / "missing.png", folder / "broken.png", folder.path()}) {
        QImage image = sprite();
        expect_file_error([&] { load(path, &image); }, path);
        EXPECT_TRUE(image.isNull()) << path;
        QPixmap pixmap;
        expect_file_error([&] { load_and_replace(path, key_then_black, &pixmap); }, path);
        QIcon icon;
        expect_file_error([&] { load_and_replace(path, key_then_black, &icon); }, path);
    }
    try {
        QImage image;
        load(folder / "broken.png", &image);
        ADD_FAILURE() << "an undecodable picture loaded";
    } catch (fs::filesystem_error const& error) {
        EXPECT_EQ(error.code(), Tovrik::Filesystem::undecodable_content());
        EXPECT_EQ(error.code().message(), "The file cannot be read.");
    }
    expect_file_error([&] { QImage image; load(folder / "missing.png", &image); }, folder / "missing.png", ENOENT);
}

// ---------------------------------------------------------------- pictures cut short

std::string encoded(QImage const& image, char const* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes.toStdString();
}

std::string little_endian(std::int64_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A BMP written by hand: the headers with the fields the reader needs, a palette and
// the pixel bytes as given.
std::string bmp(std::string const& info, std::string const& palette, std::string const& pixels)
{
    std::int64_t const offset = 14 + std::int64_t(info.size() + palette.size());
    return "BM" + little_endian(offset + std::int64_t(pixels.size()), 4) + little_endian(0, 4)
           + little_endian(offset, 4) + info + palette + pixels;
}

// The old OS/2 header: 16-bit sides, 24 bits a pixel.
std::string core_bmp_2x2()
{
    std::string const row("\xFF\x00\x00" "\x00\xFF\x00" "\x00\x00", 8); // blue, green, padding
    return bmp(little_endian(12, 4) + little_endian(2, 2) + little_endian(2, 2) + little_endian(1, 2)
                   + little_endian(24, 2),
               "", row + row);
}

std::string info_header(std::int64_t width, std::int64_t height, int bits, int compression, std::int64_t pixels_size)
{
    return little_endian(40, 4) + little_endian(width, 4) + little_endian(height, 4) + little_endian(1, 2)
           + little_endian(bits, 2) + little_endian(compression, 4) + little_endian(pixels_size, 4)
           + std::string(16, '\0');
}

// Rows listed from the top: a negative height.
std::string top_down_bmp_2x2()
{
    std::string const row("\x00\x00\xFF" "\x00\x00\xFF" "\x00\x00", 8);
    return bmp(info_header(2, -2, 24, 0, 0), "", row + row);
}

std::string with_colours_used(std::string info, int colours)
{
    return info.replace(32, 4, little_endian(colours, 4));
}

// Eight-bit run-length coding: two pixels of colour 0, end of line, two of colour 1,
// end of picture.
std::string run_length_bmp_2x2()
{
    std::string const runs("\x02\x00" "\x00\x00" "\x02\x01" "\x00\x01", 8);
    std::string const palette("\x00\x00\xFF\x00" "\x00\xFF\x00\x00", 8);
    return bmp(with_colours_used(info_header(2, 2, 8, 1, std::int64_t(runs.size())), 2), palette, runs);
}

QRgb const run_length_colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(128, 128, 128)};

// Run-length coding of 4 x 4 pixels, or of the size given, 8 or 4 bits a pixel, of the
// colours above, whose header gives the runs the size stated.
std::string run_length_bmp(int bits, std::string const& runs, std::int64_t stated_size = 0,
                           QSize const& size = QSize(4, 4))
{
    std::string const palette("\x00\x00\xFF\x00" "\x00\xFF\x00\x00" "\xFF\x00\x00\x00" "\x80\x80\x80\x00", 16);
    return bmp(with_colours_used(info_header(size.width(), size.height(), bits, bits == 8 ? 1 : 2, stated_size), 4),
               palette, runs);
}

// What a DIB holds: a BMP without its file header.
std::string without_file_header(std::string const& bmp)
{
    return bmp.substr(14);
}

// Each row: three pixels given one by one (padded to an even length), a run of one
// pixel, the end of the line; the last row ends the picture instead.
std::string run_length_bmp_4x4(int bits, std::int64_t stated_size)
{
    std::string const one_by_one = bits == 8 ? std::string("\x00\x03\x01\x02\x03\x00", 6)
                                             : std::string("\x00\x03\x12\x30", 4);
    std::string runs;
    for (int row = 0; row < 4; ++row)
        runs += one_by_one + std::string("\x01\x02\x00", 3) + (row < 3 ? '\x00' : '\x01');
    return run_length_bmp(bits, runs, stated_size);
}

// The pixels' offset in the file header set to offset, inside the headers or palette
// that come before the pixels: Qt reads the pixels from where its reading of those ends.
std::string with_pixels_offset(std::string bmp, std::int64_t offset)
{
    return bmp.replace(10, 4, little_endian(offset, 4));
}

// A GIF of four colours with a graphic control extension before its image. Each pixel
// is a literal code after a clear code, so that the code width stays at three bits.
std::string gif(int width, int height)
{
    std::string bytes = "GIF89a" + little_endian(width, 2) + little_endian(height, 2) + std::string("\x81\x00\x00", 3)
                        + std::string("\xFF\x00\x00" "\x00\xFF\x00" "\x00\x00\xFF" "\xFF\xFF\xFF", 12)
                        + std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8) + "," + little_endian(0, 4)
                        + little_endian(width, 2) + little_endian(height, 2) + std::string("\x00\x02", 2);
    int const clear = 4;
    int const end = 5;
    std::string codes;
    unsigned bits = 0;
    int count = 0;
    auto const put = [&](int code) {
        bits |= unsigned(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    for (int i = 0; i < width * height; ++i) {
        put(clear);
        put((i + i / width) % 4);
    }
    put(end);
    if (count > 0)
        codes += char(bits & 0xFF);
    for (std::size_t i = 0; i < codes.size(); i += 255) {
        std::string const block = codes.substr(i, 255);
        bytes += char(block.size()) + block;
    }
    return bytes + std::string("\x00;", 2);
}

// Where the GIF above holds its graphic control extension, of 8 bytes: past the
// signature, screen and colours.
std::size_t const gif_extension_at = 6 + 7 + 12;

// The GIF above, 40 x 30, with the extensions given in place of its graphic control
// extension.
std::string gif_with_extensions(std::string const& extensions)
{
    return gif(40, 30).replace(gif_extension_at, 8, extensions);
}

QImage opaque_picture(QImage::Format format, QSize const& size = QSize(7, 5))
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 30 % 256, y * 40 % 256, (x * y * 7) % 256, 255));
    return image.convertToFormat(format);
}

QSize const larger(40, 30);

std::string bmp_24_bits()
{
    return encoded(opaque_picture(QImage::Format_RGB32), "bmp");
}

// The picture above with a header of 16 bytes, where Qt reads the fields of the old OS/2
// header, the 12 bytes it knows, and finds the pixels after the header's stated size.
// The fields of the 40-byte header that would lie in the rest read 0 bits a pixel.
std::string bmp_with_a_16_byte_header()
{
    std::string const pixels = bmp_24_bits().substr(14 + 40);
    return bmp(little_endian(16, 4) + little_endian(7, 2) + little_endian(5, 2) + little_endian(1, 2)
                   + little_endian(24, 2) + std::string(4, '\0'),
               "", pixels);
}

std::string jpeg_of_colours(bool progressive = false)
{
    return encoded(opaque_picture(QImage::Format_RGB32, larger), "jpeg", progressive);
}

std::string xbm_of_colours()
{
    return encoded(opaque_picture(QImage::Format_Mono, larger), "xbm");
}

// The JPEG above with a segment of the marker and content given after its start-of-image
// marker.
std::string jpeg_with_a_segment(char marker, std::string const& content)
{
    std::string const length{char((content.size() + 2) >> 8), char((content.size() + 2) & 0xFF)};
    std::string const picture = jpeg_of_colours();
    return picture.substr(0, 2) + '\xFF' + marker + length + content + picture.substr(2);
}

// A camera's JPEG: an Exif segment after the start-of-image marker holds a thumbnail,
// a JPEG with markers of its own, its end-of-image marker among them, after the
// segment's TIFF header (of no tags here).
std::string jpeg_with_a_thumbnail()
{
    std::string const thumbnail = encoded(opaque_picture(QImage::Format_RGB32), "jpeg");
    return jpeg_with_a_segment('\xE1', std::string("Exif\0\0" "II*\0\x08\0\0\0" "\0\0" "\0\0\0\0", 20) + thumbnail);
}

// Lines of C source in a picture's comment: the data of such a GIF, JPEG or PNG holds
// what Qt's XBM reader looks for first, its header, and no array of an XBM's pixel
// bytes after it, but its own reader reads it.
std::string const define_line = "\n#define drawn_width 8\n#define drawn_height 8\n/* by hand\n";

std::string png_with_a_define_in_its_text()
{
    QImage image = opaque_picture(QImage::Format_ARGB32);
    image.setText("Comment", QString::fromStdString(define_line));
    return encoded(image, "png");
}

// An XBM whose header Qt's reader finds after the lines given, which it passes.
std::string xbm_after(std::string const& lines)
{
    return lines + xbm_of_colours();
}

// Comments before the array and in it, with braces in them.
std::string xbm_with_braces_in_comments()
{
    std::string xbm = xbm_of_colours();
    std::size_t const array = xbm.find("static");
    xbm.insert(xbm.find('{', array) + 1, " /* } */");
    return xbm.insert(array, "/* drawn with {brush} */\n// {\n");
}

struct Picture_case {
    std::string name;
    std::string whole;
    // A length the data is cut to. Qt alone draws such a picture of a BMP, JPEG, GIF or
    // XBM with blank or grey rows; its readers of the other formats refuse it.
    std::size_t cut;
    QSize size;
};

void PrintTo(Picture_case const& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<Picture_case> picture_cases()
{
    std::vector<Picture_case> cases;
    auto add = [&cases](std::string const& name, std::string const& whole, std::size_t cut, QSize size) {
        cases.push_back({name, whole, cut, size});
    };
    std::string const bmp_24 = bmp_24_bits();
    std::string const bmp_32 = encoded(opaque_picture(QImage::Format_ARGB32), "bmp");
    std::string const bmp_8 = encoded(opaque_picture(QImage::Format_Indexed8), "bmp");
    std::string const png = encoded(opaque_picture(QImage::Format_ARGB32), "png");
    add("bmp_24_bits_half", bmp_24, bmp_24.size() / 2, QSize(7, 5));
    add("bmp_24_bits_last_byte", bmp_24, bmp_24.size() - 1, QSize(7, 5));
    add("bmp_32_bits_half", bmp_32, bmp_32.size() / 2, QSize(7, 5));
    add("bmp_palette_half", bmp_8, bmp_8.size() / 2, QSize(7, 5));
    add("bmp_old_header_last_byte", core_bmp_2x2(), core_bmp_2x2().size() - 1, QSize(2, 2));
    std::string const short_header = bmp_with_a_16_byte_header();
    add("bmp_16_byte_header_half", short_header, short_header.size() / 2, QSize(7, 5));
    add("bmp_top_down_last_byte", top_down_bmp_2x2(), top_down_bmp_2x2().size() - 1, QSize(2, 2));
    add("bmp_run_length_last_byte", run_length_bmp_2x2(), run_length_bmp_2x2().size() - 1, QSize(2, 2));
    // The size a header gives the runs may be 0, or wrong: the runs are followed instead.
    for (int const bits : {8, 4}) {
        std::string const stated_0 = run_length_bmp_4x4(bits, 0);
        std::string const stated_2 = run_length_bmp_4x4(bits, 2);
        std::size_t const row = bits == 8 ? 10 : 8; // the bytes of a row's runs
        std::string const coding = "bmp_run_length_" + std::to_string(bits) + "_bits_stated_size_";
        add(coding + "0_two_rows_short", stated_0, stated_0.size() - 2 * row, QSize(4, 4));
        add(coding + "2_last_byte", stated_2, stated_2.size() - 1, QSize(4, 4));
    }
    // Qt shortens a run given one by one that would pass the end of the first row it
    // draws, which ends its image, and reads the codes that follow the pixels it drew; a
    // run that passes the end of a later row goes on, whole, into the row drawn before.
    // The rest: the end of the line, a run filling the third row, the end of the line, a
    // run filling the last row, the end of the picture.
    std::string const rest("\x00\x00" "\x04\x02" "\x00\x00" "\x04\x03" "\x00\x01", 10);
    for (int const bits : {8, 4}) {
        std::string const coding = "bmp_run_length_" + std::to_string(bits) + "_bits_";
        // Six pixels claimed in the first row, of which Qt draws four and reads a move up
        // by a row (0 and 1) from the bytes that pixels five and six would take.
        std::string const six_in_the_first_row =
            bits == 8 ? std::string("\x00\x06\x01\x02\x03\x01\x00\x02\x00\x01", 10)
                      : std::string("\x00\x06\x12\x31\x00\x02\x00\x01", 8);
        std::string const past_the_picture = run_length_bmp(bits, six_in_the_first_row + rest);
        add(coding + "run_past_the_picture_ended_by_a_move", past_the_picture, past_the_picture.size() - rest.size(),
            QSize(4, 4));
        // Six pixels drawn in the second row, the last two of them, 0 and 1, the end of the
        // picture if the run stopped at the end of its row.
        std::string const six_in_the_second_row =
            bits == 8 ? std::string("\x00\x00\x00\x06\x01\x02\x03\x01\x00\x01", 10)
                      : std::string("\x00\x00\x00\x06\x12\x31\x00\x01", 8);
        std::string const past_a_row = run_length_bmp(bits, six_in_the_second_row + rest);
        add(coding + "run_past_a_later_row_last_byte", past_a_row, past_a_row.size() - 1, QSize(4, 4));
        // A move by five pixels along the first row, which Qt stops at its last pixel;
        // five pixels claimed one by one there, of which Qt draws one, 0, and passes a
        // padding byte, 2; the end of the picture.
        std::string const move_past_the_row_end = run_length_bmp(
            bits, std::string("\x00\x02\x05\x00" "\x00\x05\x00\x02" "\x00\x01", 10));
        add(coding + "move_past_the_row_end_last_byte", move_past_the_row_end, move_past_the_row_end.size() - 1,
            QSize(4, 4));
    }
    // Five pixels of four bits given one by one take three bytes and a padding byte, here
    // 1, as if an end of the picture followed two bytes; three pixels, the end of the
    // line; the next row in one run, the end of the picture.
    std::string const odd_run = run_length_bmp(
        4, std::string("\x00\x05\x12\x30\x00\x01" "\x03\x22" "\x00\x00" "\x08\x33" "\x00\x01", 14), 0,
        QSize(8, 2));
    add("bmp_run_length_4_bits_five_pixels_one_by_one_last_row", odd_run, odd_run.size() - 4, QSize(8, 2));
    // A DIB holds a BMP without its file header; Qt finds its pixels after the palette,
    // or as many bytes before the end of the data as the header states.
    for (int const bits : {8, 4}) {
        std::string const dib = without_file_header(run_length_bmp_4x4(bits, 0));
        std::size_t const row = bits == 8 ? 10 : 8;
        add("dib_run_length_" + std::to_string(bits) + "_bits_two_rows_short", dib, dib.size() - 2 * row,
            QSize(4, 4));
    }
    std::string const dib_24 = without_file_header(bmp_24);
    add("dib_24_bits_half", dib_24, dib_24.size() / 2, QSize(7, 5));
    std::string const offset_in_headers = with_pixels_offset(bmp_24, 20);
    std::string const offset_in_palette = with_pixels_offset(bmp_8, 14 + 40 + 8);
    add("bmp_offset_inside_the_headers_last_byte", offset_in_headers, offset_in_headers.size() - 1, QSize(7, 5));
    add("bmp_offset_inside_the_palette_last_byte", offset_in_palette, offset_in_palette.size() - 1, QSize(7, 5));
    add("png_half", png, png.size() / 2, QSize(7, 5));
    std::string const png_with_a_define = png_with_a_define_in_its_text();
    add("png_with_a_define_in_its_text_half", png_with_a_define, png_with_a_define.size() / 2, QSize(7, 5));
    std::string const jpeg = jpeg_of_colours();
    std::string const progressive_jpeg = jpeg_of_colours(true);
    add("jpeg_scan_data", jpeg, jpeg.size() - 16, larger);
    add("jpeg_last_byte", jpeg, jpeg.size() - 1, larger);
    add("jpeg_progressive_scan_data", progressive_jpeg, progressive_jpeg.size() - 16, larger);
    std::string const camera_jpeg = jpeg_with_a_thumbnail();
    add("jpeg_with_a_thumbnail_scan_data", camera_jpeg, camera_jpeg.size() - 16, larger);
    std::string const jpeg_with_a_define = jpeg_with_a_segment('\xFE', define_line);
    add("jpeg_with_a_define_in_a_comment_scan_data", jpeg_with_a_define, jpeg_with_a_define.size() - 16, larger);
    add("gif_half", gif(40, 30), gif(40, 30).size() / 2, larger);
    add("gif_image_data_without_its_last_block", gif(40, 30), gif(40, 30).size() - 2, larger);
    // Qt reads the first block of a graphic control or application extension by its
    // size byte, even when that is 0, and passes the blocks that follow it up to an empty
    // one.
    std::string const control("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    std::vector<std::pair<char const*, std::string>> const extensions = {
        {"graphic_control", std::string("\x21\xF9\x00\x04\x00\x00\x00\x00\x00", 9)},
        {"application", control + std::string("\x21\xFF\x00\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 20)},
    };
    for (auto const& [name, extension] : extensions) {
        std::string const picture = gif_with_extensions(extension);
        add(std::string("gif_") + name + "_extension_after_an_empty_block_half", picture, picture.size() / 2, larger);
    }
    std::string const comment = "\x21\xFE" + std::string(1, char(define_line.size())) + define_line + '\0';
    std::string const gif_with_a_define = gif_with_extensions(control + comment);
    add("gif_with_a_define_in_a_comment_half", gif_with_a_define, gif_with_a_define.size() / 2, larger);
    std::string const xbm = xbm_of_colours();
    add("xbm_half", xbm, xbm.size() / 2, larger);
    std::string const commented_xbm = xbm_with_braces_in_comments();
    add("xbm_braces_in_comments_half", commented_xbm, commented_xbm.size() / 2, larger);
    // Lines before the header: a comment, and C source whose braces hold no pixel bytes.
    std::string const xbm_after_source = xbm_after("/* an icon */\nstruct icon_note {};\n");
    add("xbm_after_lines_with_braces_half", xbm_after_source, xbm_after_source.size() / 2, larger);
    // A first line that Qt's BMP reader would take for the headers of a picture 1,000
    // pixels wide, whose pixels the data lacks.
    std::string const bmp_headers_line = "BM" + little_endian(0, 8) + little_endian(26, 4) + little_endian(12, 4)
                                         + little_endian(1000, 2) + little_endian(1, 2) + little_endian(1, 2)
                                         + little_endian(24, 2) + "\n";
    std::string const xbm_after_bm = xbm_after(bmp_headers_line);
    add("xbm_after_a_line_that_begins_with_bm_half", xbm_after_bm, xbm_after_bm.size() / 2, larger);
    // Qt's own readers of these formats refuse the data that ends early.
    for (char const* format : {"ico", "cur", "pbm", "pgm", "ppm", "xpm"}) {
        std::string const whole = encoded(opaque_picture(QImage::Format_Indexed8, larger), format);
        add(std::string(format) + "_half", whole, whole.size() / 2, larger);
    }
    return cases;
}

class Cut_picture : public testing::TestWithParam<Picture_case> {};

TEST_P(Cut_picture, is_refused_like_an_undecodable_one_and_the_whole_picture_loads)
{
    Picture_case const& c = GetParam();
    Temp_folder folder;
    std::string const extension = c.name.substr(0, c.name.find('_'));
    fs::path const whole = folder / ("whole." + extension);
    fs::path const padded = folder / ("padded." + extension);
    fs::path const cut = folder / ("cut." + extension);
    write_bytes(whole, c.whole);
    write_bytes(padded, c.whole + std::string(16, '\0'));
    write_bytes(cut, c.whole.substr(0, c.cut));

    for (fs::path const& path : {whole, padded}) {
        QImage image;
        load(path, &image);
        EXPECT_EQ(image.size(), c.size) << path;
    }
    QImage image = sprite();
    try {
        load(cut, &image);
        ADD_FAILURE() << "a picture cut short loaded";
    } catch (fs::filesystem_error const& error) {
        EXPECT_EQ(fs::path(error.path1()), cut);
        EXPECT_EQ(error.code(), Tovrik::Filesystem::undecodable_content());
    }
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(load_or_null(cut).isNull());
    EXPECT_EQ(load_or_null(whole).size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Cut_picture, testing::ValuesIn(picture_cases()),
                         [](auto const& info) { return info.param.name; });

// The GIF above as the format's first version writes it: without the graphic control
// extension.
std::string gif_87a(int width, int height)
{
    return gif(width, height).replace(0, 6, "GIF87a").erase(gif_extension_at, 8);
}

std::string interlaced_gif(int width, int height)
{
    std::string bytes = gif(width, height);
    std::size_t const image_flags = 6 + 7 + 12 + 8 + 9; // the image descriptor's last byte
    bytes[image_flags] = '\x40';
    return bytes;
}

// Two frames of the GIF above, looped.
std::string animated_gif(int width, int height)
{
    std::string const one = gif(width, height);
    std::size_t const frame = 6 + 7 + 12; // its extension, descriptor and data, up to the trailer
    std::string const loop("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    std::string const frames = one.substr(frame, one.size() - 1 - frame);
    return one.substr(0, frame) + loop + frames + frames + ";";
}

struct Named_picture_case {
    std::string name;
    std::string whole;
    std::size_t cut; // within the first picture, the one Qt draws
    char const* format; // of the data
    std::string extension;
};

void PrintTo(Named_picture_case const& c, std::ostream* os)
{
    *os << c.name;
}

// Each picture of a format whose readers draw data that ends early, and an XPM, whose
// reader refuses such data, under its own extension, an upper-case one, those of other
// formats, "dib", whose reader takes any data as a BMP without its file header, and
// extensions that no reader takes.
std::vector<Named_picture_case> named_picture_cases()
{
    struct Picture {
        std::string name;
        std::string whole;
        std::size_t cut;
        char const* format;
    };
    std::string const run_length = run_length_bmp_4x4(8, 0);
    std::string const jpeg = jpeg_of_colours();
    std::string const animated = animated_gif(40, 30);
    std::string const xpm = encoded(opaque_picture(QImage::Format_Indexed8, larger), "xpm");
    std::vector<Picture> const pictures = {
        {"bmp", bmp_24_bits(), bmp_24_bits().size() / 2, "bmp"},
        {"bmp_run_length", run_length, run_length.size() - 1, "bmp"},
        {"jpeg", jpeg, jpeg.size() - 16, "jpeg"},
        {"gif_89a", gif(40, 30), gif(40, 30).size() / 2, "gif"},
        {"gif_87a", gif_87a(40, 30), gif_87a(40, 30).size() / 2, "gif"},
        {"gif_interlaced", interlaced_gif(40, 30), interlaced_gif(40, 30).size() / 2, "gif"},
        {"gif_animated", animated, animated.size() / 4, "gif"},
        {"xbm", xbm_of_colours(), xbm_of_colours().size() / 2, "xbm"},
        {"xpm", xpm, xpm.size() / 2, "xpm"},
    };
    std::vector<Named_picture_case> cases;
    for (Picture const& picture : pictures)
        for (char const* extension :
             {"bmp", "BMP", "jpg", "JPG", "jpeg", "gif", "xbm", "png", "ico", "xpm", "dib", "dat", "jpe", "tga"})
            cases.push_back({picture.name + "_as_" + extension, picture.whole, picture.cut, picture.format, extension});
    return cases;
}

class Named_picture : public testing::TestWithParam<Named_picture_case> {};

// Qt reads a picture by what it holds when the reader of the format its extension
// names refuses it, or when no reader takes the extension; so is it read when that
// reader takes it but cannot read it.
TEST_P(Named_picture, is_measured_by_what_it_holds)
{
    Named_picture_case const& c = GetParam();
    Temp_folder folder;
    fs::path const whole = folder / ("whole." + c.extension);
    fs::path const cut = folder / ("cut." + c.extension);
    write_bytes(whole, c.whole);
    write_bytes(cut, c.whole.substr(0, c.cut));

    QImage image;
    load(whole, &image);
    QImage const drawn = QImage::fromData(QByteArray::fromStdString(c.whole), c.format);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(image.size(), drawn.size());
    EXPECT_TRUE(image == drawn.convertToFormat(QImage::Format_ARGB32)) << "the pixels differ";
    expect_file_error([&] { load(cut, &image); }, cut, Tovrik::Filesystem::undecodable_content());
    EXPECT_TRUE(image.isNull());
}

INSTANTIATE_TEST_SUITE_P(Pictures, Named_picture, testing::ValuesIn(named_picture_cases()),
                         [](auto const& info) { return info.param.name; });

// Sets Qt's allocation limit for one decoded picture, in MiB, while it lives.
class Allocation_limit {
public:
    explicit Allocation_limit(int mib)
        : kept_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(mib);
    }
    ~Allocation_limit() { QImageReader::setAllocationLimit(kept_); }

private:
    int kept_;
};

// Gathers the messages that Qt's readers send while it lives.
class Qt_messages {
public:
    Qt_messages()
        : kept_(qInstallMessageHandler(&gather))
    {
        gathered().clear();
    }
    ~Qt_messages() { qInstallMessageHandler(kept_); }

    static QStringList& gathered()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void gather(QtMsgType, QMessageLogContext const&, QString const& message) { gathered().append(message); }

    QtMessageHandler kept_;
};

// A picture whose data ends early is refused before a reader is asked for it, as a
// reader makes the whole picture that the header claims, however little data follows.
// Qt's readers warn about a picture larger than their allocation limit: with a small
// limit, their silence shows that none was asked.
TEST(Load_image, a_picture_cut_short_is_refused_before_it_is_decoded)
{
    Allocation_limit const one_mib(1);
    Temp_folder folder;
    // 4,000 x 4,000 pixels of one bit in 47 bytes: the old OS/2 header, two colours and
    // 15 bytes of pixels.
    std::string const core_header = little_endian(12, 4) + little_endian(4000, 2) + little_endian(4000, 2)
                                     + little_endian(1, 2) + little_endian(1, 2);
    write_bytes(folder / "claimed.bmp", bmp(core_header, std::string("\x00\x00\x00\xFF\xFF\xFF", 6),
                                            std::string(15, '\x55')));
    // The screen and image of a GIF claiming 4,000 x 4,000 pixels, its data cut. The
    // image's sides follow the screen, its colours, the extension and the image's place.
    std::string claimed_gif = gif(40, 30);
    for (std::size_t at : {6, 6 + 7 + 12 + 8 + 5})
        claimed_gif.replace(at, 4, little_endian(4000, 2) + little_endian(4000, 2));
    write_bytes(folder / "claimed.gif", claimed_gif.substr(0, claimed_gif.size() / 2));

    Qt_messages const messages;
    for (fs::path const& path : {folder / "claimed.bmp", folder / "claimed.gif"}) {
        QImage image = sprite();
        try {
            load(path, &image);
            ADD_FAILURE() << path << " loaded";
        } catch (fs::filesystem_error const& error) {
            EXPECT_EQ(error.code(), Tovrik::Filesystem::undecodable_content()) << path;
        }
        EXPECT_TRUE(image.isNull()) << path;
    }
    EXPECT_EQ(messages.gathered().join(QLatin1Char('\n')).toStdString(), "");
}

// Qt's reader takes the pixel bytes wherever it finds them and draws the rest blank, so
// an XBM must hold its array of them, outside comments, to be known whole.
TEST(Load_image, an_xbm_without_an_array_closed_outside_comments_is_refused)
{
    std::string const header = "#define a_width 16\n#define a_height 2\n";
    std::string const array = "static char a_bits[] = { ";
    std::string const pixels = "0xff, 0x00, 0x0f, 0xf0";
    std::vector<std::pair<char const*, std::string>> const texts = {
        {"no array", header + pixels + "\n"},
        {"opened in a comment", header + "/* { */ " + pixels + " };\n"},
        {"opened in a line comment", header + "// {\n" + pixels + " };\n"},
        {"closed in a comment", header + array + pixels + " /* } */\n"},
        {"closed in a comment left open", header + array + pixels + " /* };\n"},
    };
    Temp_folder folder;
    for (auto const& [name, text] : texts) {
        SCOPED_TRACE(name);
        fs::path const path = folder / "bitmap.xbm";
        write_bytes(path, text);
        ASSERT_FALSE(QImage::fromData(QByteArray::fromStdString(text), "xbm").isNull());
        expect_file_error([&] { QImage image; load(path, &image); }, path, Tovrik::Filesystem::undecodable_content());
    }
}

// A whole picture whose reader would exceed its allocation limit is refused, as Qt does,
// however its pixels are laid out beforehand.
TEST(Load_image, a_run_length_bmp_beyond_the_allocation_limit_is_refused)
{
    Allocation_limit const one_mib(1);
    Temp_folder folder;
    fs::path const path = folder / "large.bmp";
    // 2,048 x 1,024 pixels of a byte each, and the end of the picture at once.
    write_bytes(path, bmp(with_colours_used(info_header(2048, 1024, 8, 1, 2), 1), std::string(4, '\0'),
                          std::string("\x00\x01", 2)));

    Qt_messages const refusal; // Qt's reader warns as it refuses
    expect_file_error([&] { QImage image; load(path, &image); }, path, Tovrik::Filesystem::undecodable_content());
}

// While it lives, the memory that this process takes comes filled with bytes other than
// zero, so that a picture that shows what memory held can be told from one that shows
// zeros, the first colour's index, however the program was started. AddressSanitizer
// fills the first 4 KiB of every new block on its own; glibc fills every block that it
// hands out anew once told to, but not the blocks of up to 1,032 bytes that its
// per-thread cache hands back: the pictures here take more.
class Filled_new_memory {
public:
    Filled_new_memory() { mallopt(M_PERTURB, 0xA5); }
    ~Filled_new_memory() { mallopt(M_PERTURB, 0); }
    Filled_new_memory(Filled_new_memory const&) = delete;
    Filled_new_memory& operator=(Filled_new_memory const&) = delete;

    // Whether the pixels of a new picture of the size given come filled, as far as
    // AddressSanitizer fills them.
    static testing::AssertionResult fills(QSize const& size)
    {
        QImage const fresh(size, QImage::Format_Indexed8);
        uchar const* const bytes = fresh.constBits();
        std::size_t const filled = std::min<std::size_t>(std::size_t(fresh.sizeInBytes()), 4096);
        if (std::all_of(bytes, bytes + filled, [](uchar byte) { return byte != 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "new memory holds zeros, the first colour's index, in this program: "
                                              "its allocator cannot be told to fill it";
    }
};

// The first pixel where the image differs from the one expected, for a failure message;
// empty when they are alike.
std::string first_difference(QImage const& image, QImage const& expected)
{
    if (image.size() != expected.size())
        return "the sizes differ";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " is "
                       + std::to_string(image.pixel(x, y)) + ", not " + std::to_string(expected.pixel(x, y));
    return "";
}

// A picture of the size given in the first colour of the run-length coded pictures.
QImage in_the_first_colour(QSize const& size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(run_length_colours[0]);
    return picture;
}

// Run-length codes may leave pixels unwritten: those that a move passes over, the rest
// of a row after an early end of line, the rows after an early end of the picture. Qt's
// reader leaves them as they were in memory; they show the palette's first colour, in a
// BMP and in a DIB, its headers and pixels without the file header, alike.
TEST(Load_image, pixels_that_run_length_codes_never_write_show_the_first_colour)
{
    QSize const size(512, 4);
    Filled_new_memory const filled;
    ASSERT_TRUE(Filled_new_memory::fills(size));
    // From the bottom row: one pixel of colour 1 and a move by (1, 1); two pixels of
    // colour 2 and the end of the line; one pixel of colour 3 and the end of the picture.
    std::vector<std::pair<int, std::string>> const codings = {
        {8, std::string("\x01\x01" "\x00\x02\x01\x01" "\x02\x02" "\x00\x00" "\x01\x03" "\x00\x01", 14)},
        {4, std::string("\x01\x10" "\x00\x02\x01\x01" "\x02\x22" "\x00\x00" "\x01\x30" "\x00\x01", 14)},
    };
    int const drawn[4][4] = {{0, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 2, 2}, {1, 0, 0, 0}}; // from the top, the rest 0
    QImage expected = in_the_first_colour(size);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            expected.setPixel(x, y, run_length_colours[drawn[y][x]]);
    Temp_folder folder;
    for (auto const& [bits, runs] : codings)
        for (char const* extension : {"bmp", "dib"}) {
            SCOPED_TRACE(std::to_string(bits) + " bits a pixel, " + extension);
            fs::path const path = folder / (std::string("runs.") + extension);
            std::string const picture = run_length_bmp(bits, runs, 0, size);
            write_bytes(path, extension == std::string("dib") ? without_file_header(picture) : picture);
            QImage image;
            load(path, &image);
            EXPECT_EQ(first_difference(image, expected), "");
        }
}

struct Limit_case {
    std::string name;
    int bits;
    QSize size;
    bool loads;
};

void PrintTo(Limit_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Run_length_picture_at_the_allocation_limit : public testing::TestWithParam<Limit_case> {};

// Qt's reader keeps the image that it reads run-length coded pixels into, a byte a
// pixel, to its allocation limit as it measures every image, at 32 bits a pixel; so does
// the image of unwritten pixels in the first colour made for it, which Qt does not
// measure: a whole picture that Qt would refuse stays refused.
TEST_P(Run_length_picture_at_the_allocation_limit, loads_within_it_and_is_refused_beyond)
{
    Limit_case const& c = GetParam();
    Allocation_limit const one_mib(1);
    Filled_new_memory const filled;
    ASSERT_TRUE(Filled_new_memory::fills(c.size));
    Temp_folder folder;
    fs::path const path = folder / "large.bmp";
    write_bytes(path, run_length_bmp(c.bits, std::string("\x00\x01", 2), 0, c.size)); // the end of the picture at once

    Qt_messages const messages;
    QImage image;
    if (!c.loads) {
        expect_file_error([&] { load(path, &image); }, path, Tovrik::Filesystem::undecodable_content());
        EXPECT_TRUE(messages.gathered().join(QLatin1Char('\n')).contains("allocation limit"))
            << "not refused by Qt's allocation limit";
        return;
    }
    load(path, &image);
    EXPECT_EQ(first_difference(image, in_the_first_colour(c.size)), "");
}

// With a limit of 1 MiB: 512 x 512 pixels at 4 bytes each take it whole; 511 rows of
// 513 pixels, 2,052 bytes each, fit within it.
INSTANTIATE_TEST_SUITE_P(Pictures, Run_length_picture_at_the_allocation_limit,
                         testing::Values(Limit_case{"8_bits_at_the_limit", 8, QSize(512, 512), true},
                                         Limit_case{"8_bits_a_row_beyond", 8, QSize(512, 513), false},
                                         Limit_case{"4_bits_just_within", 4, QSize(513, 511), true},
                                         Limit_case{"4_bits_a_row_beyond", 4, QSize(513, 512), false}),
                         [](auto const& info) { return info.param.name; });

TEST(Load_image, or_null_gives_a_null_image_for_a_missing_or_undecodable_file)
{
    Temp_folder folder;
    write_bytes(folder / "broken.png", "not an image at all");
    EXPECT_TRUE(load_or_null(folder / "missing.png").isNull());
    EXPECT_TRUE(load_or_null(folder / "broken.png").isNull());
    EXPECT_TRUE(load_or_null(folder.path()).isNull());
}

}
