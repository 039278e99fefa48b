/*
 * Appends text to a QTextDocument through a cursor and returns the document as HTML. Each piece
 * gets a fresh character format that holds only the properties given. Weights below 100 are taken
 * as Qt's classic scale and mapped to the nearest named Qt 6 weight before they are set.
 */
#include <tovrik_qt/RichTextBuilder.h>

#include <QFont>
#include <QTextCharFormat>

#include <cstdlib>
#include <iterator>

namespace Tovrik::Qt {

namespace {

// One named weight, given on both scales.
struct Weight_step
{
    int classic;
    QFont::Weight open_type;
};

// Qt 4 and 5 named weights on the 0..99 scale callers use, and their Qt 6
// (OpenType 100..900) counterparts.
constexpr Weight_step weight_steps[] = {
    {0, QFont::Thin},    {12, QFont::ExtraLight}, {25, QFont::Light},
    {50, QFont::Normal}, {57, QFont::Medium},     {63, QFont::DemiBold},
    {75, QFont::Bold},   {81, QFont::ExtraBold},  {87, QFont::Black},
};

// Weights from here up are already on the Qt 6 scale.
constexpr int first_open_type_weight = 100;

// A classic weight becomes the Qt 6 weight of the nearest classic named weight; a
// Qt 6 weight (QFont::Bold is 700) passes unchanged.
int open_type_weight(int classic_weight)
{
    // Classic weights end at 99, so 100 and above pass through unchanged.
    if (classic_weight >= first_open_type_weight)
        return classic_weight;
    // Strict less-than keeps the earlier step on a tie: 6 lies 6 from both 0 and 12 and gives
    // Thin. By the same rule 70 lies 5 from 75 and gives Bold, and a negative weight gives Thin.
    auto const* nearest = std::begin(weight_steps);
    for (auto const& step : weight_steps)
        if (std::abs(step.classic - classic_weight) < std::abs(nearest->classic - classic_weight))
            nearest = &step;
    return nearest->open_type;
}

}

RichTextBuilder::RichTextBuilder()
    : cursor_(&document_)
{
}

RichTextBuilder::~RichTextBuilder() = default;

RichTextBuilder& RichTextBuilder::insert_impl(
    QString const& text, boost::optional<QString> const& family,
    boost::optional<double> const& point_size, boost::optional<int> const& weight,
    boost::optional<bool> const& italic, boost::optional<bool> const& strike_out,
    boost::optional<bool> const& underline, boost::optional<QBrush> const& foreground,
    boost::optional<QBrush> const& background)
{
    // A fresh format per call carries no property over from earlier text.
    QTextCharFormat format;
    if (family)
        format.setFontFamilies({*family});
    if (point_size)
        format.setFontPointSize(*point_size);
    if (weight)
        format.setFontWeight(open_type_weight(*weight));
    if (italic)
        format.setFontItalic(*italic);
    if (strike_out)
        format.setFontStrikeOut(*strike_out);
    if (underline)
        format.setFontUnderline(*underline);
    if (foreground)
        format.setForeground(*foreground);
    if (background)
        format.setBackground(*background);
    cursor_.insertText(text, format);
    return *this;
}

RichTextBuilder& RichTextBuilder::endl()
{
    // The empty format keeps the paragraph break from taking the previous piece's properties.
    cursor_.insertText(QStringLiteral("\n"), QTextCharFormat());
    return *this;
}

QString RichTextBuilder::text() const
{
    return document_.toHtml();
}

}
