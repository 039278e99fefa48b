/*
 * Dialog that edits the localized texts of a list of rows, each row holding a multi-language
 * string. Two exclusive button groups pick the source and target language. For each row the table
 * shows an icon for whether the target text exists, a label, and both texts shortened. The boxes
 * below show the selected row's full texts, and the target box is editable. Edits are written
 * straight into the caller's rows and language list. Column widths come from per-cell measurements
 * kept in a Column_content_widths, updated whenever a cell's text or icon changes. Adding,
 * removing, translating, exporting and importing all end by refreshing the rows, the widths and
 * the text boxes.
 */
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>

#include "ui_Form_localization.h"

#include <editor/Src/Config.h>
#include <editor/Src/Game_texts.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_main/Widget_builders.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Replacing_file.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace {

QString const text_files_filter_suffix = QStringLiteral(" (*.txt)");
// Texts longer than this many characters are cut in the table cells; see abbreviate_for_cell.
constexpr int cell_length = 32;
constexpr int column_count = 4;

QString tr_localization(char const* text)
{
    return QCoreApplication::translate("Form_localization", text);
}

// Both askers are shared by every dialog of this kind. When one is set, ask_text_file calls it
// instead of the Qt file dialog.
Form_localization::File_name_asker& save_file_name_asker()
{
    static Form_localization::File_name_asker asker;
    return asker;
}

Form_localization::File_name_asker& open_file_name_asker()
{
    static Form_localization::File_name_asker asker;
    return asker;
}

// The folder of the last chosen text file, shared by all dialogs; empty means the next dialog
// starts in the maps folder.
QString& text_file_folder()
{
    static QString folder;
    return folder;
}

int language_of(QAction const* action)
{
    // A missing action, as when a group has nothing checked, counts as language 0.
    return action ? action->data().toInt() : 0;
}

bool text_less(QAction const* a, QAction const* b)
{
    return a->text() < b->text();
}

// The first button whose text is not less than the new one's, or `after` when none is.
QAction* insertion_point(QList<QAction*> const& buttons, QAction const* button, QAction* after)
{
    // Keeps a bar sorted by text. Example: inserting German among English, French and Spanish
    // lands before Spanish.
    auto const place = std::find_if(buttons.begin(), buttons.end(),
                                    [&](QAction const* other) { return !text_less(other, button); });
    return place == buttons.end() ? after : *place;
}

bool is_listed(Config const& config, int id)
{
    // A language id chosen in the add dialog is accepted only when the settings list it.
    for (int index = 0; index < config.language_count(); ++index)
        if (config.language_at(index).id == id)
            return true;
    return false;
}

} // namespace

QString abbreviate_for_cell(QString text)
{
    // Example: a 40-character text becomes its first 32 characters plus " [...]". Line breaks
    // become spaces first, so the cell keeps one line.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > cell_length)
        return text.left(cell_length) + QLatin1String(" [...]");
    return text;
}

Form_localization::File_name_asker Form_localization::set_save_file_name_asker(File_name_asker asker)
{
    // Returns the previous asker so that a caller can put it back.
    return std::exchange(save_file_name_asker(), std::move(asker));
}

Form_localization::File_name_asker Form_localization::set_open_file_name_asker(File_name_asker asker)
{
    return std::exchange(open_file_name_asker(), std::move(asker));
}

void Form_localization::forget_text_file_folder()
{
    // The next file dialog then starts in the maps folder again.
    text_file_folder().clear();
}

