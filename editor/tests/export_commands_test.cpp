/*
 * Tests the window's export commands: screenshots of the whole map or of its visible part, a zip
 * archive of the saved map, and a copy of the map to a phone. Each test drives the window through
 * Window_fixture and runs a command by invoking its slot by name. It then checks the files written
 * and the messages the fixture collected with their kinds. Most tests then inject a fault: a
 * failing write, a folder that cannot be made, a folder standing where the preview goes, a folder
 * sync that fails, or a volume that never answers. After a fault, the tests check that earlier
 * files keep their text and that no leftovers remain beside them.
 */
#include <editor/Src/Config.h>
#include <editor/tests/support/Override_cursor.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Scripted_file_systems.h>
#include <editor/tests/support/Window_fixture.h>
#include <editor/tests/support/Write_faults.h>
#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/tests/File_test_support.h>
#include <tovrik/tests/Folder_sync_watch.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QStatusBar>
#include <QTemporaryDir>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Editor_test;

namespace {

// Runs a slot of the window through Qt's meta-object system; a slot name that does not exist fails
// the test. As this is an ASSERT in a void helper, it only returns from the helper, and the caller
// goes on.
void trigger(Window_fixture& f, char const* slot)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&f.window, slot));
}

QString screenshots(Window_fixture& f)
{
    return QString::fromStdString(f.settings->screenshots_folder().string());
}

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// content.
QByteArray bytes_of(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString qt(fs::path const& path)
{
    return QString::fromStdString(path.string());
}

// One terrain edit, enough to leave the undo stack unsaved.
void modify(Window_fixture& f)
{
    f.edit([&] { f.window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); });
}

}

// A command that writes its files into a folder of the application data folder.
struct Export_writer {
    char const* name;
    char const* slot;
    char const* headline;
    // A Config getter for the command's output folder, called on the fixture's settings.
    fs::path (Config::*folder)() const;
    // The first is written first.
    std::vector<char const*> files;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(Export_writer const& c, std::ostream* os) { *os << c.name; }

// The files are named after the saved map x.map: the screenshot writes the picture and then its
// preview, and the archive writes one zip.
std::vector<Export_writer> export_writers()
{
    return {{"screenshot", "on_action_make_the_map_screenshot_entire_triggered", "The screenshot could not be saved.",
             &Config::screenshots_folder, {"x.png", "x_preview.png"}},
            {"archive", "on_action_make_the_map_archive_triggered", "The map archive could not be made.",
             &Config::archives_folder, {"x.zip"}}};
}

class Export_file_fault : public testing::TestWithParam<std::tuple<Export_writer, Write_fault_case>> {};
class Export_folder_fault : public testing::TestWithParam<Export_writer> {};
class Phone_write_fault : public testing::TestWithParam<Write_fault_case> {};

// An unsaved map is named "Untitled". Its picture is 32 pixels per tile: 6 by 4 tiles give 192 by
// 128.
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
    // A zoom change before the second screenshot; the picture still has the scene's size, not the
    // view's.
    f.window.zoom.level = 1;
    f.window.apply_zoom();
    trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    trigger(f, "on_action_make_the_map_screenshot_visible_triggered");
    // The visible-part command writes its files with a "_part" suffix, next to those of the entire
    // map.
    EXPECT_EQ(QImage(folder.filePath("x.png")).size(), QSize(6 * 32, 4 * 32));
    for (char const* name : {"x_preview.png", "x_part.png", "x_part_preview.png"})
        EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name;
    EXPECT_TRUE(f.messages.empty());
}

namespace {

// The text that the status bar painted last.
class Status_paints : public QObject {
public:
    // The filter is installed on the status bar, so it sees that bar's own events.
    explicit Status_paints(QStatusBar* bar) : bar_(bar) { bar->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The message is recorded only when a paint happens, so a message that was set but never
        // painted is not seen.
        if (watched == bar_ && event->type() == QEvent::Paint)
            last_painted = bar_->currentMessage();
        // Returning false lets the paint go on as usual.
        return false;
    }

