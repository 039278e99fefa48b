#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <boost/optional.hpp>

class QAction;
class QObject;
class QStandardItemModel;
class QToolBar;
class QWidget;

// A new separator action of the parent.
QAction* make_separator_action(QObject* parent);

// A flat tool bar of 32 x 32 icons holding the actions, filling the parent
// through a new horizontal layout without margins.
QToolBar* make_tool_bar(QWidget* parent, QList<QAction*> const& actions);

// Makes a new item with the text (and the icon and tool tip when given) the
// model's horizontal header of the column, then moves the column on by one.
void make_header_item(QStandardItemModel* model, int& column, QString const& text,
                      boost::optional<QIcon> const& icon = boost::none,
                      boost::optional<QString> const& tool_tip = boost::none);
