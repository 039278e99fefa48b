#include <editor/Src/View/Standard/Plain_text_field.h>

#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

namespace {

// Kept on the document, not the field: a document put in later knows nothing of them.
char const filled_text_property[] = "korvane_filled_text";
char const filled_revision_property[] = "korvane_filled_revision";

// Frame boundaries and paragraph separators are what QTextEdit::toPlainText turns
// into line feeds; unlike it, no-break spaces and line separators stay.
QString plain_text_of(QTextDocument const* document)
{
    QString text = document->toRawText();
    for (QChar& c : text) {
        ushort const unit = c.unicode();
        if (unit == QChar::ParagraphSeparator || unit == 0xfdd0 || unit == 0xfdd1)
            c = QLatin1Char('\n');
    }
    return text;
}

}

void fill_plain_text(QTextEdit* field, QString const& text)
{
    field->setPlainText(text);
    QTextDocument* document = field->document();
    document->setProperty(filled_text_property, text);
    document->setProperty(filled_revision_property, document->revision());
}

QString read_plain_text(QTextEdit const* field)
{
    QTextDocument const* document = field->document();
    QVariant const revision = document->property(filled_revision_property);
    if (revision.isValid() && revision.toInt() == document->revision())
        return document->property(filled_text_property).toString();
    return plain_text_of(document);
}
