#pragma once

#include <QBrush>
#include <QString>

#include <boost/optional.hpp>

namespace Tovrik::Qt {

class RichTextBuilder;

// The named arguments of RichTextBuilder::insert, given in any number and any
// order: RichTextFormat().weight(75).italic(true). A property not given is not
// set, so the text takes the document's default for it.
class RichTextFormat
{
public:
    RichTextFormat& family(QString const& value) { family_ = value; return *this; }
    RichTextFormat& point_size(double value) { point_size_ = value; return *this; }
    // Qt's classic weight scale (0 to 99: 50 normal, 75 bold) or a Qt 6 weight
    // (100 to 1000: QFont::Normal is 400, QFont::Bold 700).
    RichTextFormat& weight(int value) { weight_ = value; return *this; }
    RichTextFormat& italic(bool value) { italic_ = value; return *this; }
    RichTextFormat& strike_out(bool value) { strike_out_ = value; return *this; }
    RichTextFormat& underline(bool value) { underline_ = value; return *this; }
    RichTextFormat& foreground(QBrush const& value) { foreground_ = value; return *this; }
    RichTextFormat& background(QBrush const& value) { background_ = value; return *this; }

private:
    friend class RichTextBuilder;

    boost::optional<QString> family_;
    boost::optional<double> point_size_;
    boost::optional<int> weight_;
    boost::optional<bool> italic_;
    boost::optional<bool> strike_out_;
    boost::optional<bool> underline_;
    boost::optional<QBrush> foreground_;
    boost::optional<QBrush> background_;
};

}