    QString last_painted;

private:
    QStatusBar* const bar_;
};

// An item of the map that calls back whenever a picture paints it (the view paints it
// with its viewport, a picture without a widget).
class Picture_watch : public QGraphicsRectItem {
public:
    explicit Picture_watch(std::function<void()> painted)
        : QGraphicsRectItem(0, 0, 8, 8), painted_(std::move(painted))
    {
    }

    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override
    {
        // A view paints items with its viewport as the widget, so a null widget means a paint into
        // a picture, not onto the screen.
        if (!widget)
            painted_();
        QGraphicsRectItem::paint(painter, option, widget);
    }

private:
    std::function<void()> const painted_;
};

struct Screenshot_end {
    char const* name;
    // A folder takes the preview's place while the picture is painted.
    bool preview_fails;
};

void PrintTo(Screenshot_end const& c, std::ostream* os) { *os << c.name; }

// A map shown whole in a view that fits it, or in part in a view scrolled to its
// bottom-right corner.
struct Visible_part {
    char const* name;
    QSize map;
    bool scrolled_to_the_corner;
};

void PrintTo(Visible_part const& c, std::ostream* os) { *os << c.name; }

}

class Screenshot_wait : public testing::TestWithParam<Screenshot_end> {};

// The picture is made before the window can paint again: the message that says so is
// painted first, and the wait cursor stays until the picture is done, however it ends.
TEST_P(Screenshot_wait, the_window_shows_the_work_until_it_ends)
{
    // The window is shown and events are processed before the watch starts, so paints that happen
    // only for the screen do not count.
    Window_fixture f;
    f.window.show();
    f.files.new_map(QSize(6, 4));
    f.files.save_map(f.folder() / "x.map");
    QCoreApplication::processEvents();
    QString const preview = QDir(screenshots(f)).filePath("x_preview.png");
    Status_paints status(f.window.statusBar());
    std::vector<std::pair<std::optional<Qt::CursorShape>, QString>> seen;
    // The scene takes ownership of the item.
    f.window.scene->addItem(new Picture_watch([&] {
        seen.emplace_back(override_cursor_shape(), status.last_painted);
        // A folder at the preview's path makes the preview's write fail during the command.
        if (GetParam().preview_fails)
            QDir().mkpath(preview);
    }));
    // Records the override cursor at each message the window shows.
    Cursor_at_messages reports;
    trigger(f, "on_action_make_the_map_screenshot_entire_triggered");

    ASSERT_FALSE(seen.empty());
    for (auto const& [cursor, text] : seen) {
        EXPECT_EQ(cursor, Qt::WaitCursor);
        EXPECT_EQ(text, QString("The screenshot is being made..."));
    }
    EXPECT_EQ(override_cursor_shape(), std::nullopt);
    // One message, shown with no override cursor, when the preview fails; none when it is saved.
    EXPECT_EQ(reports.shapes, std::vector<std::optional<Qt::CursorShape>>(GetParam().preview_fails ? 1 : 0));
    EXPECT_EQ(f.messages.size(), GetParam().preview_fails ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, Screenshot_wait,
                         testing::Values(Screenshot_end{"saved", false}, Screenshot_end{"the_preview_fails", true}),
                         [](auto const& info) { return std::string(info.param.name); });

class Visible_screenshot : public testing::TestWithParam<Visible_part> {};

TEST_P(Visible_screenshot, is_what_the_view_shows_up_to_the_map_s_last_column_and_row)
{
    Visible_part const& c = GetParam();
    Window_fixture f;
    // Larger than the offscreen screen, which the window takes when it is shown.
    f.window.show();
    f.window.showNormal();
    // The map is 32 tiles, 1024 pixels, wide in the first case and fits this window; in the second
    // it is 64 tiles, 2048 pixels, and must be scrolled.
    f.window.resize(1700, 1400);
    f.files.new_map(c.map);
    // The last column and row differ from the rest.
    f.edit([&] {
        // Snow on the last column and row makes a picture that loses them or shifts by a tile
        // differ from the view.
        f.window.set_terrain_callback(Korvane::Snow, QRegion(c.map.width() - 1, 0, 1, c.map.height())
                                                         + QRegion(0, c.map.height() - 1, c.map.width(), 1));
    });
    if (c.scrolled_to_the_corner)
        f.window.scroll_to_tile(QPoint(c.map.width(), c.map.height()));
    QCoreApplication::processEvents();
    QGraphicsView* const view = f.window.view_map;
    QPoint const map_end(c.map.width() * 32, c.map.height() * 32);
    // The view shows the map's end, and begins where it was scrolled to.
    ASSERT_LE(view->mapFromScene(QPointF(map_end)).x(), view->viewport()->width());
    ASSERT_LE(view->mapFromScene(QPointF(map_end)).y(), view->viewport()->height());
    // The scene point at the viewport's top left is (0, 0) only when the view was not scrolled.
    QPoint const first = view->mapToScene(QPoint(0, 0)).toPoint();
    ASSERT_EQ(first.isNull(), !c.scrolled_to_the_corner);
    trigger(f, "on_action_make_the_map_screenshot_visible_triggered");

    QImage const picture =
        QImage(QDir(screenshots(f)).filePath("Untitled_part.png")).convertToFormat(QImage::Format_RGB32);
    // Expected size: from where the view begins to the map's end. Unscrolled, a 32 by 32 map gives
    // 1024 by 1024.
    EXPECT_EQ(picture.size(), QSize(map_end.x() - first.x(), map_end.y() - first.y()));
    // The viewport's pixels are grabbed and both images are converted to RGB32, so only pixel
    // values are compared.
    QImage const shown =
        view->viewport()->grab(QRect(QPoint(0, 0), picture.size())).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(picture == shown) << "the picture differs from the view";
    EXPECT_TRUE(f.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, Visible_screenshot,
                         testing::Values(Visible_part{"a_map_that_fits_the_view", QSize(32, 32), false},
                                         Visible_part{"a_view_scrolled_to_the_corner", QSize(64, 64), true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Export_commands, the_archive_holds_the_saved_map_and_a_missing_file_is_reported)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 4));
    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    trigger(f, "on_action_make_the_map_archive_triggered");
    QString const archive = QDir(QString::fromStdString(f.settings->archives_folder().string())).filePath("x.zip");
    int error = 0;
    // The archive is opened read-only with libzip; it must hold the map file alone, under its own
    // name.
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip_get_num_entries(zip, 0), 1);
    EXPECT_STREQ(zip_get_name(zip, 0, 0), "x.map");
    zip_close(zip);

    // Without the saved file, the next archive fails with one message whose first line is the
    // headline.
    fs::remove(map);
    trigger(f, "on_action_make_the_map_archive_triggered");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.messages[0].startsWith("The map archive could not be made.\n"));
}

