/*
 * Keeps the multi-line field within max_map_text_length units. Each way text enters is checked
 * against room(), the units left once the selection and any replaced units count as gone. A key
 * press that would not fit is swallowed whole. Pasted, dropped or input-method text is cut by
 * start_that_fits to what fits.
 */
#include <editor/Src/View/Standard/Map_text_edit.h>

#include <editor/Src/Map_text_length.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The units a key press adds to the text: a line break, or the key's text. Shortcuts,
// moves and deletions add nothing; a paste by key arrives at insertFromMimeData.
qsizetype units_typed(QKeyEvent const* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 1;
    QString const text = event->text();
    // A key with Ctrl held is taken for a shortcut, whatever text it carries.
    if (text.isEmpty() || event->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    QChar const first = text.at(0);
    // Control characters such as Backspace's add nothing, but a tab is inserted.
    if (first.category() == QChar::Other_Control && first != QLatin1Char('\t'))
        return 0;
    return text.size();
}

}

Map_text_edit::Map_text_edit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
}

bool Map_text_edit::canInsertFromMimeData(QMimeData const* source) const
{
    return source->hasText();
}

void Map_text_edit::insertFromMimeData(QMimeData const* source)
{
    QString const text = start_that_fits(source->text(), room());
    if (!text.isEmpty())
        insertPlainText(text);
}

void Map_text_edit::keyPressEvent(QKeyEvent* event)
{
    qsizetype const typed = isReadOnly() ? 0 : units_typed(event);
    // Keys that add nothing still pass when no room is left, so moving and deleting keep working;
    // accepting the event keeps it from going further.
    if (typed > 0 && typed > room()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void Map_text_edit::inputMethodEvent(QInputMethodEvent* event)
{
    QString const commit = event->commitString();
    // The units the commit replaces leave with it, so they add to the room.
    QString const fitting = start_that_fits(commit, room(event->replacementLength()));
    if (fitting.size() == commit.size()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // The new event keeps the preedit text and the replacement range and commits only the part
    // that fits.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&cut);
    event->accept();
}

qsizetype Map_text_edit::room(qsizetype replaced) const
{
    QTextCursor const cursor = textCursor();
    // The document counts one paragraph separator more than the text has.
    qsizetype const length = document()->characterCount() - 1;
    // With 10 units in the text, 3 of them selected and none replaced, 7 are kept and the room is
    // the limit less 7.
    qsizetype const kept = length - (cursor.selectionEnd() - cursor.selectionStart()) - replaced;
    return max_map_text_length - kept;
}
