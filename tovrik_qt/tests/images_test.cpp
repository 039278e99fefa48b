#include <tovrik_qt/Images.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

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

}
