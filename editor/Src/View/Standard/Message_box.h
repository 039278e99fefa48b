#pragma once

#include <QMessageBox>

class QShowEvent;

// A message box that stays within its screen. A message that would make the box
// taller than the screen, a list of files as a rule, shows its first line, the one
// that says what the list is, and a note that the whole list is in the details,
// where it scrolls; a message of one line stays whole in the box.
class Message_box : public QMessageBox {
public:
    Message_box(Icon icon, QString const& title, QString const& message, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fits_screen() const;
};
