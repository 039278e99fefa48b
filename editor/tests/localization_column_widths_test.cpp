// The localisation table keeps its column widths as the cells change, measuring only
// the changed cells; the widths must stay those of a full resize to contents over
// every row of the table.

#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/tests/support/Dialog_fixture.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Editor_test;

// Language ids of every row's two texts and of the languages the dialog offers.
constexpr int english = 37;
constexpr int german = 39;
// More rows than the view measures by default, so that a cell beyond them decides.
constexpr int row_count = 1100;
// A row in the range beyond the rows the view measures by default.
constexpr int late_row = 1050;

using Widths = std::array<int, 4>;

// The expected change of column 3's width after a step.
enum class Target_width { grows, stays, shrinks };

// name labels failures, row is the row selected, and typed is the new target text for it.
struct Step {
    char const* name;
    int row;
    QString typed;
    Target_width target;
};

// A run of the wide letter W, so that the length decides the width.
QString wide(int length)
{
    return QString(length, QLatin1Char('W'));
}

class Localization_column_widths : public ::testing::Test
{
protected:
    Localization_column_widths()
    {
        // Each row's texts differ only by number, so every cell is short until a test types into
        // it.
        for (int r = 0; r < row_count; ++r) {
            Localization_row row;
            row.label = QStringLiteral("Sign at (%1, 3): message").arg(r);
            row.text.SetString(english, QStringLiteral("Row %1").arg(r));
            row.text.SetString(german, QStringLiteral("Zeile %1").arg(r));
            rows.push_back(row);
        }
        // English is the current language. rows is declared before dialog, so it outlives the
        // dialog, which keeps a pointer to it.
        dialog = std::make_unique<Form_localization>(nullptr, *fixture.config, fixture.flags, &languages, english,
                                                     &rows);
        table = dialog->findChild<QTableView*>("table_texts");
        target_box = dialog->findChild<QTextEdit*>("edit_target_text");
    }

    Widths widths() const
    {
        // Column 3 is the one the tests expect to follow typed text. The other three are compared
        // only against a full resize.
        Widths result;
        for (int column = 0; column < 4; ++column)
            result[column] = table->columnWidth(column);
        return result;
    }

    // What the view itself gives when it measures every row.
    Widths full_resize() const
    {
        // Precision -1 makes the headers measure every row, not a sample. It also resizes the
        // view, so callers read the kept widths before calling this.
        table->verticalHeader()->setResizeContentsPrecision(-1);
        table->horizontalHeader()->setResizeContentsPrecision(-1);
        table->resizeColumnsToContents();
        return widths();
    }

    void type(int row, QString const& text)
    {
        // Selecting the row loads it into the target editor, and setting the editor's text writes
        // it back to that row's cell.
        table->selectRow(row);
        target_box->setPlainText(text);
    }

    QAction* target_button(QString const& text) const
    {
        // Only the target toolbar is searched, by its parent's object name. The result is null
        // when no action has that text.
        for (QToolBar* bar : dialog->findChildren<QToolBar*>())
            if (bar->parentWidget()->objectName() == "widget_target_toolbar")
                for (QAction* action : bar->actions())
                    if (action->text() == text)
                        return action;
        return nullptr;
    }

    Dialog_fixture fixture;
    std::vector<int> languages{english, german};
    std::vector<Localization_row> rows;
    std::unique_ptr<Form_localization> dialog;
    QTableView* table = nullptr;
    QTextEdit* target_box = nullptr;
};

TEST_F(Localization_column_widths, equal_a_full_resize_while_the_widest_cell_grows_ties_and_shrinks)
{
    EXPECT_EQ(full_resize(), widths()) << "opened";

    // Tie steps check that shrinking one of two equally wide cells keeps the width. wide(31)
    // followed by "\nW" and wide(31) followed by " W" measure the same, so the late cell shrinks
    // only to a tie.
    std::vector<Step> const steps = {
        {"a cell grows past every other", 5, wide(20), Target_width::grows},
        {"a cell beyond the first thousand rows ties with it", late_row, wide(20), Target_width::stays},
        {"the first of the tie shrinks", 5, QStringLiteral("i"), Target_width::stays},
        {"the last of the tie shrinks", late_row, QString(), Target_width::shrinks},
        {"a cell beyond the first thousand grows past the cut", late_row, wide(40) + "\nW", Target_width::grows},
        {"a line break shows as a space", 7, wide(31) + "\nW", Target_width::stays},
        {"the late cell narrows to a tie with the broken one", late_row, wide(31) + " W", Target_width::shrinks},
        {"every cell back to short", 7, QStringLiteral("x"), Target_width::stays},
    };
    for (Step const& step : steps) {
        Widths const before = widths();
        type(step.row, step.typed);
        Widths const kept = widths();
        switch (step.target) {
        case Target_width::grows:
            EXPECT_GT(kept[3], before[3]) << step.name;
            break;
        case Target_width::stays:
            EXPECT_EQ(kept[3], before[3]) << step.name;
            break;
        case Target_width::shrinks:
            EXPECT_LT(kept[3], before[3]) << step.name;
            break;
        }
        // After every step, the widths kept by measuring only changed cells must equal a measure
        // of every row.
        EXPECT_EQ(full_resize(), kept) << step.name;
    }
}

TEST_F(Localization_column_widths, equal_a_full_resize_after_switching_languages)
{
    // Types into the late row of the German target column, so the widest cell is one the default
    // sample never measures.
    type(late_row, wide(25));
    // German as the source too, then English as the target: the source column takes
    // the wide German cell, the target column gives it up.
    for (QToolBar* bar : dialog->findChildren<QToolBar*>())
        if (bar->parentWidget()->objectName() == "widget_source_toolbar")
            for (QAction* action : bar->actions())
                if (action->text() == "Deutsch")
                    action->trigger();
    Widths const source_german = widths();
    EXPECT_EQ(full_resize(), source_german);
    target_button("English")->trigger();
    Widths const target_english = widths();
    // With English as the target, its short cells replace the wide German one, so column 3
    // narrows. The widths must still match a full measure.
    EXPECT_LT(target_english[3], source_german[3]);
    EXPECT_EQ(full_resize(), target_english);
}

} // namespace
