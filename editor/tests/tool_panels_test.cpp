/*
 * Checks five tool-panel dialogs against one table: object and class names, start size, window
 * title and flags, labels, placeholder tool buttons, layout spacing and margins, translation
 * context, binding of default actions and button pictures. Each Panel row carries a factory made
 * by maker, and the suite is parameterized over the table, so every TEST_P runs once per panel and
 * is named after it through panel_name. Terrain_panel adds one check outside the table.
 */
#include <editor/Src/View/Standard/Form/Form_eraser_tool/Form_eraser_tool.h>
#include <editor/Src/View/Standard/Form/Form_obstacle_tool/Form_obstacle_tool.h>
#include <editor/Src/View/Standard/Form/Form_river_tool/Form_river_tool.h>
#include <editor/Src/View/Standard/Form/Form_road_tool/Form_road_tool.h>
#include <editor/Src/View/Standard/Form/Form_terrain_tool/Form_terrain_tool.h>

#include <editor/tests/support/Marking_translator.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A box layout looked up by object name, with the spacing and margin it must keep.
struct Layout_row
{
    char const* name;
    int spacing;      // -1: the style's
    int margin;       // the same on every side; -1: the style's
};

struct Panel
{
    char const* name;
    // Builds a new panel under the given parent; the caller owns it, and each test holds it in a
    // unique_ptr.
    std::function<QDialog*(QWidget*)> make;
    QSize size;
    // Pairs of label object name and expected source text.
    std::vector<std::pair<char const*, char const*>> labels;
    // Tool button object names in the order findChildren returns them; the tests compare the whole
    // list, so order and count both matter.
    std::vector<char const*> buttons;
    std::vector<Layout_row> layouts;
    // The pictures of the buttons that have their own, in button order.
    std::vector<char const*> icons;
};

// Lets gtest print a row as its panel name instead of raw bytes.
void PrintTo(Panel const& panel, std::ostream* os)
{
    *os << panel.name;
}

// The four brush buttons shared by the terrain, eraser and obstacle panels.
std::vector<char const*> const brushes = {"tool_button_brush_1x1", "tool_button_brush_2x2",
                                          "tool_button_brush_4x4", "tool_button_brush_area"};