TEST(Export_commands, the_phone_copy_goes_to_the_first_phone_after_saving)
{
    Window_fixture f;
    QTemporaryDir root;
    // G is listed first, but only E has its folder spelled "data"; the copy is expected on E and
    // nowhere on G.
    for (char const* drive : {"E/data/Quenmar/maps", "G/DATA/Quenmar/maps"})
        QDir(root.path()).mkpath(drive);
    std::vector<QString> volumes = {root.filePath("G"), root.filePath("E")};
    f.window.phone_search.volumes = [&] { return volumes; };
    f.files.new_map(QSize(6, 4));

    // A new map that was never saved has no file to copy.
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "Please save the map on the disk first");

    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    // The map is changed after saving; sending it saves it first, as is_saved shows, and copies
    // the saved bytes.
    f.edit([&] { f.window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); });
    ASSERT_FALSE(f.stack.is_saved());
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "The map was successfully copied");
    EXPECT_TRUE(f.stack.is_saved());
    QByteArray const saved = bytes_of(QString::fromStdString(map.string()));
    EXPECT_EQ(bytes_of(root.filePath("E/data/Quenmar/maps/x.map")), saved);
    EXPECT_FALSE(QFile::exists(root.filePath("G/DATA/Quenmar/maps/x.map")));

    // With no volumes, no phone is found.
    volumes.clear();
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(f.messages.back(), "Please install the game and connect your phone to the PC");
}

