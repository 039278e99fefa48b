#include <engine/Model/Value_coding.h>

#include <engine/Model/Matrix.h>

#include <stdexcept>

namespace Korvane {
namespace {

// The game reads coordinates and sizes as single bytes.
void write_byte_pair(boost::archive::binary_oarchive& ar, int first, int second, char const* what)
{
    auto const a = checked_field<std::uint8_t>(first, what);
    auto const b = checked_field<std::uint8_t>(second, what);
    write_u8(ar, a);
    write_u8(ar, b);
}

// A text's length field is 16 bits wide.
std::uint16_t text_length(QString const& text)
{
    return checked_field<std::uint16_t>(text.size(), "text length");
}

std::vector<int> const* current_ls = nullptr;

} // namespace

void ovyx_load(boost::archive::binary_iarchive& ar, Race& value, unsigned int /*version*/)
{
    int const byte = read_u8(ar);
    if (byte >= race_count && byte != random_race)
        throw Format_error("race " + std::to_string(byte) + " is out of range");
    value = static_cast<Race>(byte);
}

void ovyx_save(boost::archive::binary_oarchive& ar, QPoint const& value, unsigned int /*version*/)
{
    write_byte_pair(ar, value.x(), value.y(), "coordinate");
}

void ovyx_load(boost::archive::binary_iarchive& ar, QPoint& value, unsigned int /*version*/)
{
    int const x = read_u8(ar);
    int const y = read_u8(ar);
    value = QPoint(x, y);
}

void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& value, unsigned int /*version*/)
{
    write_byte_pair(ar, value.width(), value.height(), "size");
}

void ovyx_load(boost::archive::binary_iarchive& ar, QSize& value, unsigned int /*version*/)
{
    int const width = read_u8(ar);
    int const height = read_u8(ar);
    value = QSize(width, height);
}

void ovyx_save(boost::archive::binary_oarchive& ar, QString const& value, unsigned int /*version*/)
{
    auto const length = text_length(value);
    std::vector<unsigned char> bytes(2 * std::size_t(length));
    for (std::size_t i = 0; i < length; ++i) {
        auto const unit = value.at(qsizetype(i)).unicode();
        bytes[2 * i] = static_cast<unsigned char>(unit);
        bytes[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
    write_u16(ar, length);
    if (length > 0)
        ar.save_binary(bytes.data(), bytes.size());
}

void ovyx_load(boost::archive::binary_iarchive& ar, QString& value, unsigned int /*version*/)
{
    std::size_t const length = read_u16(ar);
    if (length == 0) {
        value = QString();
        return;
    }
    std::vector<unsigned char> bytes(2 * length);
    ar.load_binary(bytes.data(), bytes.size());
    std::vector<char16_t> units(length);
    for (std::size_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    value = QString::fromUtf16(units.data(), qsizetype(length));
}

void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& size, Passability_matrix const& matrix,
               unsigned int version)
{
    QSize const held = Korvane::size(matrix);
    if (held.width() < size.width() || (size.width() > 0 && held.height() < size.height()))
        throw Format_error("footprint matrix is smaller than its size");
    ovyx_save(ar, size, version);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            write_u8(ar, static_cast<std::uint8_t>(matrix[x][y]));
}

void ovyx_load(boost::archive::binary_iarchive& ar, QSize& size, Passability_matrix& matrix, unsigned int version)
{
    ovyx_load(ar, size, version);
    assign(&matrix, size, yes);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            ovyx_load(ar, matrix[x][y], version);
}

void ovyx_save(boost::archive::binary_oarchive& ar, MLString const& value, unsigned int version,
               std::vector<int> const& ls)
{
    // Every text is checked before the first one is written: a text too long for its
    // field writes nothing of the string.
    std::vector<QString> texts;
    for (int const language : ls) {
        texts.push_back(value.GetString(language));
        text_length(texts.back());
    }
    for (QString const& text : texts)
        ovyx_save(ar, text, version);
}

void ovyx_load(boost::archive::binary_iarchive& ar, MLString& value, unsigned int version,
               std::vector<int> const& ls)
{
    QString text;
    if (version == 2) {
        ovyx_load(ar, text, version);
        value.SetString(0, text);
        return;
    }
    for (int const language : ls) {
        ovyx_load(ar, text, version);
        value.SetString(language, text);
    }
}

void set_ls_context(std::vector<int> const& ls)
{
    current_ls = &ls;
}

std::vector<int> const& ls_context()
{
    if (!current_ls)
        throw std::logic_error("no current language list: set_ls_context was never called");
    return *current_ls;
}

} // namespace Korvane