// a is taken by value and b appended to it, so the result lists a's names first; the obstacle row
// relies on this to put its two own buttons before the brushes.
std::vector<char const*> concat(std::vector<char const*> a, std::vector<char const*> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <class Form>
std::function<QDialog*(QWidget*)> maker()
{
    return [](QWidget* parent) { return new Form(parent); };
}

// Terrain lists 4 brushes plus 8 terrains, 12 buttons, which Terrain_panel counts again; terrain
// and eraser have no icon names, so none of their buttons may carry a picture.
std::vector<Panel> const panels = {
    {"Form_terrain_tool", maker<Form_terrain_tool>(), {234, 210},
     {{"label", "Brush"}, {"label_2", "Terrain Type"}},
     concat(brushes, {"tool_button_terrain_dirt", "tool_button_terrain_grass",
                      "tool_button_terrain_wasteland", "tool_button_terrain_snow",
                      "tool_button_terrain_swamp", "tool_button_terrain_ocean",
                      "tool_button_terrain_desert", "tool_button_terrain_lava"}),
     {{"hboxLayout", 6, 0}, {"vboxLayout", 6, 0}, {"hboxLayout1", 6, 0}, {"hboxLayout2", 6, 0},
      {"hboxLayout3", 6, 0}, {"hboxLayout4", 6, 0}, {"hboxLayout5", 6, 0}, {"hboxLayout6", 6, 0},
      {"verticalLayout", -1, -1}},
     {}},
    {"Form_river_tool", maker<Form_river_tool>(), {255, 120}, {{"label", "River Type"}},
     {"tool_button_river_clear", "tool_button_river_icy", "tool_button_river_muddy",
      "tool_button_river_lava", "tool_button_eraser_river"},
     {{"hboxLayout", 6, 9}, {"hboxLayout1", 6, 0}, {"vboxLayout", 6, 0}, {"hboxLayout2", 6, 0},
      {"hboxLayout3", 6, 0}},
     {"river_clear.png", "river_icy.png", "river_muddy.png", "river_lava.png", "eraser_river.png"}},
    {"Form_road_tool", maker<Form_road_tool>(), {226, 120}, {{"label", "Road Type"}},
     {"tool_button_road_dirt", "tool_button_road_gravel", "tool_button_road_cobblestone",
      "tool_button_eraser_road"},
     {{"hboxLayout", 6, 9}, {"hboxLayout1", 6, 0}, {"vboxLayout", 6, 0}, {"hboxLayout2", 6, 0},
      {"hboxLayout3", 6, 0}},
     {"road_dirt.png", "road_gravel.png", "road_cobblestone.png", "eraser_road.png"}},
    {"Form_eraser_tool", maker<Form_eraser_tool>(), {234, 126}, {{"label", "Brush"}}, brushes,
     {{"hboxLayout", 6, 9}, {"hboxLayout1", 6, 0}, {"vboxLayout", 6, 0}, {"hboxLayout2", 6, 0},
      {"hboxLayout3", 6, 0}, {"hboxLayout4", 6, 0}},
     {}},
    {"Form_obstacle_tool", maker<Form_obstacle_tool>(), {232, 124}, {{"label", "Brush"}},
     concat({"tool_button_place_obstacles", "tool_button_clear_marked_obstacles_area"}, brushes),
     {{"horizontalLayout_2", -1, -1}, {"horizontalLayout", -1, 0}, {"hboxLayout", 6, 0},
      {"hboxLayout1", 6, 0}},
     {"tool_obstacle.png", "delete.png"}},
};

class Tool_panel : public ::testing::TestWithParam<Panel>
{
};

std::string panel_name(::testing::TestParamInfo<Panel> const& info)
{
    return info.param.name;
}

TEST_P(Tool_panel, object_names_labels_start_size_and_placeholder_buttons)
{
    Panel const& panel = GetParam();
    std::unique_ptr<QDialog> const form(panel.make(nullptr));
    EXPECT_EQ(form->objectName(), panel.name);
    // The dialog's class name must equal the panel name, just as its object name does.
    EXPECT_EQ(form->metaObject()->className(), std::string(panel.name));
    EXPECT_EQ(form->size(), panel.size);
    EXPECT_EQ(form->windowTitle(), "Dialog");
    // Flags must match a plain parentless QDialog's, so no panel adds or removes window hints.
    EXPECT_EQ(form->windowFlags(), QDialog(nullptr).windowFlags());
    for (auto const& [name, text] : panel.labels) {
        auto const* label = form->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
    }
    // Besides checking each listed label, the count rules out labels the table does not name.
    EXPECT_EQ(form->findChildren<QLabel*>().size(), qsizetype(panel.labels.size()));
    std::vector<std::string> names;
    // Every button must still be a placeholder: text "...", not checkable and not auto-raised,
    // until a test gives it an action.
    for (QToolButton const* button : form->findChildren<QToolButton*>()) {
        names.push_back(button->objectName().toStdString());
        EXPECT_EQ(button->text(), "...") << names.back();
        EXPECT_FALSE(button->isCheckable());
        EXPECT_FALSE(button->autoRaise());
    }
    EXPECT_EQ(names, std::vector<std::string>(panel.buttons.begin(), panel.buttons.end()));
}

TEST_P(Tool_panel, layouts_keep_their_spacing_and_margins)
{
    Panel const& panel = GetParam();
    std::unique_ptr<QDialog> const form(panel.make(nullptr));
    QStyle const* style = form->style();
    // The style's left margin stands for all four sides of rows whose margin is -1, since each row
    // is compared against one margin on every side.
    int const style_margin = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, form.get());
    for (Layout_row const& row : panel.layouts) {
        SCOPED_TRACE(row.name);
        auto const* layout = form->findChild<QBoxLayout*>(row.name);
        ASSERT_NE(layout, nullptr);
        int const margin = row.margin < 0 ? style_margin : row.margin;
        EXPECT_EQ(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
        // Rows with spacing -1 skip the spacing check entirely.
        if (row.spacing >= 0) {
            EXPECT_EQ(layout->spacing(), row.spacing);
        }
    }
}

TEST_P(Tool_panel, texts_are_translated_in_the_panels_context)
{
    Panel const& panel = GetParam();
    // The translator must exist before the form is built, so the form's texts pass through it;
    // each expected text is the source text prefixed with the panel name in brackets, as in
    // "[Form_road_tool]Road Type".
    Editor_test::Marking_translator translator;
    std::unique_ptr<QDialog> const form(panel.make(nullptr));
    QString const context = QStringLiteral("[%1]").arg(panel.name);
    EXPECT_EQ(form->windowTitle(), context + "Dialog");
    for (auto const& [name, text] : panel.labels)
        EXPECT_EQ(form->findChild<QLabel*>(name)->text(), context + text);
    for (QToolButton const* button : form->findChildren<QToolButton*>())
        EXPECT_EQ(button->text(), context + "...");
}

TEST_P(Tool_panel, a_button_shows_and_triggers_the_action_it_is_given)
{
    Panel const& panel = GetParam();
    std::unique_ptr<QDialog> const form(panel.make(nullptr));
    for (char const* name : panel.buttons) {
        SCOPED_TRACE(name);
        auto* button = form->findChild<QToolButton*>(name);
        // The action is made checkable and parented to the form; the button must take the action's
        // text and checkability, and one click must trigger it once and leave it checked.
        QAction action(QStringLiteral("Action of %1").arg(name), form.get());
        action.setCheckable(true);
        int triggered = 0;
        QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
        button->setDefaultAction(&action);
        EXPECT_EQ(button->text(), action.text());
        EXPECT_TRUE(button->isCheckable());
        button->click();
        EXPECT_EQ(triggered, 1);
        EXPECT_TRUE(action.isChecked());
    }
}

TEST_P(Tool_panel, river_road_and_obstacle_buttons_carry_their_own_pictures)
{
    Panel const& panel = GetParam();
    std::unique_ptr<QDialog> const form(panel.make(nullptr));
    QList<QToolButton*> const buttons = form->findChildren<QToolButton*>();
    // Pictures are matched by position: button i expects icons[i], and any button past the end of
    // the icon list must have a null icon.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->objectName().toStdString());
        QIcon const icon = buttons[i]->icon();
        if (std::size_t(i) >= panel.icons.size()) {
            EXPECT_TRUE(icon.isNull());
            continue;
        }
        ASSERT_FALSE(icon.isNull());
        // Both icons are rendered at 32 x 32 and compared as images, since QIcon itself has no
        // equality.
        QIcon const expected(QStringLiteral(":/Images/Images/") + panel.icons[std::size_t(i)]);
        EXPECT_EQ(icon.pixmap(32, 32).toImage(), expected.pixmap(32, 32).toImage());
    }
}

// Runs every TEST_P of Tool_panel once for each row of panels.
INSTANTIATE_TEST_SUITE_P(Panels, Tool_panel, ::testing::ValuesIn(panels), panel_name);

TEST(Terrain_panel, offers_no_beach)
{
    Form_terrain_tool form(nullptr);
    EXPECT_EQ(form.findChild<QToolButton*>("tool_button_terrain_beach"), nullptr);
    // With beach absent, the panel has exactly 4 brush and 8 terrain buttons.
    EXPECT_EQ(form.findChildren<QToolButton*>().size(), 12);
}

}
