/*
 * Tests the add-language dialog through its widgets, found by object name. It checks the table's
 * order and contents, the literal case-insensitive filter and the greyed rows for languages
 * already on the map. It also checks how OK, a double click, Return and Cancel set the result, and
 * how the header sorts. The fixture's settings add a language with id 0 and a name full of pattern
 * characters.
 */
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>

#include <editor/tests/support/Dialog_fixture.h>

#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace Editor_test;

// The test data's fourteen languages and one more whose id is 0 and whose name
// holds characters that mean something in a pattern.
std::string settings_with_language_zero()
{
    std::string text = file_text(data_file("config/Config.xml"));
    // replace_first inserts the extra entry only once, right after the list's opening tag.
    boost::algorithm::replace_first(
        text, "<LanguageList>",
        "<LanguageList>\n  <Language Id=\"0\" Name=\"Zero (test.*)\" IsoCode=\"zz\" CountryCode=\"\" GoogleCode=\"zz\"/>");
    return text;
}

class Add_language : public ::testing::Test
{
protected:
    // map_languages are the ids already on the map; their rows are shown but cannot be chosen. A
    // widget name that does not match leaves its pointer null.
    void open(std::vector<int> const& map_languages)
    {
        dialog = std::make_unique<Form_add_language>(nullptr, fixture.config.get(), &fixture.flags, map_languages);
        table = dialog->findChild<QTableView*>("table_languages");
        substring = dialog->findChild<QLineEdit*>("edit_substring");
        ok = dialog->findChild<QPushButton*>("button_ok");
        dialog->show();
    }

    QStringList shown_names() const
    {
        QStringList names;
        // Reads column 0 of the table's model in view order, so sorting and filtering show in the
        // result.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            names << table->model()->index(row, 0).data().toString();
        return names;
    }

    // Gives -1 when the name is not shown.
    int row_of(QString const& name) const { return static_cast<int>(shown_names().indexOf(name)); }

    QPoint centre_of_row(int row) const { return table->visualRect(table->model()->index(row, 0)).center(); }

    void click_row(int row) { QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre_of_row(row)); }

    // What a window system delivers for a double click: the second press comes as
    // the double click.
    void double_click_row(int row)
    {
        QPointF const position(centre_of_row(row));
        QPointF const global(table->viewport()->mapToGlobal(position.toPoint()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // The button state holds the left button only for the press and the double click,
            // since a release event must not carry the button it releases.
            bool const down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, position, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &event);
        }
    }

    // Declared before dialog, so it is built before the dialog and destroyed after it; the dialog
    // uses the fixture's config and flags.
    Dialog_fixture fixture{settings_with_language_zero()};
    std::unique_ptr<Form_add_language> dialog;
    QTableView* table = nullptr;
    QLineEdit* substring = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(Add_language, lists_every_language_sorted_by_name_with_its_flag_id_and_sort_key)
{
    open({37});
    EXPECT_EQ(QStringLiteral("Add Language"), dialog->windowTitle());
    // Čeština comes after Zero, with the Cyrillic and then the CJK names last, as ordering by code
    // points would place them.
    QStringList const expected = {"Deutsch", "English", "Español", "Esperanto", "Français", "Italiano",
                                  "Nederlands", "Polski", "Svenska", "Zero (test.*)", "Čeština", "Русский",
                                  "Українська", "中文", "日本語"};
    EXPECT_EQ(expected, shown_names());
    EXPECT_EQ(QStringLiteral("Language"), table->model()->headerData(0, Qt::Horizontal).toString());
    QModelIndex const german = table->model()->index(row_of("Deutsch"), 0);
    // The id sits at UserRole + 2 and the sort key at UserRole + 1; 39 is Deutsch's id in the test
    // data.
    EXPECT_EQ(39, german.data(Qt::UserRole + 2).toInt());
    EXPECT_EQ(QStringLiteral("Deutsch"), german.data(Qt::UserRole + 1).toString());
    EXPECT_EQ(flag_image(fixture.flags, "DE"),
              german.data(Qt::DecorationRole).value<QIcon>().pixmap(32, 32).toImage());
    QModelIndex const esperanto = table->model()->index(row_of("Esperanto"), 0);
    EXPECT_EQ(flag_image(fixture.flags, "MIX"),
              esperanto.data(Qt::DecorationRole).value<QIcon>().pixmap(32, 32).toImage());
    // Nothing is selected on opening, so OK is off and language() is 0.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(0, dialog->language());
}