// A volume that never answers (a network file system whose server is gone) keeps the
// window waiting for the bound at most, under the wait cursor: the phone that answers
// is used.
TEST(Export_commands, the_phone_copy_passes_over_a_volume_that_never_answers)
{
    Scripted_file_systems file_systems;
    Window_fixture f;
    QTemporaryDir root;
    for (char const* drive : {"D/data/Quenmar/maps", "E/data/Quenmar/maps"})
        QDir(root.path()).mkpath(drive);
    // Volume D is scripted never to answer, so the search must go on without it.
    file_systems.script(root.filePath("D"), Size_answer::never);
    f.window.phone_search = file_systems.search({root.filePath("D"), root.filePath("E")});
    std::optional<Qt::CursorShape> cursor_while_searching;
    // The original search is copied into the capture, so the wrapper calls it rather than itself;
    // it records the cursor during the search.
    f.window.phone_search.volumes = [&, volumes = f.window.phone_search.volumes] {
        cursor_while_searching = override_cursor_shape();
        return volumes();
    };
    f.files.new_map(QSize(6, 4));
    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);

    Cursor_at_messages const cursor_at_messages;
    trigger(f, "on_action_send_to_phone_triggered");
    EXPECT_EQ(cursor_while_searching, Qt::WaitCursor);
    // One message, shown after the wait cursor was removed.
    EXPECT_EQ(cursor_at_messages.shapes, std::vector<std::optional<Qt::CursorShape>>{std::nullopt});
    EXPECT_EQ(f.messages.back(), "The map was successfully copied");
    EXPECT_EQ(bytes_of(root.filePath("E/data/Quenmar/maps/x.map")), bytes_of(qt(map)));
    EXPECT_FALSE(QFile::exists(root.filePath("D/data/Quenmar/maps/x.map")));

    // With only the volume that never answers, no phone is found.
    f.window.phone_search = file_systems.search({root.filePath("D")});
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
        // Known content to prove the phone's map is left untouched.
        old.write("the phone's own map");
    }
    f.window.phone_search.volumes = [&] { return std::vector<QString>{root.filePath("E")}; };
    f.files.new_map(QSize(6, 4));
    fs::path const map = f.folder() / "x.map";
    f.files.save_map(map);
    f.edit([&] { f.window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); });
    ASSERT_FALSE(f.stack.is_saved());
    {
        // A 16-byte file size limit makes saving the changed map fail; the limit ends with the
        // block.
        Tovrik::Test::File_size_limit const disk_full(16);
        trigger(f, "on_action_send_to_phone_triggered");
    }
    // Two critical messages: the save's failure, then the copy's. The map stays unsaved and no
    // copy is made.
    ASSERT_EQ(f.messages.size(), 2u) << f.messages[0].toStdString();
    EXPECT_TRUE(f.messages[0].startsWith("The map ")) << f.messages[0].toStdString();
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    EXPECT_EQ(f.messages[1], "Copying failed");
    EXPECT_EQ(f.message_kinds[1], Message_kind::critical);
    EXPECT_FALSE(f.stack.is_saved());
    EXPECT_EQ(bytes_of(on_phone), "the phone's own map");
}

// ---------------------------------------------------------------- writes that fail

TEST_P(Export_file_fault, is_reported_with_its_reason_and_keeps_the_earlier_files)
{
    auto const& [writer, fault] = GetParam();
    Window_fixture f;
    f.files.new_map(QSize(6, 4));
    f.files.save_map(f.folder() / "x.map");
    // The first run makes the folder, so the earlier files can be put in it.
    trigger(f, writer.slot);
    fs::path const folder = (f.settings.get()->*writer.folder)();
    for (char const* name : writer.files)
        write_text(folder / name, std::string("an earlier ") + name);
    {
        // The fault is applied to the folder only for the second run.
        Write_fault_scope const scope(fault.fault, folder);
        trigger(f, writer.slot);
    }
    ASSERT_EQ(f.messages.size(), 1u);
    // A link to nowhere stands where the folder was: the folder is named, and what
    // stops its making.
    QString const at_fault = fault.fault == Write_fault::missing_folder
                                 ? qt(folder) + ": " + QString::fromLocal8Bit(std::strerror(EEXIST))
                                 : qt(folder / writer.files.front()) + ": " + reason_of(fault.fault);
    // The message is the headline and, on the next line, a path with its reason. For a missing
    // folder, that path is the folder itself and the reason is EEXIST; otherwise it is the first
    // file to be written.
    EXPECT_EQ(f.messages[0], QString(writer.headline) + "\n" + at_fault);
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    // Every file keeps the earlier text, and no temporary file is left beside it.
    for (char const* name : writer.files) {
        EXPECT_EQ(file_text(folder / name), std::string("an earlier ") + name);
        EXPECT_TRUE(Tovrik::Test::leftovers_beside(folder / name).empty()) << name;
    }
}