// rows and languages belong to the caller and are changed in place. current_language is
// preselected as source and can never be removed.
Form_localization::Form_localization(QWidget* parent, Config const& config, Flag_icons& flag_icons,
                                     std::vector<int>* languages, int current_language,
                                     std::vector<Localization_row>* rows)
    : QDialog(parent), ui(std::make_unique<Ui::Form_localization>()), config(config), flag_icons(flag_icons),
      languages(languages), current_language(current_language), rows(rows), model(new QStandardItemModel(this)),
      text_present_icon(QStringLiteral(":/Images/Images/localization_on.png")),
      text_missing_icon(QStringLiteral(":/Images/Images/localization_empty.png")),
      content_widths(column_count, static_cast<int>(rows->size())), source_group(new QActionGroup(this)),
      target_group(new QActionGroup(this))
{
    ui->setupUi(this);
    source_group->setExclusive(true);
    target_group->setExclusive(true);

    QList<QAction*> source_buttons;
    QList<QAction*> target_buttons;
    for (int const id : *languages) {
        QAction* const source = make_language_action(id);
        source->setChecked(id == current_language);
        source_group->addAction(source);
        source_buttons << source;
        QAction* const target = make_language_action(id);
        target_group->addAction(target);
        target_buttons << target;
    }
    std::stable_sort(source_buttons.begin(), source_buttons.end(), text_less);
    std::stable_sort(target_buttons.begin(), target_buttons.end(), text_less);

    // With one language, that language is both source and target. Otherwise the target is the
    // first language, in name order, other than the current one.
    if (target_buttons.size() == 1) {
        target_buttons.front()->setChecked(true);
    } else {
        auto const other = std::find_if(target_buttons.begin(), target_buttons.end(),
                                        [&](QAction const* button) { return language_of(button) != current_language; });
        if (other != target_buttons.end())
            (*other)->setChecked(true);
    }

    // Everything after the separator is a command; target_language_actions() relies on this to
    // tell language buttons from the rest.
    separator = make_separator_action(this);
    target_buttons << separator << ui->action_add_language << ui->action_remove_language << ui->action_translate
                   << ui->action_export << ui->action_import;
    source_bar = make_tool_bar(ui->widget_source_toolbar, source_buttons);
    target_bar = make_tool_bar(ui->widget_target_toolbar, target_buttons);

    int header_column = 0;
    make_header_item(model, header_column, QString(),
                     QIcon(QStringLiteral(":/Images/Images/localization_obsolete.png")));
    make_header_item(model, header_column, tr_localization("Object"));
    make_header_item(model, header_column, tr_localization("Source Text"));
    make_header_item(model, header_column, tr_localization("Target Text"));
    // Cells are created here, before setModel, as set_table_cell requires.
    refresh_rows();
    ui->table_texts->setModel(model);
    ui->table_texts->setItemDelegate(new ItemDelegate(ui->table_texts, false, false));
    // Measured by the table's own delegate and style, which it has only from here on.
    ui->table_texts->ensurePolished();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < column_count; ++column)
            measure_cell(row, column);
    resize_columns();
    ui->table_texts->selectRow(0);

    update_remove_state();
    update_translate_state();
    show_source_text();
    show_target_text();
    // Connected last, so building the table and selecting row 0 run no slot; the calls above did
    // that work directly.
    connect(source_group, &QActionGroup::triggered, this, &Form_localization::on_action_group_source_languages_triggered);
    connect(target_group, &QActionGroup::triggered, this, &Form_localization::on_action_group_target_languages_triggered);
    connect(ui->table_texts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_localization::on_table_texts_selection_changed);
    connect(ui->edit_target_text, &QTextEdit::textChanged, this, &Form_localization::on_edit_target_text_changed);
}

Form_localization::~Form_localization() = default;

QAction* Form_localization::make_language_action(int id)
{
    Language_entry const entry = config.get_language(id);
    auto* const action = new QAction(make_flag_icon(flag_icons, entry.country_code),
                                     QCoreApplication::translate("Language", entry.name.c_str()), this);
    // Checkable, so the exclusive group can mark one language as chosen; language_of reads the id
    // back from the data.
    action->setCheckable(true);
    action->setChecked(false);
    action->setData(id);
    return action;
}

int Form_localization::source_language() const
{
    return language_of(source_group->checkedAction());
}

int Form_localization::target_language() const
{
    return language_of(target_group->checkedAction());
}

