#include <engine/Model/Value_coding.h>

#include <engine/Model/Matrix.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <boost/container/small_vector.hpp>
#include <boost/optional.hpp>

#include <stdexcept>

namespace Korvane {
namespace {

// The game reads coordinates and sizes as single bytes.
std::array<std::uint8_t, 2> byte_pair(int first, int second, char const* what)
{
    return {checked_field<std::uint8_t>(first, what), checked_field<std::uint8_t>(second, what)};
}

void write_byte_pair(boost::archive::binary_oarchive& ar, int first, int second, char const* what)
{
    auto const pair = byte_pair(first, second, what);
    ar.save_binary(pair.data(), pair.size());
}

// Zero-extended.
std::array<int, 2> read_byte_pair(boost::archive::binary_iarchive& ar)
{
    std::uint8_t pair[2];
    ar.load_binary(pair, sizeof pair);
    return {pair[0], pair[1]};
}

// A text's length field is 16 bits wide.
std::uint16_t text_length(QString const& text)
{
    return checked_field<std::uint16_t>(text.size(), "text length");
}

// The widest a footprint column can be: its height is a one-byte field.
constexpr std::size_t max_column = std::numeric_limits<std::uint8_t>::max();

// A copy, not a reference: the map's and the file's savers set it from lists that
// end with them, and nothing may read a list that is gone.
boost::optional<std::vector<int>> current_ls;

// Raises Format_error for a value that names no race.
Race checked_race(int value)
{
    if ((value < 0 || value >= race_count) && value != random_race)
        throw Format_error("race " + std::to_string(value) + " is out of range");
    return static_cast<Race>(value);
}

} // namespace

void ovyx_save(boost::archive::binary_oarchive& ar, Race value, unsigned int /*version*/)
{
    write_u8(ar, std::uint8_t(checked_race(value)));
}

void ovyx_load(boost::archive::binary_iarchive& ar, Race& value, unsigned int /*version*/)
{
    value = checked_race(read_u8(ar));
}

void ovyx_save(boost::archive::binary_oarchive& ar, QPoint const& value, unsigned int /*version*/)
{
    write_byte_pair(ar, value.x(), value.y(), "coordinate");
}

void ovyx_load(boost::archive::binary_iarchive& ar, QPoint& value, unsigned int /*version*/)
{
    auto const [x, y] = read_byte_pair(ar);
    value = QPoint(x, y);
}

void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& value, unsigned int /*version*/)
{
    write_byte_pair(ar, value.width(), value.height(), "size");
}

void ovyx_load(boost::archive::binary_iarchive& ar, QSize& value, unsigned int /*version*/)
{
    auto const [width, height] = read_byte_pair(ar);
    value = QSize(width, height);
}

// The length and the units go out in runs of a chunk each, the length leading the
// first, all put in file order (least significant byte first) on the way: a text of
// a map (a name, an id) is one write.
void ovyx_save(boost::archive::binary_oarchive& ar, QString const& value, unsigned int /*version*/)
{
    auto const length = text_length(value);
    constexpr qsizetype chunk_units = 256;
    char16_t chunk[chunk_units];
    chunk[0] = qToLittleEndian<char16_t>(length);
    qsizetype leading = 1;
    qsizetype done = 0;
    do {
        qsizetype const units = std::min(chunk_units - leading, length - done);
        qToLittleEndian<char16_t>(value.utf16() + done, units, chunk + leading);
        ar.save_binary(chunk, std::size_t(leading + units) * sizeof(char16_t));
        done += units;
        leading = 0;
    } while (done < length);
}

void ovyx_load(boost::archive::binary_iarchive& ar, QString& value, unsigned int /*version*/)
{
    qsizetype const length = read_u16(ar);
    if (length == 0) {
        value = QString();
        return;
    }
    QString text(length, Qt::Uninitialized);
    ar.load_binary(text.data(), std::size_t(length) * sizeof(char16_t));
    qFromLittleEndian<char16_t>(text.constData(), length, text.data());
    value = std::move(text);
}

void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& size, Passability_matrix const& matrix,
               unsigned int /*version*/)
{
    QSize const held = Korvane::size(matrix);
    if (held.width() < size.width() || (size.width() > 0 && held.height() < size.height()))
        throw Format_error("footprint matrix is smaller than its size");
    // Every cell is checked before the size, which leads the footprint; then the whole
    // footprint goes in one write. A map's footprints are small: their bytes need no
    // allocation.
    std::size_t const cell_count = std::size_t(std::max(size.width(), 0)) * std::size_t(std::max(size.height(), 0));
    boost::container::small_vector<std::uint8_t, 64> bytes;
    bytes.reserve(2 + cell_count);
    bytes.resize(2);
    for (int x = 0; x < size.width() && size.height() > 0; ++x)
        std::transform(matrix[x].begin(), matrix[x].begin() + size.height(), std::back_inserter(bytes),
                       coded_byte_of_enum<Passability>);
    auto const size_bytes = byte_pair(size.width(), size.height(), "size");
    std::copy(size_bytes.begin(), size_bytes.end(), bytes.begin());
    ar.save_binary(bytes.data(), bytes.size());
}

void ovyx_load(boost::archive::binary_iarchive& ar, QSize& size, Passability_matrix& matrix, unsigned int version)
{
    ovyx_load(ar, size, version);
    // Every cell yes at the new size, as assign leaves it, but without a model column
    // to copy: each column is allocated once.
    matrix.resize(std::size_t(size.width()));
    for (auto& column : matrix)
        column.assign(std::size_t(size.height()), yes);
    std::uint8_t column_bytes[max_column];
    for (auto& column : matrix) {
        ar.load_binary(column_bytes, column.size());
        std::transform(column_bytes, column_bytes + column.size(), column.begin(), enum_of_coded_byte<Passability>);
    }
}

void ovyx_save(boost::archive::binary_oarchive& ar, MLString const& value, unsigned int version,
               std::vector<int> const& ls)
{
    // Every text is checked before the first one is written: a text too long for its
    // field writes nothing of the string.
    for (int const language : ls)
        text_length(value.GetString(language));
    for (int const language : ls)
        ovyx_save(ar, value.GetString(language), version);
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
    if (current_ls)
        current_ls->assign(ls.begin(), ls.end());
    else
        current_ls = ls;
}

std::vector<int> const& ls_context()
{
    if (!current_ls)
        throw std::logic_error("no current language list: set_ls_context was never called");
    return *current_ls;
}

} // namespace Korvane