// Every writer with every write fault, named as writer_fault.
INSTANTIATE_TEST_SUITE_P(Faults, Export_file_fault,
                         testing::Combine(testing::ValuesIn(export_writers()), testing::ValuesIn(write_fault_cases())),
                         [](auto const& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST_P(Export_folder_fault, a_folder_that_cannot_be_made_is_named_with_its_reason)
{
    Export_writer const& writer = GetParam();
    Window_fixture f;
    f.files.new_map(QSize(6, 4));
    f.files.save_map(f.folder() / "x.map");
    fs::path const folder = (f.settings.get()->*writer.folder)();
    // The folder must not exist yet, so the command has to make it.
    ASSERT_FALSE(fs::exists(folder));
    {
        // The read-only application data folder makes the output folder fail with EACCES while the
        // scope lasts.
        Tovrik::Test::Read_only_folder const read_only(f.settings->app_data_folder());
        trigger(f, writer.slot);
    }
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0],
              QString(writer.headline) + "\n" + qt(folder) + ": " + QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    // A failed command leaves no folder behind.
    EXPECT_FALSE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Faults, Export_folder_fault, testing::ValuesIn(export_writers()),
                         [](auto const& info) { return std::string(info.param.name); });

namespace {

// Puts a folder where the preview goes while the map is painted: after both files
// were opened, before either is put in place.
class Folder_on_paint : public QGraphicsRectItem {
public:
    explicit Folder_on_paint(QString const& folder) : QGraphicsRectItem(0, 0, 8, 8), folder_(folder) {}

    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override
    {
        // Made on every paint of the item; mkpath succeeds again when the folder is already there.
        QDir().mkpath(folder_);
        QGraphicsRectItem::paint(painter, option, widget);
    }

private:
    QString const folder_;
};

// A preview that cannot be written, before or after the picture is put in place.
struct Preview_fault {
    char const* name;
    bool while_painted;
    // What the designer reads, of <picture> and of <preview>, the preview's error.
    char const* message;
    // Whether the new picture took the earlier one's place: 192 by 128 instead of the earlier
    // text.
    bool picture_replaced;
};

void PrintTo(Preview_fault const& c, std::ostream* os) { *os << c.name; }

}

// A saved map x.map whose screenshot was taken once, so that its folder is there.
class Screenshot_of_x {
protected:
    // Members are made before this body runs: f first, then folder, picture and preview, in
    // declaration order, which the later ones rely on.
    Screenshot_of_x()
    {
        f.files.new_map(QSize(6, 4));
        f.files.save_map(f.folder() / "x.map");
        // The first screenshot makes the folder that the fault tests work in.
        trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    }

    Window_fixture f;
    QDir const folder{screenshots(f)};
    QString const picture = folder.filePath("x.png");
    QString const preview = folder.filePath("x_preview.png");
};

// Screenshot_of_x is not a gtest fixture; TestWithParam supplies that, and the second base adds
// the saved map.
class Screenshot_preview_report : public testing::TestWithParam<Preview_fault>, protected Screenshot_of_x {};

TEST_P(Screenshot_preview_report, says_which_file_was_saved)
{
    Preview_fault const& fault = GetParam();
    write_text(Tovrik::Filesystem::from_qt_path(picture), "an earlier x.png");
    // The preview is removed so that a folder can be made at its path.
    fs::remove(Tovrik::Filesystem::from_qt_path(preview));
    // A folder made during painting appears after both files were opened, so the picture is put in
    // place and only the preview fails. A folder made beforehand stops both files.
    if (fault.while_painted)
        f.window.scene->addItem(new Folder_on_paint(preview));
    else
        QDir().mkpath(preview);

    trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    ASSERT_EQ(f.messages.size(), 1u);
    // Writing over a folder fails with EISDIR.
    QString const preview_error = preview + ": " + QString::fromLocal8Bit(std::strerror(EISDIR));
    EXPECT_EQ(f.messages[0], QString(fault.message).replace("<picture>", picture).replace("<preview>", preview_error));
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    if (fault.picture_replaced)
        EXPECT_EQ(QImage(picture).size(), QSize(6 * 32, 4 * 32));
    else
        EXPECT_EQ(bytes_of(picture), "an earlier x.png");
    EXPECT_TRUE(QFileInfo(preview).isDir());
    // Exactly the two names stay in the folder: the preview's folder and the picture, with no
    // temporary file.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"x.png", "x_preview.png"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Screenshot_preview_report,
    testing::Values(Preview_fault{"before_the_picture_is_written", false, "The screenshot could not be saved.\n<preview>", false},
                    Preview_fault{"after_the_picture_is_put_in_place", true,
                                  "The screenshot <picture> was saved, but its preview was not.\n<preview>", true}),
    [](auto const& info) { return std::string(info.param.name); });

namespace {

// The folder of the screenshots, which names both files, cannot be synced once it names
// the new picture, or only once it names the new preview too: the message says what was
// saved and may yet be lost.
struct Folder_sync_fault {
    char const* name;
    // The sync of the folder that fails: the first follows the picture's putting in
    // place, the second the preview's.
    int failing_sync;
    // What the designer reads, of <picture> and of <error>, the folder's.
    char const* message;
    // Whether the new preview took the earlier one's place.
    bool preview_replaced;
};

void PrintTo(Folder_sync_fault const& c, std::ostream* os) { *os << c.name; }

}

class Screenshot_folder_sync_fault : public testing::TestWithParam<Folder_sync_fault>, protected Screenshot_of_x {};

TEST_P(Screenshot_folder_sync_fault, says_what_was_saved)
{
    Folder_sync_fault const& fault = GetParam();
    write_text(Tovrik::Filesystem::from_qt_path(picture), "an earlier x.png");
    write_text(Tovrik::Filesystem::from_qt_path(preview), "an earlier x_preview.png");
    {
        int syncs = 0;
        Tovrik::Test::Folder_sync_watch const watch(Tovrik::Filesystem::from_qt_path(folder.path()),
                                                    [&] { return ++syncs == fault.failing_sync ? EIO : 0; });
        trigger(f, "on_action_make_the_map_screenshot_entire_triggered");
    }
    ASSERT_EQ(f.messages.size(), 1u);
    // Sync 1 follows the picture, so the error names the picture; sync 2 names the preview.
    QString const failed = fault.failing_sync == 1 ? picture : preview;
    EXPECT_EQ(f.messages[0], QString(fault.message)
                                 .replace("<picture>", picture)
                                 .replace("<error>", failed + ": " + QString::fromLocal8Bit(std::strerror(EIO))));
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    // The picture is replaced in both cases, since its putting in place comes before either sync.
    EXPECT_EQ(QImage(picture).size(), QSize(6 * 32, 4 * 32));
    if (fault.preview_replaced)
        EXPECT_FALSE(QImage(preview).isNull());
    else
        EXPECT_EQ(bytes_of(preview), "an earlier x_preview.png");
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"x.png", "x_preview.png"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Screenshot_folder_sync_fault,
    testing::Values(Folder_sync_fault{"after_the_picture", 1,
                                      "The screenshot <picture> was saved, but not synced to the disk, and its preview "
                                      "was not saved.\n<error>",
                                      false},
                    Folder_sync_fault{"after_the_preview", 2,
                                      "The screenshot <picture> and its preview were saved, but the preview was not "
                                      "synced to the disk.\n<error>",
                                      true}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_P(Phone_write_fault, is_reported_with_its_reason_and_keeps_the_phone_s_map)
{
    Window_fixture f;
    QTemporaryDir root;
    fs::path const phone_maps = fs::path(root.path().toStdString()) / "E" / "data" / "Quenmar" / "maps";
    fs::create_directories(phone_maps);
    fs::path const on_phone = phone_maps / "x.map";
    write_text(on_phone, "the phone's own map");
    f.window.phone_search.volumes = [&] { return std::vector<QString>{root.filePath("E")}; };
    f.files.new_map(QSize(6, 4));
    f.files.save_map(f.folder() / "x.map");

    // Optional, so the fault can start during the command instead of before it.
    std::optional<Write_fault_scope> fault;
    // The map is changed so that sending saves it. The folder goes away only after that save, once
    // the phone was already found.
    if (GetParam().fault == Write_fault::missing_folder) {
        // The phone goes away after it was found, while the changed map is saved.
        modify(f);
        auto const save = f.window.save_map_callback;
        // The original save is captured by value and runs first.
        f.window.save_map_callback = [&, save](fs::path const& path) {
            save(path);
            fault.emplace(Write_fault::missing_folder, phone_maps);
        };
    } else {
        fault.emplace(GetParam().fault, phone_maps);
    }
    trigger(f, "on_action_send_to_phone_triggered");
    // The fault is lifted before the phone's file is read back.
    fault.reset();

    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], "Copying failed\n" + qt(on_phone) + ": " + reason_of(GetParam().fault));
    EXPECT_EQ(f.message_kinds[0], Message_kind::critical);
    EXPECT_EQ(file_text(on_phone), "the phone's own map");
    EXPECT_TRUE(Tovrik::Test::leftovers_beside(on_phone).empty());
    // The map stays saved: either it was never changed, or its save ran before the copy failed.
    EXPECT_TRUE(f.stack.is_saved());
}

INSTANTIATE_TEST_SUITE_P(Faults, Phone_write_fault, testing::ValuesIn(write_fault_cases()), write_fault_name);
