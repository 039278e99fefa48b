#pragma once

#include <editor/Src/Localization_row.h>
#include <editor/Src/View/Standard/Form/Form_localization/Column_content_widths.h>

#include <QDialog>
#include <QFileDialog>
#include <QIcon>

#include <functional>
#include <memory>
#include <vector>

class Config;
class Flag_icons;
class QAction;
class QActionGroup;
class QItemSelection;
class QStandardItemModel;
class QToolBar;

namespace Ui {
class Form_localization;
}

// Every multi-language text of the map in one table, shown in a source and a target
// language; the designer types the target text of the selected row, adds and removes
// languages, runs the machine translation and hands a language to a translator as a
// text file. The dialog edits the caller's row list and language list in place and
// never touches the map.
class Form_localization : public QDialog
{
    Q_OBJECT

public:
    // Asks for a file name: (parent, caption, starting name, filter); empty when cancelled.
    using File_name_asker = std::function<QString(QWidget*, QString const&, QString const&, QString const&)>;

    // The defaults are Qt's file dialogs; tests answer instead. Each gives back the
    // function it replaces; an empty one restores the default. Messages go to the
    // editor's message reporter.
    static File_name_asker set_save_file_name_asker(File_name_asker asker);
    static File_name_asker set_open_file_name_asker(File_name_asker asker);
    // Export and Import start in the folder of the last text file chosen in this run,
    // else in the Maps folder; this forgets that folder, as a new run starts.
    static void forget_text_file_folder();

    // languages holds current_language. Both lists belong to the caller and must
    // outlive the dialog.
    Form_localization(QWidget* parent, Config const& config, Flag_icons& flag_icons, std::vector<int>* languages,
                      int current_language, std::vector<Localization_row>* rows);
    ~Form_localization() override;

    void on_action_group_source_languages_triggered();
    void on_action_group_target_languages_triggered();
    void on_table_texts_selection_changed();
    void on_edit_target_text_changed();

private slots:
    void on_action_add_language_triggered();
    void on_action_remove_language_triggered();
    void on_action_translate_triggered();
    void on_action_export_triggered();
    void on_action_import_triggered();

private:
    QAction* make_language_action(int id);
    int source_language() const;
    int target_language() const;
    // -1 when no row is selected.
    int selected_row() const;
    void refresh_row(int row);
    // The status, source and target cells.
    void refresh_text_cells(int row);
    void refresh_rows();
    void show_source_text();
    void show_target_text();
    // Changes the cell in place, and measures it, only when its text or icon differs.
    void set_table_cell(int row, int column, QString const& text, QIcon const& icon = QIcon());
    void measure_cell(int row, int column);
    void update_remove_state();
    void update_translate_state();
    // The widths resizeColumnsToContents would give over every row, from the cells
    // measured as they changed.
    void resize_columns();
    QList<QAction*> target_language_actions() const;
    // Checks the neighbour of the button in the bar (the next one when it is the
    // first, else the one before) when it is the checked one; gives back whether it was.
    bool check_neighbour(QList<QAction*> const& buttons, QAction* button);
    // The language's file name in the folder where Export and Import start.
    QString starting_file_of(int language) const;
    // Asks with the dialog, starting at the language's file; the folder of a chosen
    // file is where the next one starts.
    QString ask_text_file(File_name_asker const& asker,
                          QString (*dialog)(QWidget*, QString const&, QString const&, QString const&, QString*,
                                            QFileDialog::Options),
                          QString const& caption, int language);

    std::unique_ptr<Ui::Form_localization> const ui;
    Config const& config;
    Flag_icons& flag_icons;
    std::vector<int>* const languages;
    int const current_language;
    std::vector<Localization_row>* const rows;
    QStandardItemModel* const model;
    // Loaded once: every row shows one of the two.
    QIcon const text_present_icon;
    QIcon const text_missing_icon;
    Column_content_widths content_widths;
    QActionGroup* const source_group;
    QActionGroup* const target_group;
    QToolBar* source_bar = nullptr;
    QToolBar* target_bar = nullptr;
    QAction* separator = nullptr;
};

// A text as a table cell shows it: line feeds as spaces, cut after 32 characters.
QString abbreviate_for_cell(QString text);
