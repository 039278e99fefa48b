// The object palette over the sample catalogue: its cells, the placement limits, the
// "WorldObject" bytes (golden and refused), the drag and the details popup.

#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>
#include <editor/Src/View/Standard/Trigger_tile.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/tests/support/Scene_stubs.h>
#include <tests/support/Archive_bytes.h>

#include <boost/make_shared.hpp>

#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QTextEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Korvane;
using korvane_test::from_hex;

namespace {

std::filesystem::path graphic_root()
{
    // The sample data root comes from the KORVANE_SAMPLE_ROOT compile definition; the catalogue
    // and Dependencies.xml sit below it.
    return std::filesystem::path(KORVANE_SAMPLE_ROOT) / "Data" / "View" / "Graphic";
}

// The archive header that every encoded object starts with. The golden tests append to it, and the
// refusal cases cut and splice the result at fixed byte offsets.
std::string const header_hex = "16 00 00 00 00 00 00 00"
                               "73 65 72 69 61 6c 69 7a 61 74 69 6f 6e 3a 3a 61 72 63 68 69 76 65"
                               "12 00 04 08 04 08 01 00 00 00";
// The encoded body of a red lighthouse that follows the header. Without a code table, the view id
// follows it as UTF-16; with one, four code bytes follow instead.
std::string const red_lighthouse_hex = "0A 02 03 00 01 01 00 01 02 01";

std::string utf16_id(std::string const& id)
{
    // A one-byte length, a zero, then each character followed by a zero: "ab" becomes 2, 0, 'a',
    // 0, 'b', 0. Only ids shorter than 256 characters fit the length byte.
    std::string bytes{char(id.size()), 0};
    for (char c : id)
        bytes += std::string{c, 0};
    return bytes;
}

std::string bytes_of(QByteArray const& a)
{
    // Passes the size explicitly so that zero bytes inside the archive are copied instead of
    // ending the string.
    return std::string(a.constData(), std::size_t(a.size()));
}

// The model, the sample catalogue and a palette over them.
struct Palette_test : ::testing::Test {
    // The catalogue folder can be replaced, which Coded_palette_test uses to point the factory at
    // a copy with a code table.
    explicit Palette_test(std::filesystem::path const& ovyx = graphic_root() / "Ovyx")
        : factory(ovyx.string())
    {
        map.init(QSize(48, 48));
        specifications.set_ls({0});
        // Both hooks stand in for the real behaviour. A drag only records its WorldObject bytes in
        // dragged, and an explanation to the user only lands in told.
        palette.run_drag = [this](QDrag& drag) { dragged.push_back(drag.mimeData()->data(world_object_format)); };
        palette.inform = [this](QString const& text) { told.push_back(text); };
    }

