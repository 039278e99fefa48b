/*
 * Small builders for Qt widgets: a separator action, a tool bar laid out to fill its parent, and
 * header items numbered from one shared counter.
 */
#include <editor/Src/View/Standard/Form/Form_main/Widget_builders.h>

#include <QAction>
#include <QHBoxLayout>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QToolBar>

QAction* make_separator_action(QObject* parent)
{
    auto* action = new QAction(parent);
    action->setSeparator(true);
    return action;
}

QToolBar* make_tool_bar(QWidget* parent, QList<QAction*> const& actions)
{
    auto* tool_bar = new QToolBar(parent);
    tool_bar->setStyleSheet(QStringLiteral("QToolBar {border-style: none; }"));
    tool_bar->setIconSize(QSize(32, 32));
    tool_bar->addActions(actions);
    // Built with the parent, the layout is set on the parent, and the tool bar is added to it.
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tool_bar);
    return tool_bar;
}

void make_header_item(QStandardItemModel* model, int& column, QString const& text,
                      boost::optional<QIcon> const& icon, boost::optional<QString> const& tool_tip)
{
    auto* item = new QStandardItem(text);
    if (icon)
        item->setIcon(*icon);
    if (tool_tip)
        item->setToolTip(*tool_tip);
    model->setHorizontalHeaderItem(column, item);
    // Moving the column on lets consecutive calls fill columns 0, 1, 2 in turn from one counter.
    ++column;
}
