#include <editor/Src/Config.h>
#include <editor/tests/support/Window_fixture.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <zip.h>

using namespace Editor_test;

namespace {

void trigger(Window_fixture& f, char const* slot)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&f.window, slot));
}

QString screenshots(Window_fixture& f)
{
    return QString::fromStdString(f.settings->screenshots_folder().string());
}

QByteArray bytes_of(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

TEST(Export_commands, screenshots_are_named_after_the_map_at_scene_scale)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 4));
    trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    QDir const folder(screenshots(f));
    EXPECT_EQ(QImage(folder.filePath("Untitled.png")).size(), QSize(6 * 32, 4 * 32));
    EXPECT_TRUE(QFile::exists(folder.filePath("Untitled_preview.png")));

    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    f.window.zoom.level = 1;
    f.window.apply_zoom();
    trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    trigger(f, "on_action_make_the_map_screenshot_visible_triggered");
    EXPECT_EQ(QImage(folder.filePath("x.png")).size(), QSize(6 * 32, 4 * 32));
    for (char const* name : {"x_preview.png", "x_part.png", "x_part_preview.png"})
        EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name;
    EXPECT_TRUE(f.messages.empty());
}

TEST(Export_commands, the_archive_holds_the_saved_map_and_a_missing_file_is_reported)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 4));
    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    trigger(f, "on_action_make_the_map_archive_triggered");
    QString const archive = QDir(QString::fromStdString(f.settings->archives_folder().string())).filePath("x.zip");
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip_get_num_entries(zip, 0), 1);
    EXPECT_STREQ(zip_get_name(zip, 0, 0), "x.map");
    zip_close(zip);

    fs::remove(map);
    trigger(f, "on_action_make_the_map_archive_triggered");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.messages[0].startsWith("The map archive could not be made.\n"));
}

TEST(Export_commands, the_phone_copy_goes_to_the_first_phone_after_saving)
{
    Window_fixture f;
    QTemporaryDir root;
    for (char const* drive : {"E/data/Quenmar/maps", "G/DATA/Quenmar/maps"})
        QDir(root.path()).mkpath(drive);
    std::vector<Volume> volumes = {{root.filePath("G"), true, true}, {root.filePath("E"), true, true}};
    f.window.volume_source = [&] { return volumes; };
    f.files.new_map(QSize(6, 4));

    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "Please save the map on the disk first");

    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    f.edit([&] { f.window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); });
    ASSERT_FALSE(f.stack.is_saved());
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "The map was successfully copied");
    EXPECT_TRUE(f.stack.is_saved());
    QByteArray const saved = bytes_of(QString::fromStdString(map.string()));
    EXPECT_EQ(bytes_of(root.filePath("E/data/Quenmar/maps/x.map")), saved);
    EXPECT_FALSE(QFile::exists(root.filePath("G/DATA/Quenmar/maps/x.map")));

    volumes.clear();
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "Please install the game and connect your phone to the PC");
}

TEST(Export_commands, a_phone_copy_whose_save_fails_reports_both_and_keeps_the_phone_s_map)
{
    Window_fixture f;
    QTemporaryDir root;
    QDir(root.path()).mkpath("E/data/Quenmar/maps");
    QString const on_phone = root.filePath("E/data/Quenmar/maps/x.map");
    {
        QFile old(on_phone);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the phone's own map");
    }
    f.window.volume_source = [&] { return std::vector<Volume>{{root.filePath("E"), true, true}}; };
    f.files.new_map(QSize(6, 4));
    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    f.edit([&] { f.window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); });
    ASSERT_FALSE(f.stack.is_saved());
    {
        Tovrik::Test::File_size_limit const disk_full(16);
        trigger(f, "on_action_send_to_phone_triggered");
    }
    ASSERT_EQ(f.messages.size(), 2u) << f.messages[0].toStdString();
    EXPECT_TRUE(f.messages[0].startsWith("The map ")) << f.messages[0].toStdString();
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    EXPECT_EQ(f.messages[1], "Copying failed");
    EXPECT_EQ(f.message_kinds[1], Message_kind::critical);
    EXPECT_FALSE(f.stack.is_saved());
    EXPECT_EQ(bytes_of(on_phone), "the phone's own map");
}