int Form_localization::selected_row() const
{
    QModelIndexList const selected = ui->table_texts->selectionModel()->selectedIndexes();
    // Takes the row of the first selected index. Returns -1 when nothing is selected, which the
    // text boxes show as empty.
    return selected.isEmpty() ? -1 : selected.front().row();
}

void Form_localization::set_table_cell(int row, int column, QString const& text, QIcon const& icon)
{
    QStandardItem* const item = model->item(row, column);
    if (!item) {
        // Only while the dialog is built, before the table shows the model: a new item
        // in a shown model sets off a layout change of the whole table.
        auto* const cell = new QStandardItem(icon, text);
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        model->setItem(row, column, cell);
        return;
    }
    bool const new_text = item->text() != text;
    // Icons compare by cache key. The two status icons are members, so an unchanged state keeps
    // the same key and causes no remeasure.
    bool const new_icon = item->icon().cacheKey() != icon.cacheKey();
    if (new_text)
        item->setText(text);
    if (new_icon)
        item->setIcon(icon);
    if (new_text || new_icon)
        measure_cell(row, column);
}

void Form_localization::measure_cell(int row, int column)
{
    // The stored width is the width the view's delegate asks for the cell.
    content_widths.set(row, column, ui->table_texts->sizeHintForIndex(model->index(row, column)).width());
}

void Form_localization::refresh_row(int row)
{
    set_table_cell(row, 1, (*rows)[row].label);
    refresh_text_cells(row);
}

void Form_localization::refresh_text_cells(int row)
{
    Korvane::MLString const& text = (*rows)[row].text;
    QString const target = text.GetString(target_language());
    // Column 0 holds only an icon that shows whether the row has a target text; columns 2 and 3
    // hold the shortened source and target texts.
    set_table_cell(row, 0, QString(), target.isEmpty() ? text_missing_icon : text_present_icon);
    set_table_cell(row, 2, abbreviate_for_cell(text.GetString(source_language())));
    set_table_cell(row, 3, abbreviate_for_cell(target));
}

void Form_localization::refresh_rows()
{
    for (int row = 0; row < static_cast<int>(rows->size()); ++row)
        refresh_row(row);
}

void Form_localization::resize_columns()
{
    QTableView const* const table = ui->table_texts;
    QHeaderView* const header = table->horizontalHeader();
    // As the view sizes a column to its contents: the grid line belongs to the cell,
    // the header's own text may be wider, and the header's limits hold.
    int const grid = table->showGrid() ? 1 : 0;
    for (int column = 0; column < column_count; ++column) {
        // Example: a widest cell of 120 with the grid shown gives 121. A header hint of 90 loses
        // to it, and then the header's minimum and maximum clamp the result.
        int const width = std::clamp(std::max(content_widths.widest(column) + grid, header->sectionSizeHint(column)),
                                     header->minimumSectionSize(), header->maximumSectionSize());
        if (header->sectionSize(column) != width)
            header->resizeSection(column, width);
    }
}

void Form_localization::show_source_text()
{
    int const row = selected_row();
    fill_plain_text(ui->edit_source_text, row < 0 ? QString() : (*rows)[row].text.GetString(source_language()));
}

void Form_localization::show_target_text()
{
    int const row = selected_row();
    {
        // The box notifies while it is being filled, before it knows the text it was
        // filled with; its read would then give the text as the box rewrote it.
        QSignalBlocker const quiet(ui->edit_target_text);
        fill_plain_text(ui->edit_target_text, row < 0 ? QString() : (*rows)[row].text.GetString(target_language()));
    }
    // Without a selected row the box is read-only, as there is no row to write to.
    ui->edit_target_text->setReadOnly(row < 0);
    // The filled text is stored back, so a language without a text for the row gets an empty one.
    on_edit_target_text_changed();
}

void Form_localization::update_remove_state()
{
    // The editor's current language can never be removed, so the button is off while that language
    // is the target.
    ui->action_remove_language->setEnabled(target_language() != current_language);
}

void Form_localization::update_translate_state()
{
    // Translating a language into itself is not offered.
    ui->action_translate->setEnabled(target_language() != source_language());
}

