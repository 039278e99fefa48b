/*
 * Drives the editor's dialogs through their widgets, found by object name, and checks what they
 * show and return: the obstacle placement options, the new map size choice, the about box, and the
 * message box that report_message opens. The obstacle tests build their dialog through
 * Options_dialog over three named groups. They change check states and radio buttons, then read
 * the outcome back from options(). The Interface_layout suite repeats the layout checks once per
 * interface language, installing that language's compiled catalogue for the life of each test. It
 * measures the width a dialog runs at through a temporary dialog runner, which is put back
 * afterwards.
 */
#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_about/Form_about.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_new_map/Form_new_map.h>
#include <editor/Src/View/Standard/Form/Form_obstacles_placement_options/Form_obstacles_placement_options.h>

#include <editor/tests/support/Dialog_fixture.h>

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLineEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QLayout>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

using Obstacles = Korvane::World_object_view_factory_base::Obstacles;

namespace {

// Builds obstacles with the groups Trees, Rocks and Bushes in that order, which is not sorted, so
// the tests can see the dialog reorder them.
Obstacles three_groups()
{
    Obstacles obstacles;
    for (char const* name : {"Trees", "Rocks", "Bushes"}) {
        Korvane::World_object_view_factory_base::Obstacle_group group;
        group.name = name;
        obstacles.groups.push_back(group);
    }
    return obstacles;
}

// Owns an obstacle placement dialog over three_groups() and keeps pointers to its table and
// buttons, looked up by object name, so renaming a widget in the form must be matched here.
struct Options_dialog {
    explicit Options_dialog(Obstacles_placement_options const& options)
        : dialog(nullptr, three_groups(), options)
    {
        table = dialog.findChild<QTableWidget*>("table_groups");
        ok = dialog.findChild<QPushButton*>("button_ok");
        cancel = dialog.findChild<QPushButton*>("button_cancel");
        dialog.show();
    }
    // Reads the first column's text of each row, top to bottom, which is the order the dialog put
    // the groups in.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, 0)->text();
        return texts;
    }

    Form_obstacles_placement_options dialog;
    QTableWidget* table;
    QPushButton* ok;
    QPushButton* cancel;
};

}

TEST(Obstacles_placement_options_dialog, lists_groups_sorted_with_their_checks_and_density)
{
    // The options name Rocks and Trees, and the table sorts all three groups: row 0 is Bushes
    // (unchecked), row 1 is Rocks (checked) and keeps its untranslated name under Qt::UserRole.
    Options_dialog d({{"Rocks", "Trees"}, Obstacles_placement_options::Half_dense});
    EXPECT_EQ(d.rows(), (QStringList{"Bushes", "Rocks", "Trees"}));
    EXPECT_EQ(d.table->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.table->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(d.table->item(1, 0)->data(Qt::UserRole).toString(), "Rocks");
    EXPECT_TRUE(d.dialog.findChild<QRadioButton*>("button_density_half_dense")->isChecked());
    EXPECT_TRUE(d.ok->isEnabled());

    // The result follows the table's order, not the order of the options given.
    d.table->item(0, 0)->setCheckState(Qt::Checked);
    d.dialog.findChild<QRadioButton*>("button_density_sparse")->click();
    // With Bushes checked in row 0, three groups are checked, and options() lists them in table
    // order with the density of the clicked button.
    Obstacles_placement_options const result = d.dialog.options();
    EXPECT_EQ(result.group_names, (std::vector<std::string>{"Bushes", "Rocks", "Trees"}));
    EXPECT_EQ(result.density, Obstacles_placement_options::Sparse);
}

TEST(Obstacles_placement_options_dialog, ok_is_disabled_as_soon_as_no_group_is_checked)
{
    // Only Rocks is checked, and it sits in row 1 after sorting; unchecking it leaves none, and
    // checking row 2 (Trees) brings OK back, so the button follows each change of check state.
    Options_dialog d({{"Rocks"}, 0});
    ASSERT_TRUE(d.ok->isEnabled());
    d.table->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(d.ok->isEnabled());
    d.table->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.ok->isEnabled());

    // An empty name list leaves every row unchecked, so OK starts disabled.
    Options_dialog none({{}, 0});
    EXPECT_FALSE(none.ok->isEnabled());
}

