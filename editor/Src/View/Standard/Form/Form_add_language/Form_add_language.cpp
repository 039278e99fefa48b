/*
 * Lists every language from the settings in a one-column table behind a proxy model, which filters
 * by a typed substring and sorts by the translated name. Languages the map already has are added
 * disabled, so they cannot be selected. The selection, mapped back to the source model, gives the
 * language id. The OK button is re-checked after each selection change and each filter change.
 */
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>

#include "ui_Form_add_language.h"

#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_main/Widget_builders.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

bool Form_add_language::SortFilterProxyModel::filterAcceptsRow(int source_row, QModelIndex const& source_parent) const
{
    // An empty substring accepts every row, so the whole list shows at first.
    if (substring.isEmpty())
        return true;
    QModelIndex const index = sourceModel()->index(source_row, 0, source_parent);
    // The match runs on the display text of column 0, the translated name, as plain text.
    return index.data(Qt::DisplayRole).toString().contains(substring, Qt::CaseInsensitive);
}

Form_add_language::Form_add_language(QWidget* parent, Config const* config, Flag_icons* flag_icons,
                                     std::vector<int> const& map_languages)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_add_language>())
    , model(new QStandardItemModel(0, 1, this))
    , filter_model(new SortFilterProxyModel(this))
{
    ui->setupUi(this);

    int column = 0;
    make_header_item(model, column, tr("Language"));
    for (int index = 0; index < config->language_count(); ++index) {
        Language_entry const& entry = config->language_at(index);
        // Names are translated in the "Language" context, so the filter and sort use what the user
        // reads.
        QString const name = QCoreApplication::translate("Language", entry.name.c_str());
        auto* item = new QStandardItem(make_flag_icon(*flag_icons, entry.country_code), name);
        item->setData(name, sort_role);
        item->setData(entry.id, language_role);
        item->setEditable(false);
        bool const on_map = std::find(map_languages.begin(), map_languages.end(), entry.id) != map_languages.end();
        // A disabled item cannot be selected, so an id already on the map never reaches
        // language().
        item->setEnabled(!on_map);
        model->appendRow(item);
    }

    // Dynamic sorting keeps the rows in name order after the filter changes.
    filter_model->setDynamicSortFilter(true);
    filter_model->setSortRole(sort_role);
    filter_model->setSourceModel(model);
    ui->table_languages->setModel(filter_model);
    ui->table_languages->sortByColumn(0, Qt::AscendingOrder);
    ui->table_languages->setItemDelegate(new ItemDelegate(this, false, false));
    ui->table_languages->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    connect(ui->edit_substring, &QLineEdit::textChanged, this, &Form_add_language::update_table_languages);
    connect(ui->table_languages->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_add_language::update_button_ok);
    // Runs both once so the initial filter applies and OK starts disabled while nothing is
    // selected.
    update_table_languages();
    update_button_ok();
}

Form_add_language::~Form_add_language() = default;

int Form_add_language::language() const
{
    QModelIndexList const selected = ui->table_languages->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return 0;
    // Selected indexes belong to the proxy; mapping gives the source row that holds the id.
    QModelIndex const source = filter_model->mapToSource(selected.first());
    bool number = false;
    int const id = model->data(source, language_role).toInt(&number);
    // A missing or non-numeric id reads as 0, the same as no selection.
    return number ? id : 0;
}

void Form_add_language::update_table_languages()
{
    filter_model->substring = ui->edit_substring->text();
    // The proxy does not see a change to the substring until invalidate reruns filterAcceptsRow on
    // every row.
    filter_model->invalidate();
    // A selection the filter hides is dropped without a selection signal: OK must
    // not stay enabled with nothing selected.
    update_button_ok();
}

void Form_add_language::update_button_ok()
{
    // language() returns 0 when nothing is selected or the id is unreadable, which keeps OK
    // disabled.
    ui->button_ok->setEnabled(language() != 0);
}
