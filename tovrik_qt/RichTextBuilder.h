#pragma once

#include <tovrik_qt/RichTextFormat.h>

#include <tovrik_qt_export.h>

#include <QBrush>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <boost/optional.hpp>

namespace Tovrik::Qt {

// Builds a small rich-text fragment piece by piece, each piece with its own
// character format, and hands it out as Qt's HTML.
class RichTextBuilder
{
public:
    TOVRIK_QT_EXPORT RichTextBuilder();
    TOVRIK_QT_EXPORT ~RichTextBuilder();

    RichTextBuilder(RichTextBuilder const&) = delete;
    RichTextBuilder& operator=(RichTextBuilder const&) = delete;

    // Appends text with exactly the given format, not merged with the
    // format of the text before it.
    RichTextBuilder& insert(QString const& text, RichTextFormat const& format = RichTextFormat())
    {
        return insert_impl(text, format.family_, format.point_size_, format.weight_,
                           format.italic_, format.strike_out_, format.underline_,
                           format.foreground_, format.background_);
    }

    // Starts a new paragraph.
    TOVRIK_QT_EXPORT RichTextBuilder& endl();

    TOVRIK_QT_EXPORT QString text() const;

private:
    TOVRIK_QT_EXPORT RichTextBuilder& insert_impl(
        QString const& text, boost::optional<QString> const& family,
        boost::optional<double> const& point_size, boost::optional<int> const& weight,
        boost::optional<bool> const& italic, boost::optional<bool> const& strike_out,
        boost::optional<bool> const& underline, boost::optional<QBrush> const& foreground,
        boost::optional<QBrush> const& background);

    QTextDocument document_;
    QTextCursor cursor_;
};

}