TEST_F(Add_language, the_filter_is_literal_text_in_any_letter_case)
{
    open({37, 38});
    struct Case {
        QString typed;
        QStringList shown;
    };
    // Each typed text lists the names expected, order aside. "(" and ".*" match only the zero
    // language because they are read as plain text. Read as a pattern, "[" would be invalid and
    // "e.g" would match English case-insensitively; as text neither matches any name.
    std::vector<Case> const cases = {
        {"aN", {"Français", "Italiano", "Nederlands", "Esperanto"}},
        {"DEUTSCH", {"Deutsch"}},
        {"čE", {"Čeština"}},
        {"рУс", {"Русский"}},
        {"(", {"Zero (test.*)"}},
        {".*", {"Zero (test.*)"}},
        {"[", {}},
        {"e.g", {}},
        {"xyz", {}},
        {"", {}},
    };
    for (Case const& c : cases) {
        substring->setText(c.typed);
        QStringList shown = shown_names();
        // An empty filter shows all 15 rows; their order is not checked here.
        if (c.typed.isEmpty()) {
            EXPECT_EQ(15, shown.size());
            continue;
        }
        QStringList expected = c.shown;
        // Both lists are sorted so that the check ignores the table's order.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, shown) << c.typed.toStdString();
    }
}

TEST_F(Add_language, languages_on_the_map_are_shown_greyed_and_cannot_be_chosen)
{
    open({37, 38});
    // English is among the map's languages, so its only row must be greyed.
    substring->setText("ENG");
    ASSERT_EQ(QStringList{"English"}, shown_names());
    // Rows without ItemIsEnabled take no selection, so neither the click nor the double click
    // below chooses or accepts.
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 0)).testFlag(Qt::ItemIsEnabled));
    click_row(0);
    EXPECT_EQ(0, dialog->language());
    EXPECT_FALSE(ok->isEnabled());
    double_click_row(0);
    // result() keeps Rejected, its value before any accept, and the dialog stays open.
    EXPECT_EQ(QDialog::Rejected, dialog->result());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Add_language, choosing_an_enabled_language_enables_ok_and_ok_accepts_it)
{
    open({37});
    click_row(row_of("Polski"));
    // 43 is Polski's id in the test data, and choosing an enabled row turns OK on.
    EXPECT_EQ(43, dialog->language());
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ(43, dialog->language());
}

TEST_F(Add_language, a_double_click_on_an_enabled_language_accepts_it_at_once)
{
    open({37});
    // A double click on an enabled row accepts without OK; 47 is Svenska's id.
    double_click_row(row_of("Svenska"));
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ(47, dialog->language());
}

TEST_F(Add_language, cancel_rejects)
{
    open({37});
    click_row(row_of("Polski"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("button_cancel"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Rejected, dialog->result());
}

// Id 0 means "nothing selected" as well, so OK cannot take it; activating the row
// still accepts, and the caller receives 0.
TEST_F(Add_language, a_language_with_id_0_leaves_ok_disabled_but_activating_it_accepts_with_0)
{
    open({37});
    int const zero = row_of("Zero (test.*)");
    click_row(zero);
    EXPECT_EQ(0, dialog->language());
    EXPECT_FALSE(ok->isEnabled());
    table->setFocus();
    // Return on the focused table activates the current row, which accepts even when the id is 0.
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ(0, dialog->language());
}

TEST_F(Add_language, a_filter_that_hides_the_selection_disables_ok)
{
    open({37});
    click_row(row_of("Polski"));
    // Hiding the selected row clears the choice, so language() falls back to 0 and OK turns off.
    substring->setText("xyz");
    EXPECT_EQ(0, dialog->language());
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(Add_language, clicking_the_header_sorts_descending_and_again_ascending)
{
    open({37});
    QHeaderView* header = table->horizontalHeader();
    // A point 10 pixels into the first section, halfway down the header.
    QPoint const section(header->sectionViewportPosition(0) + 10, header->height() / 2);
    // The table starts sorted ascending by this column, so the first click reverses it and the
    // second restores it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    EXPECT_EQ(QStringLiteral("日本語"), shown_names().first());
    EXPECT_EQ(QStringLiteral("Deutsch"), shown_names().last());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    EXPECT_EQ(QStringLiteral("Deutsch"), shown_names().first());
}

}
