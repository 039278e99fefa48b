/*
 * Builds the read-only translations dialog. The constructor orders the map's languages with the
 * editor's current language first and shows the field's present text under its flag, with a "*" on
 * the group title when it differs from the stored text. It then swaps the designer's layout of the
 * translations group for a grid and fills one row per language through add_translation_row: a
 * flag, a fixed gap and a wrapped plain-text label. flag_icons_ is kept for both steps, while the
 * Config is read only in the constructor.
 */
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>

#include "ui_Form_translation.h"

#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int flag_size = 32;

// The current language first, the others in the map's order.
std::vector<int> current_language_first(std::vector<int> languages, int current_language)
{
    // Erase-remove drops every copy of current_language before one is put in front: {3, 1, 2} with
    // 1 current becomes {3, 2}, then {1, 3, 2}.
    languages.erase(std::remove(languages.begin(), languages.end(), current_language), languages.end());
    languages.insert(languages.begin(), current_language);
    return languages;
}

}

Form_translation::Form_translation(Config const* config, Flag_icons* flag_icons, QWidget* parent,
                                   std::vector<int> const& languages, int current_language,
                                   QString const& current_text, Korvane::MLString const& text)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_translation>())
    , flag_icons_(flag_icons)
{
    ui->setupUi(this);
    // The window opens under the cursor while the designer holds the mouse button in
    // the field; the dialog keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // A row's index is its place in this list, so the current language always takes row 0.
    std::vector<int> const rows = current_language_first(languages, current_language);
    QString const current_country = config->get_language(current_language).country_code;
    if (current_text != text.GetString(current_language))
        ui->groupbox_current_text->setTitle(ui->groupbox_current_text->title() + QLatin1Char('*'));
    ui->label_current_text_flag_pixmap->setPixmap(make_flag_icon(*flag_icons_, current_country).pixmap(flag_size, flag_size));
    ui->label_current_text->setText(current_text);

    // A widget holds one layout at most, so the old one must go before the grid can be set on the
    // group box; its widgets stay as the box's children.
    delete ui->groupbox_translations->layout();
    auto* grid = new QGridLayout(ui->groupbox_translations);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int const language = rows[row];
        add_translation_row(grid, static_cast<int>(row), config->get_language(language).country_code,
                            text.GetString(language));
    }
}

Form_translation::~Form_translation() = default;

void Form_translation::add_translation_row(QGridLayout* grid, int row, QString const& country_code,
                                           QString const& text)
{
    auto* flag_column = new QVBoxLayout;
    auto* flag = new QLabel(ui->groupbox_translations);
    flag->setPixmap(make_flag_icon(*flag_icons_, country_code).pixmap(flag_size, flag_size));
    flag->setAlignment(Qt::AlignCenter);
    flag_column->addWidget(flag);
    // The expanding spacer keeps the flag at the top of its cell when the text beside it wraps
    // onto several lines.
    flag_column->addItem(new QSpacerItem(20, 5, QSizePolicy::Expanding, QSizePolicy::Expanding));
    grid->addLayout(flag_column, row, 0);

    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 1);

    auto* text_row = new QHBoxLayout;
    auto* text_column = new QVBoxLayout;
    auto* label = new QLabel(ui->groupbox_translations);
    // The same minimum width as the current text's label keeps the two text columns lined up.
    label->setMinimumWidth(ui->label_current_text->minimumWidth());
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    text_column->addWidget(label);
    text_column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    text_row->addLayout(text_column);
    text_row->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(text_row, row, 2);
}
