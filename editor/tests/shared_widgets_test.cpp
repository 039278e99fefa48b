/*
 * Checks the shared widgets of the editor's main form: flag icons read from one folder per
 * language code and kept once read, the item delegate's painting of a decoration, a selection and
 * a focus frame, the combo box helpers for numbers, players and creatures, and small builders for
 * separators, tool bars and header items. Each group builds its own Qt objects (a temporary folder
 * of pictures, a one-row model, an action group, a stub catalogue) and checks what the helper
 * leaves in them. The tests named after the sample read the shipped data under
 * KORVANE_SAMPLE_ROOT.
 */
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_main/Widget_builders.h>

#include <editor/tests/support/Marking_translator.h>

#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_monster.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QWidget>

#include <boost/filesystem/path.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- flags

std::set<int> icon_sizes(QIcon const& icon)
{
    // Only widths are kept, which is enough because every flag written here is square, and the set
    // drops a size the icon reports twice.
    std::set<int> sizes;
    for (QSize const& size : icon.availableSizes())
        sizes.insert(size.width());
    return sizes;
}

// The width check at the end matters: an empty or smaller pixmap has few or no pixels, so it would
// pass the alpha loop and wrongly count as a transparent picture of the asked size.
bool is_transparent(QIcon const& icon, int size)
{
    QImage const image = icon.pixmap(size, size).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return image.width() == size;
}

// Writes a square picture of one colour named after its size, for example GB/16.png; mkpath also
// succeeds when the folder exists, so two sizes can go into one folder. A failed ASSERT here only
// leaves this helper, not the test.
void write_flag(QString const& folder, int size, QColor const& colour)
{
    QDir().mkpath(folder);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(folder + QStringLiteral("/%1.png").arg(size), "PNG"));
}

