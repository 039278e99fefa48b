#pragma once

#include <QLineEdit>
#include <QValidator>

// The field of a one-line map text (a map name, a map event's name, a town's name).
// Whatever the designer types, pastes, drops or enters through an input method
// becomes one line: line breaks and tabs turn into spaces, a carriage return and line
// feed into one. The text never grows past the longest text a map file holds; an
// insertion goes in as far as it fits, never cutting a character in half.
class Map_line_edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Map_line_edit(QWidget* parent = nullptr);

    // Shows a stored text as it is, line breaks included, so that a dialog accepted
    // untouched gives it back unchanged; the first edit folds it into one line.
    void fill(QString const& text);

private:
    class One_line : public QValidator {
    public:
        explicit One_line(QObject* parent);
        bool filling = false;
        State validate(QString& input, int& position) const override;
    };

    One_line* one_line;
};
