#pragma once

#include <QDialog>
#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

class Config;
class Flag_icons;
class QStandardItemModel;

namespace Ui {
class Form_add_language;
}

// Chooses a language of the settings' list to add to the map. The languages the map
// already has are listed greyed and cannot be chosen; typing part of a name narrows
// the list.
class Form_add_language : public QDialog
{
    Q_OBJECT

public:
    // Where a row keeps its sort key (the shown name) and its language id.
    static constexpr int sort_role = Qt::UserRole + 1;
    static constexpr int language_role = Qt::UserRole + 2;

    // Shows the rows whose name holds the substring, in any letter case; the
    // substring is plain text, not a pattern.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;

        QString substring;

    protected:
        bool filterAcceptsRow(int source_row, QModelIndex const& source_parent) const override;
    };

    // map_languages: the ids of the map's language list.
    Form_add_language(QWidget* parent, Config const* config, Flag_icons* flag_icons,
                      std::vector<int> const& map_languages);
    ~Form_add_language() override;

    // The id of the selected language; 0 when none is selected.
    int language() const;

public slots:
    void update_table_languages();
    void update_button_ok();

private:
    std::unique_ptr<Ui::Form_add_language> const ui;
    QStandardItemModel* const model;
    SortFilterProxyModel* const filter_model;
};