    QTableWidget* table() { return palette.findChild<QTableWidget*>("table_objects"); }
    QTableWidgetItem* cell(int row, int column) { return table()->item(row, column); }
    // The prototype stored in a cell, cast to Class. The result is null when the cell holds an
    // object of another class.
    template <class Class>
    boost::shared_ptr<Class> prototype(int row, int column)
    {
        return boost::dynamic_pointer_cast<Class>(
            cell(row, column)->data(Palette_roles::prototype).value<boost::shared_ptr<Object_base>>());
    }
    // The reason stored in a cell for why its object cannot be placed now; an empty string means
    // it can.
    std::string message(int row, int column)
    {
        return cell(row, column)->data(Palette_roles::message).value<std::string>();
    }
    void add(boost::shared_ptr<Object_base> const& object) { specifications.add_object(object); }
    boost::shared_ptr<Object_hero> hero(Race race, Player player)
    {
        // A 1×1 hero whose only cell is a trigger, given a player so it counts toward that
        // player's limits.
        auto h = boost::make_shared<Object_hero>(QSize(1, 1), Passability_matrix(1, {trigger}), race);
        h->set_player(player);
        return h;
    }
    boost::shared_ptr<Object_town> town(Player player)
    {
        auto t = boost::make_shared<Object_town>(QSize(1, 1), Passability_matrix(1, {trigger}), Human);
        t->set_player(player);
        return t;
    }
    void press(QPoint const& at, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
    {
        QWidget* viewport = table()->viewport();
        // A synthetic mouse event, passed straight to the palette's event filter on the table
        // viewport. No event loop runs. The type defaults to a press; the popup test passes
        // MouseButtonRelease to end a right press.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, button, Qt::NoModifier);
        palette.eventFilter(viewport, &event);
    }
    QPoint centre_of(int row, int column)
    {
        // The centre of a cell in viewport coordinates, which is what press expects.
        return table()->visualItemRect(cell(row, column)).center();
    }

    // Members are built in declaration order, and each later one takes the earlier ones: game
    // needs map, specifications and pool, the update manager needs game and dependencies, and the
    // palette needs game, factory and update manager. Reordering them would hand out objects that
    // are not yet built.
    Map map;
    Map_specifications specifications;
    Hero_pool pool;
    Game game{&map, &specifications, &pool};
    Dependency_manager dependencies{(graphic_root() / "Dependencies.xml").string()};
    World_object_view_update_manager update_manager{game, dependencies};
    World_object_view_factory factory;
    Form_object_tool palette{nullptr, &game, &factory, &update_manager, QSizeF(32, 32)};
    // Every drag's bytes and every explanation, kept in order for the tests to read.
    std::vector<QByteArray> dragged;
    std::vector<QString> told;
};

// Four views, and the palette lays out three per row. That gives one full row and a second row
// with a single cell.
QStringList const mixed_group = {"hero_knight", "town_human", "lighthouse", "object_gold_mine"};

TEST_F(Palette_test, cells_are_laid_out_row_by_row_and_the_rest_is_disabled)
{
    palette.update_table("mixed", mixed_group, Red);
    QTableWidget* table = this->table();
    // Four views over three columns make two rows. The two trailing cells of row 1 exist but are
    // disabled, with no tooltip and no prototype.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->rowHeight(0), 66);
    EXPECT_EQ(table->rowHeight(1), 66);
    EXPECT_EQ(cell(0, 2)->toolTip(), "Lighthouse");
    EXPECT_EQ(cell(0, 2)->data(Palette_roles::view).value<Form_object_tool::View_ptr>()->id(), "lighthouse");
    EXPECT_TRUE(cell(0, 2)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(cell(0, 2)->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable));
    for (int column : {1, 2}) {
        EXPECT_FALSE(cell(1, column)->flags() & Qt::ItemIsEnabled);
        EXPECT_TRUE(cell(1, column)->toolTip().isEmpty());
        EXPECT_FALSE(cell(1, column)->data(Palette_roles::prototype).isValid());
    }
    // Prototypes are built for the player passed to update_table.
    EXPECT_EQ(prototype<Object_lighthouse>(0, 2)->player(), Red);
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    EXPECT_TRUE(table->verticalHeader()->isHidden());

    palette.update_table("empty", QStringList(), Red);
    // An empty group clears the table to no rows.
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(Palette_test, a_view_the_catalogue_lacks_costs_only_its_own_cell_with_one_warning)
{
    std::vector<QString> warnings;
    // set_message_reporter returns the reporter it replaces, so the warnings are captured here and
    // the old reporter is put back below.
    Message_reporter const kept =
        set_message_reporter([&warnings](QWidget*, QString const& message) { warnings.push_back(message); });
    QStringList const group = {"hero_knight", "no_such_view", "lighthouse"};
    palette.update_table("broken", group, Red);
    palette.update_table("mixed", mixed_group, Red);
    // Loading the broken group a second time, after switching groups, must not warn again: the
    // count below is one.
    palette.update_table("broken", group, Red);
    // Restored before the assertions, so a failing ASSERT cannot leave the capturing reporter
    // installed for later tests.
    set_message_reporter(kept);

    // The missing view takes no cell, so the lighthouse moves up to column 1 and column 2 stays
    // disabled.
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(prototype<Object_hero>(0, 0)->player(), Red);
    EXPECT_EQ(prototype<Object_lighthouse>(0, 1)->player(), Red);
    EXPECT_FALSE(cell(0, 2)->flags() & Qt::ItemIsEnabled);
    std::filesystem::path const file = graphic_root() / "Ovyx" / "xml" / "no_such_view.xml";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The object palette goes on without these views:\nThe object view no_such_view is "
                           "missing: its file " + QString::fromStdString(file.string()) + " does not exist.");
}

TEST_F(Palette_test, the_same_group_for_another_player_keeps_the_cells)
{
    // A second update with the same group name and another player keeps the same items and
    // prototype objects. It only changes their player.
    palette.update_table("mixed", mixed_group, Red);
    QTableWidgetItem* const before = cell(0, 0);
    auto const hero_before = prototype<Object_hero>(0, 0);
    palette.update_table("mixed", mixed_group, Blue);
    EXPECT_EQ(cell(0, 0), before);
    EXPECT_EQ(prototype<Object_hero>(0, 0), hero_before);
    EXPECT_EQ(hero_before->player(), Blue);
    EXPECT_EQ(prototype<Object_town>(0, 1)->player(), Blue);
}

TEST_F(Palette_test, icons_are_scaled_only_above_64_pixels)
{
    palette.update_table("mixed", mixed_group, Red);
    // The four mixed cells. A small icon equals its icon up to 64 pixels each way. Larger icons
    // are scaled so the longer side is 64, with the aspect ratio within 0.05.
    for (auto [row, column] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 0}}) {
        QPixmap const icon = cell(row, column)->data(Palette_roles::icon).value<QPixmap>();
        QPixmap const small = cell(row, column)->data(Palette_roles::small_icon).value<QPixmap>();
        ASSERT_FALSE(icon.isNull());
        if (icon.width() <= 64 && icon.height() <= 64) {
            EXPECT_EQ(small.size(), icon.size());
        } else {
            EXPECT_EQ(std::max(small.width(), small.height()), 64);
            EXPECT_NEAR(double(small.width()) / small.height(), double(icon.width()) / icon.height(), 0.05);
        }
    }
}

