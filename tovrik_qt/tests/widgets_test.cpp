/*
 * Tests helpers for Qt widgets: clear() empties a QStackedWidget, and selected_row() reports a
 * table's fully selected row. set_text() and text() write and read cell text as wide strings. The
 * table fixture is a fresh 4 by 3 QTableWidget with no items, so each test starts from empty
 * cells.
 */
#include <tovrik_qt/Widgets.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTableWidget>

#include <vector>

namespace {

using namespace Tovrik::Qt;

TEST(Clear_stacked_widget, an_empty_widget_stays_empty)
{
    QStackedWidget stack;
    clear(&stack);
    EXPECT_EQ(stack.count(), 0);
}

TEST(Clear_stacked_widget, removes_pages_first_first_without_deleting_them)
{
    QStackedWidget stack;
    std::vector<QPointer<QLabel>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.emplace_back(new QLabel);
        stack.addWidget(pages.back());
    }
    std::vector<int> removed;
    QObject::connect(&stack, &QStackedWidget::widgetRemoved, [&](int index) { removed.push_back(index); });

    clear(&stack);

    EXPECT_EQ(stack.count(), 0);
    // Each removal is reported at index 0, so pages leave from the front. The QPointers below stay
    // non-null, which shows the pages were not deleted.
    EXPECT_EQ(removed, (std::vector<int>{0, 0, 0}));
    for (auto const& page : pages)
        EXPECT_FALSE(page.isNull());
}

class Table_helpers : public ::testing::Test
{
protected:
    QTableWidget table{4, 3};
};

TEST_F(Table_helpers, selected_row_is_minus_one_without_a_whole_row)
{
    EXPECT_EQ(selected_row(&table), -1);
    table.setItem(1, 1, new QTableWidgetItem("x"));
    // A single selected cell is not a whole row, so the result stays -1.
    table.setCurrentCell(1, 1, QItemSelectionModel::Select);
    EXPECT_EQ(selected_row(&table), -1);
}

TEST_F(Table_helpers, selected_row_is_the_selected_whole_row)
{
    table.selectRow(2);
    EXPECT_EQ(selected_row(&table), 2);
}

TEST_F(Table_helpers, set_text_on_an_empty_cell_creates_a_non_editable_item)
{
    set_text(&table, 1, 2, L"\u0416 \U0001F600");
    QTableWidgetItem const* item = table.item(1, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->flags() & ::Qt::ItemIsEditable);
    // The new item's flags equal a default item's flags with only the editable bit taken away.
    EXPECT_EQ(item->flags() | ::Qt::ItemIsEditable, QTableWidgetItem().flags());
    EXPECT_EQ(text(&table, 1, 2), L"\u0416 \U0001F600");
}

TEST_F(Table_helpers, set_text_on_an_existing_item_keeps_the_item_and_its_flags)
{
    auto* item = new QTableWidgetItem("old");
    table.setItem(0, 0, item);
    ::Qt::ItemFlags const flags = item->flags();
    ASSERT_TRUE(flags & ::Qt::ItemIsEditable);

    set_text(&table, 0, 0, L"new");

    EXPECT_EQ(table.item(0, 0), item);
    EXPECT_EQ(item->flags(), flags);
    EXPECT_EQ(text(&table, 0, 0), L"new");
}

}