TEST(Obstacles_placement_options_dialog, buttons_accept_and_reject)
{
    Options_dialog d({{"Rocks"}, 0});
    d.cancel->click();
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
    // A fresh dialog is used for OK because a closed dialog keeps its earlier result.
    Options_dialog e({{"Rocks"}, 0});
    e.ok->click();
    EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
    // Accepting does not change the options: the one checked group comes back.
    EXPECT_EQ(e.dialog.options().group_names, std::vector<std::string>{"Rocks"});
}

namespace {

// Gives the obstacle groups names whose order differs from the untranslated one.
class Group_translator : public QTranslator
{
public:
    // Installed for exactly its own lifetime; Qt asks the most recently installed translator
    // first, so it answers before any other while a test runs.
    Group_translator() { QCoreApplication::installTranslator(this); }
    ~Group_translator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no loaded catalogue reports itself empty; this one answers from code, so
    // it says otherwise.
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const* = nullptr, int = -1) const override
    {
        // Only texts asked for in the Obstacle_group_name context are translated; an empty answer
        // lets Qt fall back to other translators or the source text.
        if (QByteArray(context) != "Obstacle_group_name")
            return {};
        QString const name = QString::fromUtf8(source);
        // The translated names sort as Arbres, Rochers, Zarzas, which is Trees, Rocks, Bushes,
        // unlike the untranslated Bushes, Rocks, Trees.
        return name == "Trees" ? "Arbres" : name == "Rocks" ? "Rochers" : name == "Bushes" ? "Zarzas" : QString();
    }
};

}

TEST(Obstacles_placement_options_dialog, groups_sort_by_translated_name_and_give_untranslated_names)
{
    Group_translator translator;
    Options_dialog d({{"Bushes", "Trees"}, 0});
    EXPECT_EQ(d.rows(), (QStringList{"Arbres", "Rochers", "Zarzas"}));
    // options() gives untranslated names in row order, so the checked Bushes and Trees come back
    // as Trees (row Arbres) then Bushes (row Zarzas).
    EXPECT_EQ(d.dialog.options().group_names, (std::vector<std::string>{"Trees", "Bushes"}));
}

TEST(New_map_dialog, offers_four_sides_with_48_checked)
{
    struct Case {
        char const* button;
        char const* text;
        int side;
    };
    // Object names are used as the form gives them; each case checks the button's label and that
    // clicking it makes its side the checked id of size_group().
    Case const cases[] = {{"button_36x36", "32x32", 32},
                          {"button_72x72", "48x48", 48},
                          {"button_108x108", "64x64", 64},
                          {"button_144x144", "96x96", 96}};
    Form_new_map dialog(nullptr);
    dialog.show();
    // 48 is checked when the dialog opens, and the layout fixes the dialog's size to its contents.
    EXPECT_EQ(dialog.size_group()->checkedId(), 48);
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    for (Case const& c : cases) {
        auto* button = dialog.findChild<QRadioButton*>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->text(), c.text);
        button->click();
        EXPECT_EQ(dialog.size_group()->checkedId(), c.side);
        EXPECT_EQ(dialog.size_group()->checkedButton(), button);
    }
}

TEST(New_map_dialog, ok_accepts_and_escape_rejects)
{
    Form_new_map accepted(nullptr);
    accepted.show();
    accepted.findChild<QPushButton*>("button_ok")->click();
    EXPECT_EQ(accepted.result(), QDialog::Accepted);
    EXPECT_EQ(accepted.size_group()->checkedId(), 48);

    Form_new_map larger(nullptr);
    larger.show();
    // A size clicked before OK stays readable from size_group() after the dialog is accepted.
    larger.findChild<QRadioButton*>("button_108x108")->click();
    larger.findChild<QPushButton*>("button_ok")->click();
    EXPECT_EQ(larger.size_group()->checkedId(), 64);

    Form_new_map escaped(nullptr);
    escaped.show();
    // Escape goes to QDialog's own key handling, which rejects the dialog.
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
}