struct Limits_case {
    std::string name;
    // Fills the specifications before the palette is updated. hero_message is expected on the
    // knight cell (0, 0) and town_message on the town cell (0, 1); an empty string means no limit
    // applies.
    std::function<void (Palette_test&)> arrange;
    Player player;
    std::string hero_message;
    std::string town_message;
};

std::string const no_player = "You must first select a player in the \"Player\" menu before placing a hero!";
std::string const eight_heroes = "There is a maximum of 8 heroes per player!";
std::string const no_more_of_race = "There are no more available heroes of that class!";
std::string const many_towns = "There is a maximum of 24 towns in any map!";

TEST_F(Palette_test, placement_limits_in_order)
{
    // The knight's race is read from the catalogue's prototype rather than assumed. other_race is
    // any different race, so the eight-hero cases do not also exhaust the knight's race.
    auto const knight_race = [this] {
        palette.update_table("probe", {"hero_knight"}, Red);
        return prototype<Object_hero>(0, 0)->race();
    }();
    Race const other_race = knight_race == Human ? Elf : Human;
    std::vector<Limits_case> const cases = {
        {"empty map", [](Palette_test&) {}, Red, "", ""},
        {"no player", [](Palette_test&) {}, None, no_player, ""},
        {"no player beats the town limit",
         [](Palette_test& t) {
             for (int i = 0; i < 24; ++i)
                 t.add(t.town(Blue));
         },
         None, no_player, many_towns},
        {"8 heroes of the player, any race",
         [&](Palette_test& t) {
             for (int i = 0; i < 8; ++i)
                 t.add(t.hero(other_race, Red));
         },
         Red, eight_heroes, ""},
        {"7 heroes of the player", [&](Palette_test& t) {
             for (int i = 0; i < 7; ++i)
                 t.add(t.hero(other_race, Red));
         },
         Red, "", ""},
        {"another player's 8 heroes", [&](Palette_test& t) {
             for (int i = 0; i < 8; ++i)
                 t.add(t.hero(other_race, Blue));
         },
         Red, "", ""},
        {"the race's pool used by all players together",
         [&](Palette_test& t) {
             // Player(1 + i % 4) spreads twelve knights over four players, three each. No player
             // reaches eight, so only the race's shared count can refuse Purple.
             for (int i = 0; i < 12; ++i)
                 t.add(t.hero(knight_race, Player(1 + i % 4)));
         },
         Purple, no_more_of_race, ""},
        {"more of the race than the pool (a loaded map)",
         [&](Palette_test& t) {
             // Thirteen, one past what the palette allows for the race, must still give the same
             // refusal.
             for (int i = 0; i < 13; ++i)
                 t.add(t.hero(knight_race, Player(1 + i % 4)));
         },
         Purple, no_more_of_race, ""},
        {"24 towns", [](Palette_test& t) {
             for (int i = 0; i < 24; ++i)
                 t.add(t.town(Blue));
         },
         Red, "", many_towns},
        {"23 towns", [](Palette_test& t) {
             for (int i = 0; i < 23; ++i)
                 t.add(t.town(Blue));
         },
         Red, "", ""},
    };
    for (Limits_case const& c : cases) {
        Palette_test* fresh = this;
        std::vector<Map_specifications::Object_ptr> all;
        // Every hero and town from the previous case is removed first, so the cases do not add up.
        specifications.get_heroes(&all);
        std::vector<Map_specifications::Object_ptr> towns;
        specifications.get_towns(&towns);
        for (auto const& o : all)
            specifications.remove_object(o);
        for (auto const& o : towns)
            specifications.remove_object(o);
        c.arrange(*fresh);
        palette.update_table("mixed", mixed_group, c.player);
        EXPECT_EQ(message(0, 0), c.hero_message) << c.name;
        EXPECT_EQ(message(0, 1), c.town_message) << c.name;
        // A cell with no limit to check, like the lighthouse, stores no message at all rather than
        // an empty one.
        EXPECT_FALSE(cell(0, 2)->data(Palette_roles::message).isValid()) << c.name;
    }
}