QList<QAction*> Form_localization::target_language_actions() const
{
    QList<QAction*> const actions = target_bar->actions();
    // Returns the language buttons only; the bar also holds the separator and the commands after
    // it.
    return actions.mid(0, actions.indexOf(separator));
}

void Form_localization::on_action_group_source_languages_triggered()
{
    // A new source changes the source column of every row, so all rows are refreshed before the
    // widths.
    refresh_rows();
    resize_columns();
    update_translate_state();
    show_source_text();
}

void Form_localization::on_action_group_target_languages_triggered()
{
    refresh_rows();
    resize_columns();
    update_remove_state();
    update_translate_state();
    show_target_text();
}

void Form_localization::on_table_texts_selection_changed()
{
    show_source_text();
    show_target_text();
}

void Form_localization::on_edit_target_text_changed()
{
    int const row = selected_row();
    if (row < 0)
        return;
    // Example: typing in the box with French as target replaces only that row's French text; the
    // row's other languages are untouched.
    Korvane::MLString& text = (*rows)[row].text;
    text = Korvane::SetStringCopy(text, target_language(), read_plain_text(ui->edit_target_text));
    refresh_text_cells(row);
    resize_columns();
    // Source and target may be the same language, so the source box is refilled from the text just
    // stored.
    show_source_text();
}

void Form_localization::on_action_add_language_triggered()
{
    run_reporting(this, [this] {
        Form_add_language chooser(this, &config, &flag_icons, *languages);
        if (run_dialog(chooser) != QDialog::Accepted)
            return;
        int const id = chooser.language();
        // A language not in the settings, or one the dialog already has, is ignored.
        if (!is_listed(config, id) || std::count(languages->begin(), languages->end(), id) != 0)
            return;
        Game_text_cache cache;
        // Each row gets, in the new language, the game's own translation of its current-language
        // text, looked up by the row's context. One cache serves all rows.
        for (Localization_row& row : *rows)
            row.text.SetString(id, find_game_translation(&config, &cache, current_language, row.context,
                                                         row.text.GetString(current_language), id));
        report_unreadable_game_texts(this, &cache);

        QAction* const source = make_language_action(id);
        source_group->addAction(source);
        source_bar->insertAction(insertion_point(source_bar->actions(), source, nullptr), source);
        QAction* const target = make_language_action(id);
        target_group->addAction(target);
        target_bar->insertAction(insertion_point(target_language_actions(), target, separator), target);

        // Checking in code sends no triggered signal from the group, so the refresh that the
        // target slot would run is done here.
        target->setChecked(true);
        refresh_rows();
        resize_columns();
        update_remove_state();
        update_translate_state();
        show_target_text();
        // The id joins the caller's list only after the rows and buttons are set up.
        languages->push_back(id);
    });
}

bool Form_localization::check_neighbour(QList<QAction*> const& buttons, QAction* button)
{
    // Only a checked button needs a successor, and a lone button has none.
    if (!button->isChecked() || buttons.size() < 2)
        return false;
    qsizetype const index = buttons.indexOf(button);
    // Example: with A, B and C, a checked A passes the check to B, and a checked C also passes it
    // to B. Returns true so that the caller refreshes, since setChecked sends no triggered signal.
    buttons[index == 0 ? 1 : index - 1]->setChecked(true);
    return true;
}

void Form_localization::on_action_remove_language_triggered()
{
    int const id = target_language();
    if (id == current_language)
        return;
    auto const button_of = [id](QList<QAction*> const& buttons) {
        return *std::find_if(buttons.begin(), buttons.end(), [id](QAction const* b) { return language_of(b) == id; });
    };

    // The checks move to neighbours before the buttons are deleted. Both groups hold the current
    // language and the removed one, so each still has a checked language afterwards.
    QList<QAction*> const source_buttons = source_bar->actions();
    QAction* const source = button_of(source_buttons);
    if (check_neighbour(source_buttons, source)) {
        refresh_rows();
        resize_columns();
        update_translate_state();
        show_source_text();
    }
    source_group->removeAction(source);
    delete source;

    QList<QAction*> const target_buttons = target_language_actions();
    QAction* const target = button_of(target_buttons);
    if (check_neighbour(target_buttons, target)) {
        refresh_rows();
        resize_columns();
        update_remove_state();
        update_translate_state();
        show_target_text();
    }
    target_group->removeAction(target);
    delete target;

    // Finally the language's text is dropped from every row and the id from the caller's list.
    for (Localization_row& row : *rows)
        row.text.RemoveString(id);
    languages->erase(std::remove(languages->begin(), languages->end(), id), languages->end());
}

