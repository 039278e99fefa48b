/*
 * Fills a checkable table of obstacle groups and an exclusive three-way density choice from the
 * given options. options() reads both back. Each row's untranslated group name is its identity,
 * and the translated text is only shown. The OK button stays enabled only while at least one group
 * is checked.
 */
#include <editor/Src/View/Standard/Form/Form_obstacles_placement_options/Form_obstacles_placement_options.h>

#include "ui_Form_obstacles_placement_options.h"

#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>
#include <utility>

Form_obstacles_placement_options::Form_obstacles_placement_options(
    QWidget* parent, Korvane::World_object_view_factory_base::Obstacles const& obstacles,
    Obstacles_placement_options const& options)
    : QDialog(parent), ui(std::make_unique<Ui::Form_obstacles_placement_options>()), density_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->table_groups->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->table_groups->verticalHeader()->hide();
    ui->table_groups->setItemDelegate(new ItemDelegate(this, false, false));

    std::vector<std::pair<QString, std::string>> groups;
    for (auto const& group : obstacles.groups)
        groups.emplace_back(QCoreApplication::translate("Obstacle_group_name", group.name.c_str()), group.name);
    // A stable sort keeps the factory's order for groups whose translated names are equal.
    std::stable_sort(groups.begin(), groups.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });

    ui->table_groups->setRowCount(int(groups.size()));
    for (int row = 0; row < int(groups.size()); ++row) {
        auto const& [text, name] = groups[std::size_t(row)];
        auto* item = new QTableWidgetItem(text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        bool const checked =
            std::find(options.group_names.begin(), options.group_names.end(), name) != options.group_names.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        // options() returns this name, so the chosen groups do not depend on the interface
        // language.
        item->setData(Qt::UserRole, QString::fromStdString(name));
        ui->table_groups->setItem(row, 0, item);
    }

    density_group->setExclusive(true);
    density_group->addButton(ui->button_density_dense, Obstacles_placement_options::Dense);
    density_group->addButton(ui->button_density_half_dense, Obstacles_placement_options::Half_dense);
    density_group->addButton(ui->button_density_sparse, Obstacles_placement_options::Sparse);
    // A density that matches none of the three ids leaves every button unchecked, and checkedId()
    // then gives -1.
    if (QAbstractButton* button = density_group->button(options.density))
        button->setChecked(true);

    // itemChanged fires when a check box is toggled, so OK follows the checks.
    connect(ui->table_groups, &QTableWidget::itemChanged, this, &Form_obstacles_placement_options::update_ui);
    // OK starts disabled when none of the given group names is listed.
    update_ui();
}

Form_obstacles_placement_options::~Form_obstacles_placement_options() = default;

Obstacles_placement_options Form_obstacles_placement_options::options() const
{
    Obstacles_placement_options result;
    for (int row = 0; row < ui->table_groups->rowCount(); ++row) {
        QTableWidgetItem const* item = ui->table_groups->item(row, 0);
        if (item->checkState() == Qt::Checked)
            result.group_names.push_back(item->data(Qt::UserRole).toString().toStdString());
    }
    // This is -1 if no density button is checked.
    result.density = density_group->checkedId();
    return result;
}

void Form_obstacles_placement_options::update_ui()
{
    bool any_checked = false;
    for (int row = 0; row < ui->table_groups->rowCount(); ++row)
        any_checked = any_checked || ui->table_groups->item(row, 0)->checkState() == Qt::Checked;
    ui->button_ok->setEnabled(any_checked);
}