TEST_F(Palette_test, copies_pass_the_same_limits_with_their_own_player)
{
    auto const red_hero = hero(Human, Red);
    auto const red_town = town(Red);
    // Copies are checked against the copied object's own player. A hero without a player is not
    // refused, unlike a placement with no player chosen.
    EXPECT_EQ(palette.can_copy_message(red_hero), "");
    EXPECT_EQ(palette.can_copy_message(hero(Human, None)), "");
    for (int i = 0; i < 8; ++i)
        add(hero(Elf, Red));
    EXPECT_EQ(palette.can_copy_message(red_hero), eight_heroes);
    // Red's eight heroes do not limit a Blue copy; the town count, however, counts towns of every
    // player.
    EXPECT_EQ(palette.can_copy_message(hero(Human, Blue)), "");
    for (int i = 0; i < 24; ++i)
        add(town(Green));
    EXPECT_EQ(palette.can_copy_message(red_town), many_towns);
    // Objects that are neither heroes nor towns have no limit.
    EXPECT_EQ(palette.can_copy_message(boost::make_shared<Object_lighthouse>(QSize(1, 1),
                                                                             Passability_matrix(1, {no}))),
              "");
}

TEST_F(Palette_test, a_press_on_a_greyed_cell_tells_why_and_drags_nothing)
{
    // With no player, the hero cell is greyed, and a press on it explains why through inform
    // instead of dragging.
    palette.update_table("mixed", mixed_group, None);
    press(centre_of(0, 0), Qt::LeftButton);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], QString::fromStdString(no_player));
    EXPECT_TRUE(dragged.empty());
}