// The flags/ fixture: flags of two sizes for GB, one for MIX, an empty folder,
// a folder whose only file is no picture, one whose only picture is cut short, and
// codes with no folder at all.
class Flags : public ::testing::Test
{
protected:
    // Each folder is named after a code and each file after a picture size. XX holds text under a
    // .png name, and CUT holds a valid BMP header whose pixel data is cut short.
    void SetUp() override
    {
        write_flag(dir.filePath("GB"), 16, Qt::red);
        write_flag(dir.filePath("GB"), 32, Qt::red);
        write_flag(dir.filePath("MIX"), 24, Qt::blue);
        QDir().mkpath(dir.filePath("EMPTY"));
        QDir().mkpath(dir.filePath("XX"));
        QFile garbage(dir.filePath("XX/16.png"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a picture");
        QDir().mkpath(dir.filePath("CUT"));
        QImage flag(16, 16, QImage::Format_RGB32);
        flag.fill(Qt::red);
        ASSERT_TRUE(flag.save(dir.filePath("CUT/16.bmp"), "BMP"));
        QFile cut(dir.filePath("CUT/16.bmp"));
        // Halving the file keeps the header readable but loses half the pixels, so the picture is
        // damaged rather than missing.
        ASSERT_TRUE(cut.resize(cut.size() / 2));
    }

    // Members are built in order, so the folder exists before icons takes its path. SetUp writes
    // the files only after icons is built, so the tests rely on pictures being read when an icon
    // is asked for. QTemporaryDir deletes the folder with the fixture.
    QTemporaryDir dir;
    Flag_icons icons{boost::filesystem::path(dir.path().toStdString())};
};

TEST_F(Flags, each_code_gets_the_pictures_of_its_folder_or_the_transparent_icon)
{
    // Every fallback case expects the same four sizes, all fully transparent; only folders holding
    // readable pictures give their own sizes.
    struct Case { QString code; std::set<int> sizes; bool transparent; };
    std::vector<Case> const cases = {
        {"GB", {16, 32}, false},
        {"", {24}, false},                     // an empty code stands for MIX
        {"MIX", {24}, false},
        {"EMPTY", {16, 24, 32, 48}, true},
        {"XX", {16, 24, 32, 48}, true},
        {"CUT", {16, 24, 32, 48}, true},
        {"ZZ", {16, 24, 32, 48}, true},
        {"gb", {16, 24, 32, 48}, true},        // folder names are case-sensitive
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        QIcon const icon = make_flag_icon(icons, c.code);
        EXPECT_EQ(icon_sizes(icon), c.sizes);
        for (int size : c.sizes)
            EXPECT_EQ(is_transparent(icon, size), c.transparent) << size;
    }
    // The sizes alone do not prove the pictures were used, so the colour at the centre of the
    // 16-pixel image is checked too.
    EXPECT_EQ(make_flag_icon(icons, "GB").pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// The first two requests are for a found code and a missing one. Afterwards GB's folder is removed
// and ZZ gains a picture, yet both answers stay the same, so both a found icon and the transparent
// fallback are kept after the first request.
TEST_F(Flags, a_second_request_reads_no_file)
{
    make_flag_icon(icons, "GB");
    make_flag_icon(icons, "ZZ");
    ASSERT_TRUE(QDir(dir.filePath("GB")).removeRecursively());
    write_flag(dir.filePath("ZZ"), 48, Qt::green);

    EXPECT_EQ(icon_sizes(make_flag_icon(icons, "GB")), (std::set<int>{16, 32}));
    EXPECT_TRUE(is_transparent(make_flag_icon(icons, "ZZ"), 48));
}

// Uses the shipped flags; the empty code must give exactly MIX's picture, compared pixel by pixel
// at 32.
TEST(Flags_shipped, every_folder_carries_four_sizes_and_esperanto_gets_mix)
{
    Flag_icons icons(boost::filesystem::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags");
    for (char const* code : {"GB", "RU", "DE", "FR", "UA", "CN", "MIX"}) {
        SCOPED_TRACE(code);
        QIcon const icon = make_flag_icon(icons, code);
        EXPECT_EQ(icon_sizes(icon), (std::set<int>{16, 24, 32, 48}));
        EXPECT_FALSE(is_transparent(icon, 32));
    }
    EXPECT_EQ(make_flag_icon(icons, "").pixmap(32, 32).toImage(),
              make_flag_icon(icons, "MIX").pixmap(32, 32).toImage());
}

// ---------------------------------------------------------------- delegate

QColor const background(Qt::white);
// The two highlights differ from each other and from the background, so a pixel shows which
// palette group the delegate painted with.
QColor const active_highlight(10, 20, 200);
QColor const inactive_highlight(128, 128, 128);

// A delegate asked to paint one cell of a model into a picture of its own.
class Delegate_cell : public ::testing::Test
{
protected:
    // One empty item in a 20 by 20 cell at the origin; the state is enabled but neither active nor
    // selected until a test adds those flags.
    Delegate_cell()
    {
        model.appendRow(new QStandardItem());
        option.rect = QRect(0, 0, 20, 20);
        option.state = QStyle::State_Enabled;
        option.palette.setColor(QPalette::Active, QPalette::Highlight, active_highlight);
        option.palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive_highlight);
        image.fill(background);
    }

    // The decoration size in the option matches the pixmap so the delegate lays out the real
    // picture size.
    void set_decoration(int size)
    {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::red);
        model.item(0)->setData(pixmap, Qt::DecorationRole);
        option.decorationSize = QSize(size, size);
    }

    // The painter ends when it leaves this scope, so the image is complete before at() reads it.
    void paint(ItemDelegate const& delegate)
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    QStandardItemModel model;
    QStyleOptionViewItem option;
    QImage image{20, 20, QImage::Format_ARGB32};
};

TEST_F(Delegate_cell, decoration_only_centres_the_picture_and_fills_a_selection)
{
    // The third constructor argument is true in all three tests of a delegate that draws only the
    // decoration.
    ItemDelegate delegate(nullptr, false, true);
    set_decoration(8);
    option.showDecorationSelected = true;
    option.state |= QStyle::State_Selected;
    paint(delegate);
    // (20 - 8) / 2 = 6: the picture covers 6 to 13.
    EXPECT_EQ(at(6, 6), QColor(Qt::red));
    EXPECT_EQ(at(13, 13), QColor(Qt::red));
    // With the cell selected and showDecorationSelected set, the pixels just beside the picture,
    // and the corner, take the active highlight.
    EXPECT_EQ(at(5, 6), active_highlight);
    EXPECT_EQ(at(14, 13), active_highlight);
    EXPECT_EQ(at(0, 0), active_highlight);
}

TEST_F(Delegate_cell, decoration_only_draws_a_picture_of_odd_margin_rounded_down)
{
    ItemDelegate delegate(nullptr, false, true);
    set_decoration(7);
    paint(delegate);
    // (20 - 7) / 2 = 6: the picture covers 6 to 12; nothing selected, nothing filled.
    EXPECT_EQ(at(6, 6), QColor(Qt::red));
    EXPECT_EQ(at(12, 12), QColor(Qt::red));
    // A 7-pixel picture starting at 6 ends at 12, so column 13 is the first one left as
    // background.
    EXPECT_EQ(at(13, 12), background);
    EXPECT_EQ(at(5, 5), background);
}

TEST_F(Delegate_cell, decoration_larger_than_its_cell_is_not_drawn)
{
    ItemDelegate delegate(nullptr, false, true);
    // 21 pixels is one more than the 20-pixel cell, so the whole cell stays background.
    set_decoration(21);
    paint(delegate);
    for (QPoint p : {QPoint(0, 0), QPoint(10, 10), QPoint(19, 19)})
        EXPECT_EQ(at(p.x(), p.y()), background);
}

TEST_F(Delegate_cell, selection_keeps_the_active_highlight_in_an_inactive_view)
{
    option.showDecorationSelected = true;
    option.state |= QStyle::State_Selected;  // not State_Active: the view has lost the focus
    // The delegate is a temporary; paint() only needs it for the one call.
    paint(ItemDelegate(nullptr, false, false));
    EXPECT_EQ(at(10, 10), active_highlight);

    image.fill(background);
    // A plain QItemDelegate painted with the same option shows the other behaviour: in a view
    // without State_Active it uses the inactive highlight.
    QItemDelegate plain;
    QPainter painter(&image);
    plain.paint(&painter, option, model.index(0, 0));
    // The painter must end before the image is read, or the last painting may not be in it.
    painter.end();
    EXPECT_EQ(at(10, 10), inactive_highlight) << "the plain delegate is what the fix is about";
}

// drawFocus is protected: the view calls it.
class Focus_delegate : public ItemDelegate
{
public:
    using ItemDelegate::ItemDelegate;
    using ItemDelegate::drawFocus;
};

TEST_F(Delegate_cell, focus_frame_in_the_inverse_of_the_highlight)
{
    // The inverse of each channel of the active highlight (10, 20, 200) is (245, 235, 55).
    QColor const inverse(255 - 10, 255 - 20, 255 - 200);
    struct Case { bool frame; bool has_focus; QRect rect; bool drawn; };
    // Only the first case draws: a frame needs the frame flag, the focus state and a valid
    // rectangle; QRect() is invalid.
    std::vector<Case> const cases = {
        {true, true, QRect(2, 2, 10, 10), true},
        {false, true, QRect(2, 2, 10, 10), false},
        {true, false, QRect(2, 2, 10, 10), false},
        {true, true, QRect(), false},
    };
    for (Case const& c : cases) {
        image.fill(background);
        // The state is set anew in each case, so the focus flag of one case does not carry into
        // the next.
        option.state = QStyle::State_Enabled | (c.has_focus ? QStyle::State_HasFocus : QStyle::State_None);
        Focus_delegate delegate(nullptr, c.frame, false);
        QPainter painter(&image);
        delegate.drawFocus(&painter, option, c.rect);
        painter.end();
        // Pixel (2, 2) is the rectangle's top-left corner, so it shows whether any frame was
        // drawn.
        EXPECT_EQ(at(2, 2) == inverse, c.drawn);
        if (!c.drawn)
            continue;
        // The frame's right and bottom edges lie one pixel inside the rectangle.
        EXPECT_EQ(at(11, 11), inverse);
        EXPECT_EQ(at(11, 2), inverse);
        // (12, 12) lies just outside the frame, and (6, 6) is inside it, so both must stay
        // background: the frame is an outline, not a fill.
        EXPECT_EQ(at(12, 12), background);
        EXPECT_EQ(at(6, 6), background);
    }
}

// ---------------------------------------------------------------- combo boxes

using Items = std::vector<std::pair<QString, int>>;

// selected is the value passed to fill_combo; current_index and current_value are what the combo
// box must then show.
struct Combo_case
{
    char const* name;
    Items before;        // already in the combo box
    Items items;
    int selected;
    int current_index;
    int current_value;
};

TEST(Combo_helpers, fill_combo_appends_and_selects_the_last_match)
{
    // Index 2 in no_clearing counts the old item at row 0. In no_clearing_no_match the index stays
    // on the old item, value 4. With no items the index is -1 and the value 0.
    std::vector<Combo_case> const cases = {
        {"match", {}, {{"a", 1}, {"b", 2}, {"c", 3}}, 2, 1, 2},
        {"last_match_wins", {}, {{"a", 5}, {"b", 7}, {"c", 5}}, 5, 2, 5},
        {"no_match_keeps_first", {}, {{"a", 1}, {"b", 2}}, 9, 0, 1},
        {"no_clearing", {{"old", 4}}, {{"a", 1}, {"b", 2}}, 2, 2, 2},
        {"no_clearing_no_match", {{"old", 4}}, {{"a", 1}}, 9, 0, 4},
        {"negative_value", {}, {{"None", -1}, {"a", 0}}, -1, 0, -1},
        {"nothing", {}, {}, 0, -1, 0},
    };
    for (Combo_case const& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox combo;
        for (auto const& [text, value] : c.before)
            combo.addItem(text, value);
        fill_combo(&combo, c.items, c.selected);
        // The count proves fill_combo appended after the existing items instead of clearing them.
        EXPECT_EQ(combo.count(), int(c.before.size() + c.items.size()));
        EXPECT_EQ(combo.currentIndex(), c.current_index);
        EXPECT_EQ(current_value_of_combo(&combo), c.current_value);
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            int const row = int(c.before.size() + i);
            EXPECT_EQ(combo.itemText(row), c.items[i].first);
            // The value of each item is read from Qt::UserRole, the role addItem stores its data
            // in.
            EXPECT_EQ(combo.itemData(row, Qt::UserRole).toInt(), c.items[i].second);
        }
    }
}

// Data that is no number and a combo box with no current item both read as 0.
TEST(Combo_helpers, current_value_is_0_without_a_number)
{
    QComboBox combo;
    combo.addItem("text", QStringLiteral("abc"));
    EXPECT_EQ(current_value_of_combo(&combo), 0);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(current_value_of_combo(&combo), 0);
}

class Player_combo : public ::testing::Test
{
protected:
    Player_combo()
    {
        register_action_value_types();
        std::vector<std::pair<char const*, Korvane::Player>> const players = {
            {"No Player", Korvane::None}, {"Player 1 (red)", Korvane::Red},
            {"Player 2 (blue)", Korvane::Blue}, {"Player 3 (green)", Korvane::Green},
            {"Player 4 (yellow)", Korvane::Yellow}};
        for (auto const& [text, player] : players) {
            // Each action is a child of the group, which deletes them with itself.
            auto* action = new QAction(text, &group);
            action->setData(QVariant::fromValue(player));
            group.addAction(action);
        }
        QPixmap red(4, 4);
        red.fill(Qt::red);
        // actions()[1] is "Player 1 (red)", since row 0 is "No Player"; only that action gets an
        // icon, which the combo box must carry over.
        group.actions()[1]->setIcon(QIcon(red));
    }

    QActionGroup group{nullptr};
};

TEST_F(Player_combo, fills_from_the_actions_and_selects_the_player)
{
    struct Case { char const* name; bool with_none; Korvane::Player selected; int count;
                  QString current_text; Korvane::Player current; };
    // Without none, "No Player" is left out and four items remain. A player that is not offered
    // (None without none, or Purple) leaves the first item current: Red in one case, "No Player"
    // in the other.
    std::vector<Case> const cases = {
        {"with_none", true, Korvane::Blue, 5, "Player 2 (blue)", Korvane::Blue},
        {"without_none", false, Korvane::Yellow, 4, "Player 4 (yellow)", Korvane::Yellow},
        {"none_selected_with_none", true, Korvane::None, 5, "No Player", Korvane::None},
        {"none_selected_without_none", false, Korvane::None, 4, "Player 1 (red)", Korvane::Red},
        {"player_not_offered", true, Korvane::Purple, 5, "No Player", Korvane::None},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox combo;
        fill_player_combo(&combo, &group, c.with_none, c.selected);
        EXPECT_EQ(combo.count(), c.count);
        EXPECT_EQ(combo.currentText(), c.current_text);
        EXPECT_EQ(current_player_of_combo(&combo), c.current);
        // The red row is looked up by text because its row depends on whether "No Player" was
        // included.
        int const red = combo.findText("Player 1 (red)");
        EXPECT_FALSE(combo.itemIcon(red).isNull());
        EXPECT_EQ(combo.itemData(red).value<Korvane::Player>(), Korvane::Red);
        EXPECT_EQ(combo.itemData(red).metaType(), QMetaType::fromName("Korvane::Player"));
    }
}

TEST_F(Player_combo, appends_to_what_the_combo_holds)
{
    QComboBox combo;
    combo.addItem("first");
    // Orange is not offered, so the index stays on "first" and the count becomes 1 + 4 = 5.
    fill_player_combo(&combo, &group, false, Korvane::Orange);
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.currentIndex(), 0);
    // The second batch fills rows 5 to 8, with Red at 5, Blue at 6 and Green at 7, so the index
    // becomes 7 and the count 9.
    fill_player_combo(&combo, &group, false, Korvane::Green);
    EXPECT_EQ(combo.count(), 9);
    EXPECT_EQ(combo.currentIndex(), 7);
}

TEST(Combo_helpers, current_player_of_an_empty_combo_is_none)
{
    QComboBox combo;
    EXPECT_EQ(current_player_of_combo(&combo), Korvane::None);
}

// A catalogue whose creature views are named after their ids and make monsters
// of a kind that the test can tell from the id; one id makes a decoration.
class Creature_view : public Korvane::World_object_view_base
{
public:
    // Only the id and the name carry data; the name is "Name of " plus the id, which the creature
    // tests compare against.
    explicit Creature_view(QString id) : id_(std::move(id)) {}
    QString id() const override { return id_; }
    std::string name() const override { return "Name of " + id_.toStdString(); }
    std::string description() const override { return {}; }
    Korvane::Place place() const override { return Korvane::land; }
    QSize size() const override { return {1, 1}; }
    Korvane::Passability passability(QPoint const&) const override { return Korvane::trigger; }
    void get_dependencies_names(std::vector<QString>* names) const override { names->clear(); }
    boost::shared_ptr<Korvane::Animation_base> static_animation(Korvane::Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Korvane::Animation_base> movement_animation(Korvane::Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Korvane::Animation_base> rotation_animation(Korvane::Dependency_values const&) const override { return {}; }

private:
    QString id_;
};

class Creature_catalogue : public Korvane::World_object_view_factory_base
{
public:
    // The view whose id equals this string is made into a decoration instead of a monster.
    QString not_a_monster;
    // Records every id passed to create; it is mutable because create is const.
    mutable std::vector<QString> asked;

    boost::shared_ptr<Korvane::World_object_view_base> create(QString const& id) const override
    {
        asked.push_back(id);
        return boost::shared_ptr<Korvane::World_object_view_base>(new Creature_view(id));
    }
    // creature_NN makes monster NN, creature_rnd_NN monster 100 + NN.
    boost::shared_ptr<Korvane::Object_base> create(boost::shared_ptr<Korvane::World_object_view_base> const& view) const override
    {
        Korvane::Passability_matrix const cells(1, std::vector<Korvane::Passability>(1, Korvane::trigger));
        if (view->id() == not_a_monster)
            return boost::shared_ptr<Korvane::Object_base>(new Korvane::Object_decoration(QSize(1, 1), cells));
        QString const id = view->id();
        // The last two characters give the number, and 100 is added for random ids:
        // creature_rnd_05 gives 5 + 100 = 105.
        int const kind = id.right(2).toInt() + (id.contains("rnd") ? 100 : 0);
        return boost::shared_ptr<Korvane::Object_base>(
            new Korvane::Object_monster(QSize(1, 1), cells, Korvane::Monster(kind)));
    }
    void save(boost::archive::binary_oarchive&, boost::shared_ptr<Korvane::World_object_view_base> const&, unsigned) const override {}
    void load(boost::archive::binary_iarchive&, boost::shared_ptr<Korvane::World_object_view_base>&, unsigned) const override {}
    QString load_id(boost::archive::binary_iarchive&, unsigned) const override { return {}; }
    boost::shared_ptr<Korvane::World_object_view_base> create_mini_view(boost::shared_ptr<Korvane::World_object_view_base> const& view) const override { return view; }
    void get_hero_info(Korvane::Race, int, Hero_info*) const override {}
    void get_towns_names(Korvane::Race, std::vector<std::string>*) const override {}
    void get_building_info(Korvane::Race, std::string const&, Building_info*) const override {}
    void get_primary_skill_info(Korvane::Primary_skill, Primary_skill_info*) const override {}
    void get_spell_info(Korvane::Spell, Spell_info*) const override {}
    void get_secondary_skill_info(Korvane::Secondary_skill, Secondary_skill_info*) const override {}
    void get_secondary_skill_level_info(Korvane::Secondary_skill_level, Secondary_skill_level_info*) const override {}
    void get_obstacles(Obstacles*) const override {}
};

// 25 items are "None" plus creature_00 to creature_23; 31 adds creature_rnd_00 to creature_rnd_05
// after them. "None" carries -1.
TEST(Creature_choice, none_then_the_creatures_in_order_with_or_without_random_ones)
{
    Creature_catalogue catalogue;
    for (bool with_random : {false, true}) {
        SCOPED_TRACE(with_random);
        Items const items = fill_creature_combo(catalogue, with_random);
        ASSERT_EQ(items.size(), with_random ? 31u : 25u);
        EXPECT_EQ(items[0], (std::pair<QString, int>("None", -1)));
        EXPECT_EQ(items[1], (std::pair<QString, int>("Name of creature_00", 0)));
        EXPECT_EQ(items[24], (std::pair<QString, int>("Name of creature_23", 23)));
        if (with_random) {
            EXPECT_EQ(items[25], (std::pair<QString, int>("Name of creature_rnd_00", 100)));
            EXPECT_EQ(items[30], (std::pair<QString, int>("Name of creature_rnd_05", 105)));
        }
    }
}

// The prefix shows that the creature names and "None" alike are translated in the Object_view
// context.
TEST(Creature_choice, names_are_translated_as_object_views)
{
    Editor_test::Marking_translator translator;
    Creature_catalogue catalogue;
    Items const items = fill_creature_combo(catalogue, false);
    EXPECT_EQ(items[0].first, "[Object_view]None");
    EXPECT_EQ(items[3].first, "[Object_view]Name of creature_02");
}

// creature_07 makes a decoration, so it is dropped: 24 items remain, and index 8 holds monster 8
// because the row for 7 is gone.
TEST(Creature_choice, a_view_that_makes_no_monster_is_left_out)
{
    Creature_catalogue catalogue;
    catalogue.not_a_monster = "creature_07";
    Items const items = fill_creature_combo(catalogue, false);
    EXPECT_EQ(items.size(), 24u);
    EXPECT_EQ(items[8].second, 8);
}

// Checks the shipped catalogue's creature names and numbers at the ends and at a row in the
// middle.
TEST(Creature_choice, of_the_sample_catalogue)
{
    Korvane::World_object_view_factory const catalogue(
        boost::filesystem::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Ovyx");
    Items const items = fill_creature_combo(catalogue, true);
    ASSERT_EQ(items.size(), 31u);
    struct Row { std::size_t index; char const* name; int monster; };
    for (Row const& row : {Row{0, "None", -1}, Row{1, "Peasant", 0}, Row{12, "Unicorn", 11},
                           Row{24, "Dragon", 23}, Row{25, "Random creature", 250},
                           Row{30, "Random level 5 creature", 255}}) {
        EXPECT_EQ(items[row.index].first, row.name);
        EXPECT_EQ(items[row.index].second, row.monster);
    }
    // Without random creatures the list is exactly the first 25 rows, so the random ones are only
    // appended after the others.
    EXPECT_EQ(fill_creature_combo(catalogue, false), Items(items.begin(), items.begin() + 25));

    // The game's own translations name the creatures.
    QTranslator russian;
    ASSERT_TRUE(russian.load(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization/game_ru.qm")));
    // The translator is removed right after the call, before the checks, so a failed check cannot
    // leave it installed for later tests.
    QCoreApplication::installTranslator(&russian);
    Items const translated = fill_creature_combo(catalogue, false);
    QCoreApplication::removeTranslator(&russian);
    // Only a change from the English text is checked, and the monster number stays the same under
    // translation.
    EXPECT_NE(translated[0].first, "None");
    EXPECT_NE(translated[1].first, "Peasant");
    EXPECT_EQ(translated[1].second, 0);
}

// ---------------------------------------------------------------- builders

TEST(Widget_builders, separator_action_belongs_to_its_parent)
{
    // The action is a child of parent, which deletes it.
    QObject parent;
    QAction* const action = make_separator_action(&parent);
    EXPECT_TRUE(action->isSeparator());
    EXPECT_EQ(action->parent(), &parent);
}

// The tool bar gets its style sheet, 32-pixel icons and the given actions in order, and is the
// only widget of a margin-free horizontal layout set on its host.
TEST(Widget_builders, tool_bar_is_flat_with_32_pixel_icons_and_fills_its_host)
{
    QWidget host;
    QAction first("first", &host);
    QAction second("second", &host);
    QToolBar* const bar = make_tool_bar(&host, {&first, &second});
    EXPECT_EQ(bar->parentWidget(), &host);
    EXPECT_EQ(bar->styleSheet(), "QToolBar {border-style: none; }");
    EXPECT_EQ(bar->iconSize(), QSize(32, 32));
    EXPECT_EQ(bar->actions(), (QList<QAction*>{&first, &second}));
    auto* const layout = qobject_cast<QHBoxLayout*>(host.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(layout->count(), 1);
    EXPECT_EQ(layout->itemAt(0)->widget(), bar);
}

// Each call puts its item in the given column and moves column on by one; the icon and tooltip are
// optional and stay empty when not given.
TEST(Widget_builders, header_items_fill_successive_columns)
{
    QStandardItemModel model;
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::green);
    int column = 0;
    make_header_item(&model, column, "Name");
    make_header_item(&model, column, "Flag", QIcon(pixmap), QString("The language"));
    EXPECT_EQ(column, 2);
    ASSERT_NE(model.horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(model.horizontalHeaderItem(0)->text(), "Name");
    EXPECT_TRUE(model.horizontalHeaderItem(0)->icon().isNull());
    EXPECT_TRUE(model.horizontalHeaderItem(0)->toolTip().isEmpty());
    EXPECT_EQ(model.horizontalHeaderItem(1)->text(), "Flag");
    EXPECT_FALSE(model.horizontalHeaderItem(1)->icon().isNull());
    EXPECT_EQ(model.horizontalHeaderItem(1)->toolTip(), "The language");
}

}
