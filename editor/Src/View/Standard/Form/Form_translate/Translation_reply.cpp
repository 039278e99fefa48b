#include <editor/Src/View/Standard/Form/Form_translate/Translation_reply.h>

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace {

// No reply of the service nests this deep; the limit keeps the reading, which recurses
// once per level, from running off the stack.
constexpr std::size_t max_depth = 512;

int hex_value(QChar c)
{
    char16_t const u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads the reply in one pass and keeps each text that stands where a sentence does:
// first in an entry of the first list. A left-out element is no value but counts in
// the places of the elements after it.
class Reply_reader {
public:
    explicit Reply_reader(QString reply)
        : reply_(std::move(reply))
    {
    }

    std::optional<QStringList> sentences()
    {
        skip_space();
        if (!value())
            return std::nullopt;
        skip_space();
        if (position_ != reply_.size())
            return std::nullopt;
        return sentences_;
    }

private:
    // The place of a member of an object on the path: no list's.
    static constexpr int in_object = -1;

    bool at_end() const { return position_ == reply_.size(); }
    bool at(char16_t c) const { return is_at(position_, c); }
    bool is_at(qsizetype place, char16_t c) const { return place < reply_.size() && reply_[place] == QChar(c); }
    bool digit_at(qsizetype place) const
    {
        return place < reply_.size() && reply_[place] >= QLatin1Char('0') && reply_[place] <= QLatin1Char('9');
    }
    qsizetype end_of_digits(qsizetype place) const
    {
        while (digit_at(place))
            ++place;
        return place;
    }

    void skip_space()
    {
        while (at(' ') || at('\t') || at('\n') || at('\r'))
            ++position_;
    }

    bool value()
    {
        if (at('['))
            return list();
        if (at('{'))
            return object();
        if (at('"'))
            return sentence_or_other_text();
        return literal();
    }

    bool sentence_or_other_text()
    {
        QString text;
        if (!string(&text))
            return false;
        if (path_.size() == 3 && path_[0] == 0 && path_[1] != in_object && path_[2] == 0)
            sentences_.append(text);
        return true;
    }

    // Every element may be left out: "[]" and "[,]" hold no value.
    bool list()
    {
        if (!enter(0))
            return false;
        for (;;) {
            skip_space();
            if (!at(',') && !at(']') && !value())
                return false;
            Next const next = after_element(']');
            if (next != Next::element)
                return next == Next::end;
            ++path_.back();
        }
    }

    bool object()
    {
        if (!enter(in_object))
            return false;
        skip_space();
        if (at('}')) {
            leave();
            return true;
        }
        for (;;) {
            if (!member())
                return false;
            Next const next = after_element('}');
            if (next != Next::element)
                return next == Next::end;
        }
    }

    bool member()
    {
        QString name;
        skip_space();
        if (!at('"') || !string(&name))
            return false;
        skip_space();
        if (!at(':'))
            return false;
        ++position_;
        skip_space();
        return value();
    }

    enum class Next { element, end, broken };

    // What follows an element: a comma and the next one, or the closing mark.
    Next after_element(char16_t close)
    {
        skip_space();
        if (at(close)) {
            leave();
            return Next::end;
        }
        if (!at(','))
            return Next::broken;
        ++position_;
        return Next::element;
    }

    bool enter(int place)
    {
        if (path_.size() == max_depth)
            return false;
        ++position_;
        path_.push_back(place);
        return true;
    }

    void leave()
    {
        ++position_;
        path_.pop_back();
    }

    bool string(QString* text)
    {
        for (++position_; !at_end();) {
            QChar const c = reply_[position_++];
            if (c == QLatin1Char('"'))
                return true;
            if (c != QLatin1Char('\\'))
                text->append(c);
            else if (!escape(text))
                return false;
        }
        return false;
    }

    bool escape(QString* text)
    {
        if (at_end())
            return false;
        QChar const c = reply_[position_++];
        if (c == QLatin1Char('u'))
            return unit(text);
        // The quote, the backslash and the slash stand for themselves; so does any other
        // character, which strict JSON would refuse.
        static QString const letters = QStringLiteral("bfnrt");
        static QString const controls = QStringLiteral("\b\f\n\r\t");
        qsizetype const control = letters.indexOf(c);
        text->append(control < 0 ? c : controls[control]);
        return true;
    }

    // \uXXXX is one UTF-16 unit: the two escapes of a surrogate pair make its character.
    // A map text holds whole characters only, and no NUL, at which a reader that takes
    // the text for a C string would cut it: half a pair alone, or a NUL, becomes U+FFFD.
    bool unit(QString* text)
    {
        std::optional<char16_t> const code = hex_unit(position_);
        if (!code)
            return false;
        position_ += 4;
        if (QChar::isHighSurrogate(*code)) {
            if (std::optional<char16_t> const low = escaped_low_surrogate()) {
                position_ += 6;
                text->append(QChar(*code));
                text->append(QChar(*low));
                return true;
            }
        }
        bool const holdable = *code != 0 && !QChar::isSurrogate(*code);
        text->append(holdable ? QChar(*code) : QChar(QChar::ReplacementCharacter));
        return true;
    }

    // The unit of the four hexadecimal digits from place on.
    std::optional<char16_t> hex_unit(qsizetype place) const
    {
        if (reply_.size() - place < 4)
            return std::nullopt;
        char16_t code = 0;
        for (qsizetype const end = place + 4; place < end; ++place) {
            int const value = hex_value(reply_[place]);
            if (value < 0)
                return std::nullopt;
            code = static_cast<char16_t>(code * 16 + value);
        }
        return code;
    }

    // The second half of a surrogate pair, when the next escape gives one.
    std::optional<char16_t> escaped_low_surrogate() const
    {
        if (!is_at(position_, '\\') || !is_at(position_ + 1, 'u'))
            return std::nullopt;
        std::optional<char16_t> const code = hex_unit(position_ + 2);
        if (!code || !QChar::isLowSurrogate(*code))
            return std::nullopt;
        return code;
    }

    // A number, true, false or null: nothing the translation needs. Each character is
    // looked at once, however many literals the reply holds.
    bool literal()
    {
        for (QLatin1String const name : {QLatin1String("true"), QLatin1String("false"), QLatin1String("null")}) {
            if (QStringView(reply_).sliced(position_).startsWith(name)) {
                position_ += name.size();
                return true;
            }
        }
        return number();
    }

    // A number as JSON writes it. A fraction or an exponent counts only whole: in "1."
    // and in "1e" the number is "1", and the mark after it breaks the list.
    bool number()
    {
        qsizetype end = is_at(position_, '-') ? position_ + 1 : position_;
        if (is_at(end, '0'))
            ++end;
        else if (digit_at(end))
            end = end_of_digits(end);
        else
            return false;
        if (is_at(end, '.') && digit_at(end + 1))
            end = end_of_digits(end + 1);
        if (is_at(end, 'e') || is_at(end, 'E')) {
            qsizetype const sign = end + 1;
            qsizetype const digits = is_at(sign, '+') || is_at(sign, '-') ? sign + 1 : sign;
            if (digit_at(digits))
                end = end_of_digits(digits);
        }
        position_ = end;
        return true;
    }

    QString const reply_;
    qsizetype position_ = 0;
    // The place of every value that encloses the one being read, outermost first.
    std::vector<int> path_;
    QStringList sentences_;
};

}

std::optional<QStringList> translation_sentences(QByteArray const& reply)
{
    qsizetype const nul = reply.indexOf('\0');
    return Reply_reader(QString::fromUtf8(nul < 0 ? reply : reply.left(nul))).sentences();
}
