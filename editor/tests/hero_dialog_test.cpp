/*
 * Drives the hero editing dialog through its widgets, found by object name, and checks what its
 * getters read back. The checks cover the identities offered given the pool's locks, the player,
 * the army, primary skills with their paired schools and the spells those schools gate, secondary
 * skills, the biography in each map language, and the right-click details popups. The Hero_dialog
 * fixture sets two map languages and copies sample game text files into the localization folder
 * before any test runs. Each test builds a hero, locks its identity where needed, opens a dialog
 * with open(), then changes widgets and reads the dialog's getters.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>

#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Game.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Language ids given to the specifications and to every dialog as the map's languages. random_hero
// is the identity the dialog lists last, after the fixed identities 0 to 11.
int const english = 37;
int const russian = 38;
int const random_hero = 250;
using Factory = World_object_view_factory_base;

class Hero_dialog : public testing::Test, protected Editor_fixture, protected Dialog_fixture {
protected:
    // Only the Russian and German game text files are copied. The Russian default biography
    // therefore comes from game_ru.ts. This is done in the constructor so every dialog a test
    // opens finds the files.
    Hero_dialog()
    {
        specifications.set_ls({english, russian});
        // The game's own texts of the sample data, for the default biographies.
        fs::path const localization(config->localization_folder());
        // copy_file needs the folder to exist. create_directories leaves an existing folder as it
        // is.
        fs::create_directories(localization);
        for (char const* file : {"game_ru.ts", "game_de.ts"})
            fs::copy_file(fs::path(KORVANE_SAMPLE_ROOT) / "editor" / "Localization" / file, localization / file);
    }

    // A hero as placed on the map: its identity locked in the pool.
    boost::shared_ptr<Object_hero> place_hero(int identity, Player player = Blue)
    {
        auto hero = make_hero(Human, identity, player);
        // Locking marks the identity as taken. The dialog still lists the hero's own locked
        // identity, as the own_locked_in_place case checks.
        pool.lock(Human, identity);
        return hero;
    }

    // Builds a dialog with no parent over the fixture's shared details popup, game, sample
    // factory, config, flags and player actions. language picks the biography language shown, and
    // the last argument lists the map languages. The caller owns the dialog, and destroying it
    // also removes any popup it opened.
    std::unique_ptr<Form_edit_object_hero> open(Object_hero const& hero, int language = english)
    {
        return std::make_unique<Form_edit_object_hero>(nullptr, &details, &game, &sample_object_factory(), hero,
                                                       config.get(), &flags, language, players.get(),
                                                       std::vector<int>{english, russian});
    }

    // Reads the identity stored as item data of each entry of the name combo, in display order, so
    // a test can compare the whole list at once.
    static std::vector<int> identities(QDialog const& dialog)
    {
        std::vector<int> ids;
        auto* combo = child<QComboBox>(dialog, "combobox_name");
        for (int i = 0; i < combo->count(); ++i)
            ids.push_back(combo->itemData(i).toInt());
        return ids;
    }

    // Selects by item data, not by position. An identity that is not listed gives findData -1,
    // which clears the selection.
    static void choose_identity(QDialog const& dialog, int identity)
    {
        auto* combo = child<QComboBox>(dialog, "combobox_name");
        combo->setCurrentIndex(combo->findData(identity));
    }

    // Primary rows are numbered from 1, and row r shows primary skill index r - 1. For example,
    // skill index 2 is row 3.
    static QCheckBox* primary_box(QDialog const& dialog, int row)
    {
        return child<QCheckBox>(dialog, QString("checkbox_primary_skill_enabled_%1").arg(row).toLatin1());
    }
    static QSpinBox* primary_value(QDialog const& dialog, int row)
    {
        return child<QSpinBox>(dialog, QString("spin_primary_skill_value_%1").arg(row).toLatin1());
    }
    static QCheckBox* secondary_box(QDialog const& dialog, int row)
    {
        return child<QCheckBox>(dialog, QString("checkbox_secondary_skill_enabled_%1").arg(row).toLatin1());
    }
    static QComboBox* level(QDialog const& dialog, int row)
    {
        return child<QComboBox>(dialog, QString("combobox_secondary_skill_level_%1").arg(row).toLatin1());
    }
    // Each spell is a cell in column 0 of the spell table, at the row of its index. The table has
    // 54 rows.
    static QTableWidgetItem* spell(QDialog const& dialog, int row)
    {
        return child<QTableWidget>(dialog, "table_spells")->item(row, 0);
    }

    // Asks the sample factory for the catalogue entry of a human hero identity. Tests compare it
    // against the portrait, secondary skills and default biography the dialog shows.
    static Factory::Hero_info info_of(int identity)
    {
        Factory::Hero_info info;
        sample_object_factory().get_hero_info(Human, identity, &info);
        return info;
    }

    // game is built over the fixture's map, specifications and pool, so the locks a test makes in
    // pool are what the dialog sees.
    std::unique_ptr<QActionGroup> players = make_player_group();
    Game game{&map, &specifications, &pool};
    // Keeps the details popup of the dialogs.
    Object_details_popup details;
    // Null while no details popup is open. The popup tests use this to check that a release, or
    // closing the dialog, removes the popup.
    Form_object_details* popup() const { return details.popup(); }
};

// ---------------------------------------------------------------- identity list

struct Identity_case {
    // label names the case in test names and failure output. taken_by_others are locked before the
    // hero is made, and own_identity_locked also locks the hero's own identity. listed is the
    // exact expected combo content, in order.
    char const* label;
    int identity;
    std::vector<int> taken_by_others;
    bool own_identity_locked;
    std::vector<int> listed;
};

// Lets gtest print a case by its label instead of dumping its bytes.
void PrintTo(Identity_case const& c, std::ostream* os) { *os << c.label; }

class Hero_identity_list : public Hero_dialog, public testing::WithParamInterface<Identity_case> {};

// Every lock is in place before open(), so the list reflects them from the start. identity() must
// still report the hero's own identity.
TEST_P(Hero_identity_list, holds_the_free_identities_and_the_own_each_once_then_random)
{
    Identity_case const& c = GetParam();
    for (int id : c.taken_by_others)
        pool.lock(Human, id);
    auto hero = make_hero(Human, c.identity, Blue);
    if (c.own_identity_locked)
        pool.lock(Human, c.identity);
    auto const dialog = open(*hero);
    EXPECT_EQ(identities(*dialog), c.listed);
    EXPECT_EQ(dialog->identity(), c.identity);
}

// Builds the expected list: 0 to 11 ascending without the left-out ones, then random_hero. For
// example, all_but({2, 7}) gives 0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 250.
std::vector<int> all_but(std::vector<int> const& left_out)
{
    std::vector<int> ids;
    for (int id = 0; id < 12; ++id)
        if (std::find(left_out.begin(), left_out.end(), id) == left_out.end())
            ids.push_back(id);
    ids.push_back(random_hero);
    return ids;
}

// In none_free every other identity is locked, so only the hero's own 4 and random remain.
// own_not_locked_listed_once shows that an unlocked own identity is listed once, not twice. The
// name generator uses label, so each label must be a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Table, Hero_identity_list,
    testing::Values(Identity_case{"random", random_hero, {}, false, all_but({})},
                    Identity_case{"random_some_taken", random_hero, {2, 7}, false, all_but({2, 7})},
                    Identity_case{"own_locked_in_place", 5, {2}, true, all_but({2})},
                    Identity_case{"own_not_locked_listed_once", 5, {}, false, all_but({})},
                    Identity_case{"none_free", 4, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}, true, {4, random_hero}}),
    [](auto const& info) { return std::string(info.param.label); });

// A random hero has no catalogue entry. It gets the random portrait, an empty read-only biography
// with customizing disabled, and every secondary row disabled. player() still gives the hero's own
// Blue.
TEST_F(Hero_dialog, a_random_hero_opens_locked_and_returns_no_biography)
{
    auto const hero = make_hero(Human, random_hero, Blue);
    auto const dialog = open(*hero);
    EXPECT_EQ(child<QComboBox>(*dialog, "combobox_name")->currentText(), "<Random>");
    EXPECT_EQ(child<QLabel>(*dialog, "label_portrait")->pixmap().toImage(),
              QPixmap(":/Images/Images/random_hero_portrait.png").toImage());
    auto* customize = child<QCheckBox>(*dialog, "checkbox_biography_customize");
    EXPECT_FALSE(customize->isEnabled());
    EXPECT_FALSE(customize->isChecked());
    EXPECT_TRUE(child<QTextEdit>(*dialog, "edit_biography")->toPlainText().isEmpty());
    EXPECT_TRUE(child<QTextEdit>(*dialog, "edit_biography")->isReadOnly());
    for (int row = 1; row <= 12; ++row) {
        EXPECT_FALSE(secondary_box(*dialog, row)->isEnabled()) << row;
        EXPECT_FALSE(level(*dialog, row)->isEnabled()) << row;
    }
    EXPECT_TRUE(dialog->biography().IsEmpty());
    EXPECT_EQ(dialog->player(), Blue);
}

TEST_F(Hero_dialog, a_hero_of_no_player_comes_back_red)
{
    auto const hero = place_hero(3, None);
    auto const dialog = open(*hero);
    // Four entries mean None is not offered as a choice, and player() falls back to Red.
    EXPECT_EQ(child<QComboBox>(*dialog, "combobox_player")->count(), 4);
    EXPECT_EQ(dialog->player(), Red);
}

// ---------------------------------------------------------------- creatures

TEST_F(Hero_dialog, customize_follows_the_counts_and_unchecking_it_clears_the_army)
{
    // The creature list in combo order. .second is the creature id stored in the hero, and index i
    // of a slot combo matches creatures[i].
    auto const creatures = fill_creature_combo(sample_object_factory(), false);
    auto const empty = place_hero(1);
    auto const plain = open(*empty);
    EXPECT_FALSE(child<QCheckBox>(*plain, "checkbox_monsters_customize")->isChecked());
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(child<QComboBox>(*plain, QString("combobox_monster_%1_name").arg(slot).toLatin1())->isEnabled());
    // With no creatures, customize starts unchecked and the six slot combos disabled. An empty
    // slot reads back as id -1 with count 0.
    EXPECT_EQ(plain->creatures(), (std::vector<std::pair<int, int>>(6, {-1, 0})));

    auto const armed = place_hero(2);
    // set_creature takes 0-based slots, while the combos are named 1 to 6. Slot 0 is therefore
    // combobox_monster_1_name.
    armed->set_creature(0, creatures[3].second, 12);
    armed->set_creature(4, creatures[9].second, 5);
    auto const dialog = open(*armed);
    auto* customize = child<QCheckBox>(*dialog, "checkbox_monsters_customize");
    // Any creature in the hero opens the dialog with customize checked.
    EXPECT_TRUE(customize->isChecked());
    EXPECT_EQ(dialog->creatures()[0], std::make_pair(creatures[3].second, 12));
    EXPECT_EQ(dialog->creatures()[4], std::make_pair(creatures[9].second, 5));
    auto* second = child<QComboBox>(*dialog, "combobox_monster_2_name");
    EXPECT_TRUE(second->isEnabled());
    second->setCurrentIndex(7);
    // Picking a creature for an empty slot gives it a count of 1.
    EXPECT_EQ(dialog->creatures()[1], std::make_pair(creatures[7].second, 1));
    // Unchecking customize empties all six slots at once and disables their combos again.
    customize->setChecked(false);
    EXPECT_EQ(dialog->creatures(), (std::vector<std::pair<int, int>>(6, {-1, 0})));
    EXPECT_FALSE(second->isEnabled());
}

// ---------------------------------------------------------------- primary skills and spells

TEST_F(Hero_dialog, switched_off_schools_and_negative_attack_open_as_zero_and_return_as_stored_rules_allow)
{
    auto const hero = place_hero(1);
    // Index 0 is stored at -5 and reads back as 0. Indexes 2 to 7 are set to -1, which switches
    // their schools off. Index 3 holds 4 and stays on.
    hero->set_primary_skill(Primary_skill(0), -5);
    hero->set_primary_skill(Primary_skill(1), 7);
    hero->set_primary_skill(Primary_skill(2), -1);
    hero->set_primary_skill(Primary_skill(3), 4);
    hero->set_primary_skill(Primary_skill(4), -1);
    hero->set_primary_skill(Primary_skill(5), -1);
    hero->set_primary_skill(Primary_skill(6), -1);
    hero->set_primary_skill(Primary_skill(7), -1);
    auto const dialog = open(*hero);
    EXPECT_FALSE(primary_box(*dialog, 3)->isChecked());
    // Row 3 shows index 2, switched off. It opens unchecked at value 0, and it is locked because
    // its partner row 4, index 3, is on.
    EXPECT_FALSE(primary_box(*dialog, 3)->isEnabled()) << "its partner is on";
    EXPECT_EQ(primary_value(*dialog, 3)->value(), 0);
    EXPECT_FALSE(primary_value(*dialog, 3)->isEnabled());
    // Switched-off skills keep -1 in the result, and only the negative first value is raised to 0.
    EXPECT_EQ(dialog->primary_skills(), (std::vector<int>{0, 7, -1, 4, -1, -1, -1, -1}));
}

struct Pair_case {
    // A primary row and the row it excludes. Rows pair as 3-4, 5-6 and 7-8.
    int row;
    int partner;
};

void PrintTo(Pair_case const& c, std::ostream* os) { *os << "row " << c.row << " with " << c.partner; }

class Hero_skill_pairs : public Hero_dialog, public testing::WithParamInterface<Pair_case> {};

TEST_P(Hero_skill_pairs, one_skill_of_a_pair_locks_the_other_and_switching_off_costs_the_spells)
{
    auto const hero = place_hero(1);
    // Switches off skill indexes 2 to 7, rows 3 to 8, so no row starts locked by its partner.
    for (int skill = 2; skill < 8; ++skill)
        hero->set_primary_skill(Primary_skill(skill), -1);
    int const row = GetParam().row;
    int const partner = GetParam().partner;
    // Each school row owns nine consecutive spells. Row 3 has spells 0 to 8, row 4 has 9 to 17,
    // and so on up to row 8 with 45 to 53.
    int const first_spell = (row - 3) * 9;
    std::vector<Spell> known;
    for (int s = 0; s < spell_count; ++s)
        known.push_back(Spell(s));
    hero->set_spells(known);
    auto const dialog = open(*hero);
    // The hero knows every spell, yet spells of switched-off schools are left out of spells() and
    // their cells are disabled.
    EXPECT_TRUE(dialog->spells().empty()) << "spells of switched-off schools are dropped";
    EXPECT_FALSE(spell(*dialog, first_spell)->flags() & Qt::ItemIsEnabled);

    // Checking a row locks its partner, enables its value at 0, and enables its nine spells, all
    // unchecked.
    primary_box(*dialog, row)->setChecked(true);
    EXPECT_FALSE(primary_box(*dialog, partner)->isEnabled());
    EXPECT_TRUE(primary_value(*dialog, row)->isEnabled());
    EXPECT_EQ(primary_value(*dialog, row)->value(), 0);
    for (int s = first_spell; s < first_spell + 9; ++s) {
        EXPECT_TRUE(spell(*dialog, s)->flags() & Qt::ItemIsEnabled) << s;
        EXPECT_EQ(spell(*dialog, s)->checkState(), Qt::Unchecked) << s;
    }
    spell(*dialog, first_spell + 8)->setCheckState(Qt::Checked);
    spell(*dialog, first_spell + 2)->setCheckState(Qt::Checked);
    // spells() lists checked spells in ascending order, whatever order they were checked in.
    EXPECT_EQ(dialog->spells(), (std::vector<Spell>{Spell(first_spell + 2), Spell(first_spell + 8)}));
    primary_value(*dialog, row)->setValue(9);

    // Switching off resets the value from 9 to 0, drops and disables the school's spells, and
    // frees the partner. Switching back on does not restore the spells that were checked.
    primary_box(*dialog, row)->setChecked(false);
    EXPECT_TRUE(primary_box(*dialog, partner)->isEnabled());
    EXPECT_EQ(primary_value(*dialog, row)->value(), 0);
    EXPECT_TRUE(dialog->spells().empty());
    EXPECT_FALSE(spell(*dialog, first_spell)->flags() & Qt::ItemIsEnabled);
    primary_box(*dialog, row)->setChecked(true);
    EXPECT_TRUE(dialog->spells().empty()) << "switched on again, the school's spells stay unchecked";
}

INSTANTIATE_TEST_SUITE_P(Pairs, Hero_skill_pairs,
                         testing::Values(Pair_case{3, 4}, Pair_case{4, 3}, Pair_case{5, 6}, Pair_case{6, 5},
                                         Pair_case{7, 8}, Pair_case{8, 7}));

TEST_F(Hero_dialog, spells_come_back_in_ascending_order)
{
    auto const hero = place_hero(1);
    for (int skill = 2; skill < 8; ++skill)
        hero->set_primary_skill(Primary_skill(skill), skill % 2 == 0 ? 1 : -1);
    hero->set_spells({Spell(40), Spell(3), Spell(21)});
    auto const dialog = open(*hero);
    EXPECT_EQ(dialog->spells(), (std::vector<Spell>{Spell(3), Spell(21), Spell(40)}));
    EXPECT_EQ(child<QTableWidget>(*dialog, "table_spells")->rowCount(), 54);
}

// ---------------------------------------------------------------- secondary skills

TEST_F(Hero_dialog, eight_secondary_skills_lock_the_other_four_rows)
{
    auto const hero = place_hero(1);
    Object_hero::Secondary_skills skills;
    // Row r holds Secondary_skill(r - 1), with levels cycling 0, 1, 2 over rows 1 to 7.
    for (int s = 0; s < 7; ++s)
        skills.emplace_back(Secondary_skill(s), Secondary_skill_level(s % 3));
    hero->set_secondary_skills(skills);
    auto const dialog = open(*hero);
    EXPECT_EQ(dialog->secondary_skills(), skills);
    // The first free row, 9, can be checked, but its level stays disabled until it is.
    EXPECT_TRUE(secondary_box(*dialog, 9)->isEnabled());
    EXPECT_FALSE(level(*dialog, 9)->isEnabled());
    // Checking row 8 makes eight skills, which disables rows 9 to 12.
    secondary_box(*dialog, 8)->setChecked(true);
    for (int row = 9; row <= 12; ++row)
        EXPECT_FALSE(secondary_box(*dialog, row)->isEnabled()) << row;
    EXPECT_TRUE(level(*dialog, 8)->isEnabled());
    level(*dialog, 8)->setCurrentIndex(2);
    // Unchecking row 1 brings the count back to seven, frees rows 9 to 12, and resets row 1's
    // level to index 0.
    secondary_box(*dialog, 1)->setChecked(false);
    for (int row = 9; row <= 12; ++row)
        EXPECT_TRUE(secondary_box(*dialog, row)->isEnabled()) << row;
    EXPECT_EQ(level(*dialog, 1)->currentIndex(), 0);
    auto const result = dialog->secondary_skills();
    ASSERT_EQ(result.size(), 7u);
    // The result keeps row order without the unchecked row. Row 8's Secondary_skill(7), at level
    // index 2, comes last.
    EXPECT_EQ(result.back(), std::make_pair(Secondary_skill(7), Secondary_skill_level(2)));
}

// ---------------------------------------------------------------- identity change

TEST_F(Hero_dialog, another_identity_brings_its_portrait_skills_and_biography_and_keeps_the_rest)
{
    auto const creatures = fill_creature_combo(sample_object_factory(), false);
    auto const hero = place_hero(1);
    hero->set_creature(0, creatures[2].second, 30);
    hero->set_primary_skill(Primary_skill(0), 6);
    MLString own;
    own.SetString(english, "Written by the designer.");
    hero->set_biography(own);
    auto const dialog = open(*hero);
    // A stored biography that differs from the default opens with customize checked.
    EXPECT_TRUE(child<QCheckBox>(*dialog, "checkbox_biography_customize")->isChecked());
    auto const before_army = dialog->creatures();
    auto const before_primary = dialog->primary_skills();

    // Choosing identity 6 takes that identity's portrait and secondary skills from the catalogue.
    // It also drops the custom biography for the default, which biography() returns empty. The
    // army and primary skills stay as they were.
    choose_identity(*dialog, 6);
    Factory::Hero_info const info = info_of(6);
    EXPECT_EQ(child<QLabel>(*dialog, "label_portrait")->pixmap().toImage(), info.pixmap.toImage());
    EXPECT_EQ(dialog->secondary_skills(), info.secondary_skills);
    EXPECT_FALSE(child<QCheckBox>(*dialog, "checkbox_biography_customize")->isChecked());
    EXPECT_EQ(child<QTextEdit>(*dialog, "edit_biography")->toPlainText(), QString::fromStdString(info.biography));
    EXPECT_TRUE(dialog->biography().IsEmpty()) << "the default biography is stored empty";
    EXPECT_EQ(dialog->creatures(), before_army);
    EXPECT_EQ(dialog->primary_skills(), before_primary);
    EXPECT_EQ(dialog->identity(), 6);
}

TEST_F(Hero_dialog, switching_to_random_returns_an_empty_biography)
{
    auto const hero = place_hero(1);
    MLString own;
    own.SetString(english, "English text.");
    own.SetString(russian, "Русский текст.");
    hero->set_biography(own);
    auto const dialog = open(*hero);
    EXPECT_EQ(dialog->biography(), own);
    // Switching to random empties the biography and the secondary skills and disables customizing,
    // even though text was stored in both languages.
    choose_identity(*dialog, random_hero);
    EXPECT_TRUE(dialog->biography().IsEmpty());
    EXPECT_TRUE(dialog->secondary_skills().empty());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "checkbox_biography_customize")->isEnabled());
}

// ---------------------------------------------------------------- biography

// The current language's default is the interface translation of the catalogue's
// text (none installed here); every other map language comes from the game texts.
TEST_F(Hero_dialog, the_default_biography_comes_in_every_map_language_from_the_game_texts)
{
    auto const hero = place_hero(0);
    auto const dialog = open(*hero);
    QString const source = QString::fromStdString(info_of(0).biography);
    EXPECT_EQ(child<QTextEdit>(*dialog, "edit_biography")->toPlainText(), source);
    EXPECT_TRUE(child<QTextEdit>(*dialog, "edit_biography")->isReadOnly());
    EXPECT_TRUE(dialog->biography().IsEmpty());

    // Customizing and typing changes only the current English entry. The Russian entry is then
    // filled from the default in game_ru.ts.
    child<QCheckBox>(*dialog, "checkbox_biography_customize")->setChecked(true);
    child<QTextEdit>(*dialog, "edit_biography")->setPlainText("Mine.");
    QString const russian_default = dialog->biography().GetString(russian);
    EXPECT_TRUE(russian_default.startsWith(QStringLiteral("Биография героя"))) << russian_default.toStdString();

    // A stored biography equal to the defaults in both languages counts as not customized, so it
    // opens unchecked and comes back empty.
    MLString stored;
    stored.SetString(english, source);
    stored.SetString(russian, russian_default);
    auto const equal = place_hero(0);
    equal->set_biography(stored);
    auto const again = open(*equal);
    EXPECT_FALSE(child<QCheckBox>(*again, "checkbox_biography_customize")->isChecked());
    EXPECT_TRUE(again->biography().IsEmpty()) << "a biography equal to the default is stored empty";
}

TEST_F(Hero_dialog, a_malformed_game_text_file_is_reported_once_and_the_dialog_opens_with_the_rest)
{
    // The broken file sits alongside the good ones. The reporter is swapped to collect messages
    // and restored before any assertion can stop the test.
    fs::copy_file(data_file("localization/ts_malformed/game_ru.ts"),
                  fs::path(config->localization_folder()) / "broken_ru.ts");
    QStringList messages;
    Message_reporter const previous = set_message_reporter([&](QWidget*, QString const& text) { messages << text; });
    auto const hero = place_hero(0);
    auto const dialog = open(*hero);
    // Nothing is reported before show(). Showing, changing identity twice, then hiding and showing
    // again still gives exactly one message, and it names the file.
    EXPECT_TRUE(messages.isEmpty()) << "told over the dialog once it shows";
    dialog->show();
    choose_identity(*dialog, 1);
    choose_identity(*dialog, 0);
    dialog->hide();
    dialog->show();
    set_message_reporter(previous);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("broken_ru.ts")) << messages[0].toStdString();
    // The Russian default still comes from the good game_ru.ts.
    child<QCheckBox>(*dialog, "checkbox_biography_customize")->setChecked(true);
    child<QTextEdit>(*dialog, "edit_biography")->setPlainText("Mine.");
    EXPECT_TRUE(dialog->biography().GetString(russian).startsWith(QStringLiteral("Биография героя")))
        << "the sound file's texts";
}

TEST_F(Hero_dialog, typing_changes_only_the_current_language_and_keeps_markup_and_no_break_spaces)
{
    auto const hero = place_hero(0);
    MLString own;
    own.SetString(english, "Old English.");
    own.SetString(russian, QStringLiteral("Старый текст."));
    hero->set_biography(own);
    auto const dialog = open(*hero);
    auto* customize = child<QCheckBox>(*dialog, "checkbox_biography_customize");
    auto* field = child<QTextEdit>(*dialog, "edit_biography");
    EXPECT_TRUE(customize->isChecked());
    EXPECT_FALSE(field->isReadOnly());
    // Markup, a no-break space, a newline and an ampersand, all of which must come back exactly as
    // typed.
    QString const typed = QStringLiteral("<b>Brave</b>\u00a0knight\nof & Ashford");
    field->setPlainText(typed);
    // Unchecking customize after typing keeps the typed English text and only makes the field
    // read-only. The stored Russian text is untouched.
    customize->setChecked(false);
    EXPECT_TRUE(field->isReadOnly());
    MLString const result = dialog->biography();
    EXPECT_EQ(result.GetString(english), typed);
    EXPECT_EQ(result.GetString(russian), QStringLiteral("Старый текст."));
}

TEST_F(Hero_dialog, an_untouched_stored_biography_comes_back_exactly)
{
    auto const hero = place_hero(2);
    MLString own;
    // Carriage return, line separator and no-break space, kept exactly when the dialog is opened
    // and read back without edits.
    own.SetString(english, QStringLiteral("Line\r\nwith <i>tags</i>\u2028and\u00a0spaces"));
    own.SetString(russian, QStringLiteral("Своя"));
    hero->set_biography(own);
    auto const dialog = open(*hero);
    EXPECT_EQ(dialog->biography(), own);
}

// ---------------------------------------------------------------- details popups

void mouse(QWidget* target, QPoint const& local, Qt::MouseButton button, QEvent::Type type)
{
    // The buttons state holds the button only on a press, so on a release no button is left down.
    // sendEvent delivers at once, so popup() can be checked right after.
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST_F(Hero_dialog, a_right_press_on_a_spell_or_skill_opens_its_details_and_the_release_closes_them)
{
    auto const hero = place_hero(1);
    auto const dialog = open(*hero);
    // The dialog is sized, shown and switched to tab 3 before visualItemRect is taken, so that the
    // point falls on the first spell cell.
    dialog->resize(600, 700);
    dialog->show();
    auto* table = child<QTableWidget>(*dialog, "table_spells");
    child<QTabWidget>(*dialog, "tab")->setCurrentIndex(3);
    QPoint const on_spell = table->visualItemRect(spell(*dialog, 0)).center();
    struct Target {
        QWidget* widget;
        QPoint point;
        char const* title;
    };
    Target const targets[] = {
        {table->viewport(), on_spell, "Spell Details"},
        {child<QLabel>(*dialog, "label_primary_skill_name_1"), QPoint(2, 2), "Primary Skill Details"},
        {child<QLabel>(*dialog, "label_primary_skill_pixmap_5"), QPoint(2, 2), "Primary Skill Details"},
        {child<QLabel>(*dialog, "label_secondary_skill_name_12"), QPoint(2, 2), "Secondary Skill Details"},
        {child<QLabel>(*dialog, "label_secondary_skill_pixmap_3"), QPoint(2, 2), "Secondary Skill Details"},
    };
    // For each target, a left click opens nothing, a right press opens the popup titled for that
    // target, and the right release closes it. Targets include both name and picture labels.
    for (Target const& target : targets) {
        mouse(target.widget, target.point, Qt::LeftButton, QEvent::MouseButtonPress);
        mouse(target.widget, target.point, Qt::LeftButton, QEvent::MouseButtonRelease);
        EXPECT_FALSE(popup()) << target.title;
        mouse(target.widget, target.point, Qt::RightButton, QEvent::MouseButtonPress);
        ASSERT_TRUE(popup()) << target.title;
        EXPECT_EQ(popup()->windowTitle(), target.title);
        EXPECT_TRUE(popup()->isVisible());
        mouse(target.widget, target.point, Qt::RightButton, QEvent::MouseButtonRelease);
        EXPECT_FALSE(popup()) << target.title;
    }
}

TEST_F(Hero_dialog, closing_the_dialog_with_a_popup_open_is_clean)
{
    auto const hero = place_hero(1);
    auto dialog = open(*hero);
    QLabel* name = child<QLabel>(*dialog, "label_primary_skill_name_2");
    mouse(name, QPoint(2, 2), Qt::RightButton, QEvent::MouseButtonPress);
    ASSERT_TRUE(popup());
    // Destroying the dialog while its popup is open removes the popup from the shared holder.
    dialog.reset();
    EXPECT_FALSE(popup());
    auto const next = open(*hero);
    // A right release with no press on a new dialog must not open a popup.
    mouse(child<QLabel>(*next, "label_primary_skill_name_2"), QPoint(2, 2), Qt::RightButton,
          QEvent::MouseButtonRelease);
    EXPECT_FALSE(popup());
}

}