TEST_F(Palette_test, a_press_on_an_available_cell_drags_its_prototype)
{
    palette.update_table("mixed", mixed_group, Red);
    press(centre_of(0, 2), Qt::LeftButton);
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_TRUE(told.empty());
    // The cursor becomes a closed hand while dragging.
    EXPECT_EQ(table()->cursor().shape(), Qt::ClosedHandCursor);
    boost::shared_ptr<Object_base> object;
    Form_object_tool::View_ptr view;
    // The dragged bytes decode back to the same view and to a lighthouse of the palette's player.
    palette.object_from_bytes(dragged[0], &object, &view);
    EXPECT_EQ(view->id(), "lighthouse");
    auto const lighthouse = boost::dynamic_pointer_cast<Object_lighthouse>(object);
    ASSERT_TRUE(lighthouse);
    EXPECT_EQ(lighthouse->player(), Red);
    // A press on an empty trailing cell starts no drag.
    press(centre_of(1, 1), Qt::LeftButton); // an empty cell
    EXPECT_EQ(dragged.size(), 1u);
}

TEST_F(Palette_test, the_details_popup_lives_from_a_right_press_to_the_release_one_at_a_time)
{
    palette.update_table("mixed", mixed_group, None);
    // A right press shows the details popup even on a greyed cell.
    press(centre_of(0, 0), Qt::RightButton); // greyed, still shown
    QPointer<Form_object_details> const first = palette.details_popup().popup();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Object Details");
    EXPECT_TRUE(first->isVisible());
    press(centre_of(0, 2), Qt::RightButton);
    // The QPointer turning null shows that the first popup was destroyed when the second opened;
    // only one exists at a time.
    EXPECT_FALSE(first);
    ASSERT_TRUE(palette.details_popup().popup());
    EXPECT_TRUE(palette.details_popup().popup()->findChild<QLabel*>("label_name")->text().contains("Lighthouse"));
    EXPECT_EQ(palette.details_popup().popup()->findChild<QTextEdit*>("edit_description")->toPlainText(),
              "Lights the way for ships.\nIts owner's ships sail further.");
    // A right release anywhere closes the popup.
    press(QPoint(1, 1), Qt::RightButton, QEvent::MouseButtonRelease);
    EXPECT_FALSE(palette.details_popup().popup());
    // An empty cell opens no popup.
    press(centre_of(1, 2), Qt::RightButton); // an empty cell
    EXPECT_FALSE(palette.details_popup().popup());
}

TEST_F(Palette_test, golden_bytes_of_a_red_lighthouse)
{
    auto const view = factory.create("lighthouse");
    auto const object = factory.create(view);
    boost::dynamic_pointer_cast<Object_lighthouse>(object)->set_player(Red);
    // Without Codes.xml, the bytes are the header, the lighthouse body, and the view id in UTF-16.
    EXPECT_EQ(bytes_of(palette.object_to_bytes(object, view)),
              from_hex(header_hex + red_lighthouse_hex) + utf16_id("lighthouse"));
}

struct Coded_palette_test : Palette_test {
    static std::filesystem::path coded_root()
    {
        // The temporary folder is static, so it lives for the whole test run and the copy is made
        // once for every Coded test. The existence check skips copying again.
        static QTemporaryDir folder;
        std::filesystem::path const root = std::filesystem::path(folder.path().toStdString()) / "Ovyx";
        if (!std::filesystem::exists(root)) {
            std::filesystem::copy(graphic_root() / "Ovyx", root, std::filesystem::copy_options::recursive);
            QFile codes(QString::fromStdString((root / "Codes.xml").string()));
            codes.open(QIODevice::WriteOnly);
            // The QFile is closed when it leaves this block. Codes.xml is therefore written out
            // before the factory reads the folder.
            codes.write(R"(<Codes><Code Id="lighthouse" Code="7"/></Codes>)");
        }
        return root;
    }
    Coded_palette_test() : Palette_test(coded_root()) {}
};

TEST_F(Coded_palette_test, golden_bytes_with_a_code_table)
{
    auto const view = factory.create("lighthouse");
    auto const object = factory.create(view);
    boost::dynamic_pointer_cast<Object_lighthouse>(object)->set_player(Red);
    QByteArray const bytes = palette.object_to_bytes(object, view);
    // With a code table, four code bytes take the place of the UTF-16 id.
    EXPECT_EQ(bytes_of(bytes), from_hex(header_hex + red_lighthouse_hex + "07 00 00 00"));
    boost::shared_ptr<Object_base> read;
    Form_object_tool::View_ptr read_view;
    palette.object_from_bytes(bytes, &read, &read_view);
    // Decoding the code gives back the very view object the factory made, not a new one.
    EXPECT_EQ(read_view, view);
}

