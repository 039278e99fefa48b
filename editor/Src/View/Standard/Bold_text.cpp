/*
 * Returns the text as one rich-text run at weight 75, for a bold label.
 */
#include <editor/Src/View/Standard/Bold_text.h>

#include <tovrik_qt/RichTextBuilder.h>

QString bold_text(QString const& text)
{
    Tovrik::Qt::RichTextBuilder builder;
    builder.insert(text, Tovrik::Qt::RichTextFormat().weight(75));
    return builder.text();
}