void Form_localization::on_action_translate_triggered()
{
    run_reporting(this, [this] {
        Form_translate translate(&config, this, source_language(), target_language(), rows);
        run_dialog(translate);
        // Refreshed whether the translate dialog was accepted or not, since it was handed the rows
        // themselves.
        refresh_rows();
        resize_columns();
        show_target_text();
    });
}

QString Form_localization::starting_file_of(int language) const
{
    QString folder = text_file_folder();
    if (folder.isEmpty()) {
        folder = Tovrik::Filesystem::qt_path(config.maps_folder());
        // Else the file dialog starts in the working folder.
        QDir().mkpath(folder);
    }
    // Example: a language named German suggests German.txt in the last used folder.
    return QDir(folder).filePath(QString::fromStdString(config.get_language(language).name) + QLatin1String(".txt"));
}

QString Form_localization::ask_text_file(File_name_asker const& asker,
                                         QString (*dialog)(QWidget*, QString const&, QString const&, QString const&,
                                                           QString*, QFileDialog::Options),
                                         QString const& caption, int language)
{
    QString const start = starting_file_of(language);
    QString const filter = tr_localization("Text Files") + text_files_filter_suffix;
    // A set asker replaces the Qt dialog; both get the same caption, start file and filter.
    QString const chosen =
        asker ? asker(this, caption, start, filter) : dialog(this, caption, start, filter, nullptr, QFileDialog::Options());
    // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        text_file_folder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void Form_localization::on_action_export_triggered()
{
    // Export writes the source language, while import fills the target language.
    QString const path =
        ask_text_file(save_file_name_asker(), &QFileDialog::getSaveFileName, tr_localization("Export"), source_language());
    if (path.isEmpty())
        return;
    // failure names the step in progress, so the catch reports whether opening or writing failed.
    char const* failure = QT_TRANSLATE_NOOP("Form_localization", "Cannot open file for export");
    try {
        Tovrik::Filesystem::Replacing_file file(Tovrik::Filesystem::from_qt_path(path));
        failure = QT_TRANSLATE_NOOP("Form_localization", "Cannot write file for export");
        write_localization_text(file, *rows, source_language());
        // commit runs only after the whole text is written.
        file.commit();
    } catch (...) {
        report_message(this, tr_localization(failure) + '\n' + current_exception_text());
    }
}

void Form_localization::on_action_import_triggered()
{
    QString const path =
        ask_text_file(open_file_name_asker(), &QFileDialog::getOpenFileName, tr_localization("Import"), target_language());
    if (path.isEmpty())
        return;
    // Opened as every file the editor reads, so that what is no regular file (a FIFO
    // would keep the window waiting for a writer) is refused.
    QFile file;
    try {
        file.open(Tovrik::Filesystem::open_for_reading(Tovrik::Filesystem::from_qt_path(path)), QIODevice::ReadOnly,
                  QFileDevice::AutoCloseHandle);
    } catch (...) {
        report_message(this, tr_localization("Cannot open file for import") + '\n' + current_exception_text());
        return;
    }
    // An empty result means success; only then are the table, the widths and the target box
    // refreshed.
    QString const error = read_localization_text(file, QDir::toNativeSeparators(path), *rows, target_language());
    file.close();
    if (!error.isEmpty()) {
        report_message(this, error);
        return;
    }
    refresh_rows();
    resize_columns();
    show_target_text();
}