TEST(About_box, shows_the_given_version_and_the_pictures)
{
    Form_about box(nullptr, "3.7");
    EXPECT_EQ(box.findChild<QLabel*>("label_editor_version")->text(), "3.7");
    // label_7 holds fixed text, independent of the version passed in.
    EXPECT_EQ(box.findChild<QLabel*>("label_7")->text(), "0.08");
    EXPECT_EQ(box.windowTitle(), "About Map Editor");
    EXPECT_FALSE(box.findChild<QLabel*>("label_5")->pixmap().isNull());
    EXPECT_FALSE(box.findChild<QLabel*>("label")->pixmap().isNull());
    auto* link = box.findChild<QLabel*>("label_9");
    // The link label opens its https link through the desktop services rather than only emitting
    // linkActivated.
    EXPECT_TRUE(link->openExternalLinks());
    EXPECT_TRUE(link->text().contains("href=\"https://"));
    box.show();
    box.findChild<QPushButton*>("button_ok")->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------- every interface language

namespace {

// The width the dialog shows at when it runs.
int width_when_run(QDialog& dialog)
{
    int width = 0;
    // Swaps in a runner that shows the dialog, records its width once shown and returns Rejected
    // at once, so no event loop blocks the test; the previous runner is restored before returning.
    Dialog_runner const previous = set_dialog_runner([&](QDialog& shown) {
        shown.show();
        width = shown.width();
        return int(QDialog::Rejected);
    });
    run_dialog(dialog);
    set_dialog_runner(previous);
    return width;
}

class Interface_layout : public testing::TestWithParam<char const*> {
protected:
    // English uses the source texts, so no catalogue is loaded; any other language loads
    // editor_<code>.qm from the sample tree and installs it before the test builds its dialog.
    Interface_layout()
    {
        if (std::string(GetParam()) == "en")
            return;
        EXPECT_TRUE(catalogue.load(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization/editor_%1.qm")
                                       .arg(QString::fromLatin1(GetParam()))));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Removing a translator that was never installed, as for English, does nothing.
    ~Interface_layout() override { QCoreApplication::removeTranslator(&catalogue); }

    QTranslator catalogue;
};

TEST_P(Interface_layout, the_obstacle_options_are_wide_enough_for_their_title)
{
    Form_obstacles_placement_options dialog(nullptr, three_groups(), Obstacles_placement_options());
    // The title is measured in the dialog's font made bold, plus title_bar_allowance; the
    // translated title is printed if the width falls short.
    QFont bold = dialog.font();
    bold.setBold(true);
    EXPECT_GE(width_when_run(dialog), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + title_bar_allowance)
        << dialog.windowTitle().toStdString();
}

// The title's width never takes the place of what the content needs.
TEST(Dialog_run, keeps_the_width_of_the_content_under_a_short_title)
{
    // The dialog is resized to 100 pixels, far below what its label of 80 'W's asks, and its title
    // is one letter; once run, it must still be at least as wide as the label's size hint.
    QDialog dialog;
    dialog.setWindowTitle("X");
    // Parented to the dialog, which deletes it.
    auto* wide = new QLabel(QString(80, QLatin1Char('W')), &dialog);
    (new QVBoxLayout(&dialog))->addWidget(wide);
    dialog.resize(100, 100);
    EXPECT_GE(width_when_run(dialog), wide->sizeHint().width());
}

TEST_P(Interface_layout, the_about_box_keeps_the_version_numbers_beside_their_labels)
{
    Form_about box(nullptr, "3.7");
    box.show();
    // Where a label's text ends: the label itself may stretch with its column.
    auto const text_end = [&](char const* name) {
        auto const* label = box.findChild<QLabel*>(name);
        return label->x() + label->fontMetrics().horizontalAdvance(label->text());
    };
    // Each version value may start no further right than the end of the wider label text, plus the
    // grid's horizontal spacing, plus 2 pixels of slack.
    int const labels_end = std::max(text_end("label_3"), text_end("label_6"));
    int const spacing = box.findChild<QGridLayout*>("layout_versions")->horizontalSpacing();
    EXPECT_LE(box.findChild<QLabel*>("label_editor_version")->x(), labels_end + spacing + 2);
    EXPECT_LE(box.findChild<QLabel*>("label_7")->x(), labels_end + spacing + 2);
}

TEST_P(Interface_layout, the_add_language_search_field_keeps_room_to_type)
{
    Editor_test::Dialog_fixture context;
    // The fixture supplies the configuration and flags the chooser uses; declared first, it is
    // destroyed after the chooser.
    Form_add_language chooser(nullptr, context.config.get(), &context.flags, {37});
    chooser.show();
    auto const* field = chooser.findChild<QLineEdit*>("edit_substring");
    // The search field must be at least half as wide as 16 'M's, about eight of the widest letters
    // in the current language's font.
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('M'))) / 2);
}

