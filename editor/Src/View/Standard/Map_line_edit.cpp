#include <editor/Src/View/Standard/Map_line_edit.h>

#include <editor/Src/Map_text_length.h>

#include <limits>

namespace {

// Takes out what lies past the longest map text, from what was just inserted: the units
// right before position, the cursor standing behind an insertion.
void cut_to_the_longest_text(QString& input, int& position)
{
    qsizetype const excess = input.size() - max_map_text_length;
    if (excess <= 0)
        return;
    qsizetype const end = std::max<qsizetype>(position, excess);
    QString const kept_of_insertion = start_that_fits(input.left(end), end - excess);
    input = kept_of_insertion + input.mid(end);
    position = int(kept_of_insertion.size());
}

}

Map_line_edit::One_line::One_line(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State Map_line_edit::One_line::validate(QString& input, int& position) const
{
    if (filling)
        return Acceptable;
    fold_into_one_line(input, position);
    cut_to_the_longest_text(input, position);
    return Acceptable;
}

Map_line_edit::Map_line_edit(QWidget* parent)
    : QLineEdit(parent)
    , one_line(new One_line(this))
{
    // The limit is the validator's, which cuts between characters; the line edit's own
    // would cut at any unit and stops at 32767 by default.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(one_line);
}

void Map_line_edit::fill(QString const& text)
{
    one_line->filling = true;
    setText(text);
    one_line->filling = false;
}