TEST_F(Palette_test, heroes_and_towns_travel_whole_in_two_languages)
{
    // Two entries instead of one, so a town's name is carried in two slots.
    specifications.set_ls({0, 1});
    palette.update_table("mixed", mixed_group, Green);
    for (int column : {0, 1}) {
        auto const object = cell(0, column)->data(Palette_roles::prototype).value<boost::shared_ptr<Object_base>>();
        auto const view = cell(0, column)->data(Palette_roles::view).value<Form_object_tool::View_ptr>();
        // Both slots of the town's name are filled, so the round trip must keep the second,
        // non-Latin one.
        if (auto t = boost::dynamic_pointer_cast<Object_town>(object)) {
            MLString name = t->name();
            name.SetString(0, "Harbour");
            name.SetString(1, "Гавань");
            t->set_name(name);
        }
        // A prototype has no identity yet: the drop gives it one.
        if (auto h = boost::dynamic_pointer_cast<Object_hero>(object))
            h->set_identity(3);
        boost::shared_ptr<Object_base> read;
        Form_object_tool::View_ptr read_view;
        palette.object_from_bytes(palette.object_to_bytes(object, view), &read, &read_view);
        ASSERT_TRUE(read);
        // Each object must come back as the same dynamic class, with the same view and with equal
        // fields.
        EXPECT_EQ(typeid(*read), typeid(*object));
        EXPECT_EQ(read_view, view);
        if (auto h = boost::dynamic_pointer_cast<Object_hero>(read)) {
            auto const original = boost::dynamic_pointer_cast<Object_hero>(object);
            EXPECT_EQ(h->race(), original->race());
            EXPECT_EQ(h->player(), Green);
            EXPECT_EQ(h->identity(), original->identity());
            EXPECT_TRUE(*h == *original);
        } else {
            auto const t = boost::dynamic_pointer_cast<Object_town>(read);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->player(), Green);
            EXPECT_EQ(t->name().GetString(1), "Гавань");
            EXPECT_TRUE(*t == *boost::dynamic_pointer_cast<Object_town>(object));
        }
    }
}

TEST_F(Palette_test, bytes_that_do_not_decode_whole_are_refused_and_change_nothing)
{
    std::string const good = from_hex(header_hex + red_lighthouse_hex) + utf16_id("lighthouse");
    // Each case is a corrupted encoding of the good lighthouse: a changed or missing signature,
    // another archive header, a changed byte at a fixed offset, an unknown or escaping view id, or
    // one extra byte.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"bad signature", from_hex("16 00 00 00 00 00 00 00") + std::string("serialization::archivX") +
                              good.substr(30)},
        {"header cut at the front (a signature length of petabytes)", good.substr(30)},
        {"header of another archive", from_hex("16 00 00 00 00 00 00 00") + std::string("serialization::archive") +
                                          from_hex("11 00 04 08 04 08 01 00 00 00") + good.substr(40)},
        {"unknown class tag", good.substr(0, 40) + from_hex("7F") + good.substr(41)},
        {"player out of range", good.substr(0, 49) + from_hex("63") + good.substr(50)},
        {"unknown view id", good.substr(0, 50) + utf16_id("nothing")},
        {"view id leaving the folder", good.substr(0, 50) + utf16_id("../Codes")},
        {"a byte left over", good + from_hex("00")},
    };
    // Every prefix of the good bytes, from empty to one byte short, must be refused too.
    for (std::size_t n = 0; n < good.size(); ++n)
        cases.push_back({"cut at " + std::to_string(n), good.substr(0, n)});
    auto const keep_object = boost::make_shared<Object_decoration>(QSize(1, 1), Passability_matrix(1, {no}));
    auto const keep_view = factory.create("flowers_01");
    // Each refusal must throw and leave both outputs as they were before the call: the decoration
    // and the flowers view.
    for (auto const& [name, bytes] : cases) {
        boost::shared_ptr<Object_base> object = keep_object;
        Form_object_tool::View_ptr view = keep_view;
        EXPECT_ANY_THROW(palette.object_from_bytes(QByteArray(bytes.data(), int(bytes.size())), &object, &view))
            << name;
        EXPECT_EQ(object, keep_object) << name;
        EXPECT_EQ(view, keep_view) << name;
    }
    boost::shared_ptr<Object_base> object;
    Form_object_tool::View_ptr view;
    // After all the refusals, the good bytes still decode, so no refused input left the palette in
    // a bad state.
    palette.object_from_bytes(QByteArray(good.data(), int(good.size())), &object, &view);
    EXPECT_EQ(view->id(), "lighthouse");
}