// ---------------------------------------------------------------- message boxes

// The message box that the editor's warnings come in, over a window.
struct Shown_message {
    // The parent window is shown at 640 by 480 before the message is reported, and the box is
    // looked for among its children; box stays null when none is found there.
    explicit Shown_message(QString const& message)
    {
        window.resize(640, 480);
        window.show();
        report_message(&window, message);
        box = window.findChild<QMessageBox*>();
    }

    // Whether the widget lies wholly on the screen of the box, with room above the box
    // for the title bar that the window manager adds.
    bool on_screen(QWidget const& widget) const
    {
        // Starts from the screen area left free of panels, then lowers its top by the style's
        // title bar height.
        QRect screen = box->screen()->availableGeometry();
        screen.setTop(screen.top() + box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box));
        // The widget's rectangle is taken in global coordinates, so a button inside the box is
        // checked against the screen just as the box is.
        return screen.contains(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
    }

    QWidget window;
    QMessageBox* box = nullptr;
};

// A warning that lists many files, as the object palette's when a sheet that many views
// draw from cannot be read: each entry names the view's file and the picture's.
TEST_P(Interface_layout, a_warning_with_a_long_list_fits_the_screen_and_keeps_the_whole_list_in_its_details)
{
    QString const folder = QStringLiteral("/home/designer/Games/Quenmar Map Editor/Data/View/Graphic/Ovyx");
    QStringList entries;
    // Fifteen two-line entries, each naming its view with two zero-padded digits (view 3 gives
    // creature_03) and the long folder twice, build a thirty-line list.
    for (int view = 0; view < 15; ++view) {
        entries << QStringLiteral("The object view creature_%1 cannot be read from its file %2/xml/creature_%1.xml.\n"
                                  "%2/objects/creatures.bmp: The file cannot be read.")
                       .arg(view, 2, 10, QLatin1Char('0'))
                       .arg(folder);
    }
    QString const list = entries.join(QLatin1Char('\n'));
    Shown_message const shown(QStringLiteral("The object palette goes on without these views:\n") + list);
    ASSERT_NE(shown.box, nullptr);
    ASSERT_TRUE(shown.box->isVisible());
    // Both the box and its OK button must lie on the screen below the room kept for the title bar;
    // the height is printed on failure.
    EXPECT_TRUE(shown.on_screen(*shown.box)) << shown.box->height();
    EXPECT_TRUE(shown.on_screen(*shown.box->button(QMessageBox::Ok)));
    // Only the heading line stays as the box's text, the whole list goes to the details, and the
    // informative text, translated in the Message_box context, points there.
    EXPECT_EQ(shown.box->text().toStdString(), "The object palette goes on without these views:");
    EXPECT_EQ(shown.box->detailedText().toStdString(), list.toStdString());
    EXPECT_EQ(shown.box->informativeText().toStdString(),
              QCoreApplication::translate("Message_box", "The whole list is in the details.").toStdString());
}

TEST(Message_box, a_message_that_fits_the_screen_stays_whole_in_the_box)
{
    // Two short lines: the box shows them as given, with empty details and informative text.
    QString const message = QStringLiteral("The map /home/designer/maps/a.map cannot be opened.\nThe file cannot be read.");
    Shown_message const shown(message);
    ASSERT_NE(shown.box, nullptr);
    EXPECT_TRUE(shown.on_screen(*shown.box));
    EXPECT_EQ(shown.box->text().toStdString(), message.toStdString());
    EXPECT_EQ(shown.box->detailedText().toStdString(), "");
    EXPECT_EQ(shown.box->informativeText().toStdString(), "");
}

// Each Interface_layout test runs once per listed language, and its name ends with that language's
// code.
INSTANTIATE_TEST_SUITE_P(Languages, Interface_layout, testing::Values("en", "ru", "de", "fr"),
                         [](auto const& info) { return std::string(info.param); });

}
