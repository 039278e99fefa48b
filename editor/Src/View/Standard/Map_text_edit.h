#pragma once

#include <QTextEdit>

// The field of a multi-line map text. It takes plain text only, whatever is pasted or
// dropped, and never grows past the longest text a map file holds: typing stops at the
// limit, and a paste, a drop or an input method's text goes in as far as it fits,
// never cutting a character in half. Fill and read it with fill_plain_text and
// read_plain_text.
class Map_text_edit : public QTextEdit {
    Q_OBJECT

public:
    explicit Map_text_edit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(QMimeData const* source) const override;
    void insertFromMimeData(QMimeData const* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many units can still go in where the selection stands, the selected text
    // and `replaced` more units counting as gone.
    qsizetype room(qsizetype replaced = 0) const;
};