TEST(Placement_position, the_trigger_cell_lands_under_the_cursor_else_the_middle)
{
    using korvane_test::object_view;
    using korvane_test::still;
    Map map;
    Map_specifications specifications;
    Hero_pool pool;
    Game game(&map, &specifications, &pool);
    // No factory or update manager is passed, because only placement_position is used here.
    Form_object_tool palette(nullptr, &game, nullptr, nullptr, QSizeF(32, 32));
    struct Case {
        std::vector<std::string> footprint;
        QPoint top_left;
        bool trigger;
    };
    QPoint const cursor(10, 10);
    // Each footprint string is one row, and t marks a trigger. Without a trigger, the middle lands
    // under the cursor: 3×2 at cursor (10, 10) gives (9, 9). The first trigger goes under the
    // cursor: in the last case it sits at column 1, row 0, so the top left is (10 − 1, 10 − 0) =
    // (9, 10).
    for (Case const& c : {Case{{"y"}, QPoint(10, 10), false},
                          Case{{"nnn", "nnn"}, QPoint(9, 9), false},
                          Case{{"nn", "nn", "nt"}, QPoint(9, 8), true},
                          Case{{"nt", "nt", "nn"}, QPoint(9, 10), true}}) {
        auto const view = object_view("v", c.footprint, still(Qt::red));
        Form_object_tool::Placement const p = palette.placement_position(view, cursor);
        EXPECT_EQ(p.top_left, c.top_left);
        EXPECT_EQ(p.has_trigger, c.trigger);
        QSize const size = view->size();
        // The centre in pixels is the top left plus half the size, times the 32-pixel cell: for
        // the 1×1 case, (10.5 × 32, 10.5 × 32).
        EXPECT_EQ(p.centre, QPointF((c.top_left.x() + 0.5 * size.width()) * 32,
                                    (c.top_left.y() + 0.5 * size.height()) * 32));
    }
}

TEST(Trigger_tile, names_an_object_by_its_first_trigger_cell)
{
    // Two columns of three cells, indexed [column][row] to match QSize(2, 3).
    Passability_matrix cells(2, std::vector<Passability>(3, no));
    auto const plain = boost::make_shared<Object_decoration>(QSize(2, 3), cells);
    // With no trigger, the object is named by its top-left tile.
    EXPECT_EQ(trigger_tile(plain, QPoint(10, 5)), QPoint(10, 5));
    cells[1][2] = trigger;
    auto const one = boost::make_shared<Object_decoration>(QSize(2, 3), cells);
    // A trigger at column 1, row 2 gives (10 + 1, 5 + 2) = (11, 7).
    EXPECT_EQ(trigger_tile(one, QPoint(10, 5)), QPoint(11, 7));
    cells[1][1] = trigger;
    cells[0][2] = trigger;
    auto const first_column_first = boost::make_shared<Object_decoration>(QSize(2, 3), cells);
    // Column 0 is searched before column 1, so the trigger at [0][2] wins over [1][1] and gives
    // (10, 12).
    EXPECT_EQ(trigger_tile(first_column_first, QPoint(10, 10)), QPoint(10, 12));
}

}
