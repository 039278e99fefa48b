/*
 * Pins down the byte layout of the engine's value coding. Enumerations, points and sizes are
 * single bytes; a text is a 16-bit length followed by UTF-16 units; a footprint is its size
 * followed by cells; a multi-language string is one text per listed language. Values are saved
 * into headerless binary archives and compared byte for byte, and the same bytes are loaded back.
 * Bytes outside an enumeration's table and values too wide for their field raise Format_error,
 * with nothing written. Cut input and a full output raise the archive's stream errors. The
 * language list context is checked last, including in a freshly started process.
 */
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Value_coding.h>
#include <engine/tests/support/Value_coding_helpers.h>
#include <tests/support/Archive_bytes.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <streambuf>

using namespace Korvane;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::ml;
using korvane_test::save_bytes;
using korvane_test::to_hex;

namespace {

using Loader = std::function<void(boost::archive::binary_iarchive&)>;
using Saver = std::function<void(boost::archive::binary_oarchive&)>;

// A shared matcher: the callable must throw archive_exception with the code input_stream_error.
auto const input_stream_error =
    korvane_test::throws_archive_error(boost::archive::archive_exception::input_stream_error);

template <class E>
std::function<int(boost::archive::binary_iarchive&)> enum_reader()
{
    // Reads one value of E at version 4 into a zero-initialised variable and returns it as an int,
    // so every enumeration fits one table of cases.
    return [](boost::archive::binary_iarchive& ar) {
        E value{};
        ovyx_load(ar, value, 4u);
        return int(value);
    };
}

template <class E>
std::function<void(boost::archive::binary_oarchive&, int)> enum_writer()
{
    // The int is cast to E unchecked, so out-of-table values such as -1 or 256 reach ovyx_save,
    // which must then refuse them.
    return [](boost::archive::binary_oarchive& ar, int value) { ovyx_save(ar, static_cast<E>(value), 4u); };
}

} // namespace

// What the engine writes it must read back: a value is written exactly when its
// byte is read, and then as that byte.
TEST(Value_coding, every_enumeration_writes_exactly_the_values_it_reads)
{
    struct Case {
        char const* name;
        std::function<int(boost::archive::binary_iarchive&)> read;
        std::function<void(boost::archive::binary_oarchive&, int)> write;
    };
    std::vector<Case> const cases = {
        {"terrain", enum_reader<Terrain>(), enum_writer<Terrain>()},
        {"stream", enum_reader<Stream>(), enum_writer<Stream>()},
        {"passability", enum_reader<Passability>(), enum_writer<Passability>()},
        {"player", enum_reader<Player>(), enum_writer<Player>()},
        {"place", enum_reader<Place>(), enum_writer<Place>()},
        {"race", enum_reader<Race>(), enum_writer<Race>()},
        {"resource", enum_reader<Resource>(), enum_writer<Resource>()},
        {"playability", enum_reader<Playability>(), enum_writer<Playability>()},
        {"disposition", enum_reader<Disposition>(), enum_writer<Disposition>()},
        {"difficulty", enum_reader<Map_specifications::Difficulty>(), enum_writer<Map_specifications::Difficulty>()},
        {"victory condition", enum_reader<Map_specifications::Victory_condition>(),
         enum_writer<Map_specifications::Victory_condition>()},
        {"artifact", enum_reader<Artifact>(), enum_writer<Artifact>()},
        {"monster", enum_reader<Monster>(), enum_writer<Monster>()},
        {"owned", enum_reader<Owned>(), enum_writer<Owned>()},
        {"trigger", enum_reader<Trigger>(), enum_writer<Trigger>()},
        {"secondary skill", enum_reader<Secondary_skill>(), enum_writer<Secondary_skill>()},
    };
    for (auto const& c : cases) {
        // Values -1 and 256 cannot be a byte, so writing them must be refused. For 0 to 255 the
        // reader decides: a byte it rejects with Format_error must also be refused by the writer.
        for (int value = -1; value <= 256; ++value) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            bool readable = value >= 0 && value <= 255;
            if (readable) {
                try {
                    load_bytes(std::string(1, char(value)), c.read);
                } catch (Format_error const&) {
                    readable = false;
                }
            }
            // Each value gets a fresh buffer, and the inner block ends the archive before
            // buffer.str() is compared.
            std::stringbuf buffer;
            {
                boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
                if (readable)
                    EXPECT_NO_THROW(c.write(ar, value));
                else
                    EXPECT_THROW(c.write(ar, value), Format_error);
            }
            // A written value leaves exactly its one byte; a refused one leaves nothing.
            EXPECT_EQ(buffer.str(), readable ? std::string(1, char(value)) : std::string());
        }
    }
}

TEST(Value_coding, texts_are_a_length_then_utf16_units)
{
    struct Case {
        QString text;
        char const* hex;
    };
    // A null text and an empty text both write a zero length. Reading into "old" shows the text
    // gets overwritten, and an empty read gives a null string. U+1F600 takes two UTF-16 units, so
    // its length is 2, followed by D83D and DE00, low byte first.
    std::vector<Case> const cases = {
        {QString(), "00 00"},
        {QString(""), "00 00"},
        {QString("abc"), "03 00 61 00 62 00 63 00"},
        {QString::fromUtf8("\xc3\xa9"), "01 00 e9 00"},                   // U+00E9
        {QString::fromUtf8("\xf0\x9f\x98\x80"), "02 00 3d d8 00 de"},     // U+1F600: a surrogate pair
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(to_hex(save_bytes([&](auto& ar) { ovyx_save(ar, c.text, 4u); })), to_hex(from_hex(c.hex)));
        QString read("old");
        EXPECT_EQ(load_bytes(from_hex(c.hex), [&](auto& ar) { ovyx_load(ar, read, 4u); }), 0u);
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(read.isNull(), c.text.isEmpty());
    }

    // Long texts go out in pieces: every unit in its place around the pieces' edges.
    for (int const length : {254, 255, 256, 257, 511, 512, 1000}) {
        SCOPED_TRACE(length);
        QString text;
        // The length goes out low byte first: 257 becomes 01 01.
        std::string expected{char(length & 0xFF), char(length >> 8)};
        for (int i = 0; i < length; ++i) {
            // Unit i is 0x100 + i, so neighbouring units differ and every high byte is non-zero.
            // For length 257 the bytes start 01 01 00 01 01 01.
            char16_t const unit = char16_t(0x100 + i);
            text.append(QChar(unit));
            expected += {char(unit & 0xFF), char(unit >> 8)};
        }
        std::string const bytes = save_bytes([&](auto& ar) { ovyx_save(ar, text, 4u); });
        EXPECT_EQ(bytes, expected);
        QString read;
        EXPECT_EQ(load_bytes(bytes, [&](auto& ar) { ovyx_load(ar, read, 4u); }), 0u);
        EXPECT_EQ(read, text);
    }
}

TEST(Value_coding, enumerations_points_and_sizes_are_bytes_without_their_type)
{
    struct Case {
        char const* name;
        Saver save;
        char const* hex;
    };
    // Each enumeration is the one byte of its value, a point is x then y, and a size is width then
    // height, with no type tag in front.
    std::vector<Case> const cases = {
        {"terrain Lava", [](auto& ar) { ovyx_save(ar, Lava, 4u); }, "07"},
        {"player Purple", [](auto& ar) { ovyx_save(ar, Purple, 4u); }, "07"},
        {"random race", [](auto& ar) { ovyx_save(ar, static_cast<Race>(random_race), 4u); }, "fa"},
        {"monster 255", [](auto& ar) { ovyx_save(ar, static_cast<Monster>(255), 4u); }, "ff"},
        {"point", [](auto& ar) { ovyx_save(ar, QPoint(3, 250), 4u); }, "03 fa"},
        {"size", [](auto& ar) { ovyx_save(ar, QSize(255, 0), 4u); }, "ff 00"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(to_hex(save_bytes(c.save)), to_hex(from_hex(c.hex))) << c.name;

    QPoint point;
    QSize size;
    // The point and then the size are read from one stream: x 250, y 3, width 255, height 128.
    load_bytes(from_hex("fa 03 ff 80"), [&](auto& ar) {
        ovyx_load(ar, point, 4u);
        ovyx_load(ar, size, 4u);
    });
    EXPECT_EQ(point, QPoint(250, 3));
    EXPECT_EQ(size, QSize(255, 128));
}

TEST(Value_coding, enumeration_bytes_outside_their_table_raise_format_errors)
{
    struct Case {
        char const* name;
        std::function<int(boost::archive::binary_iarchive&)> read;
        std::vector<int> accepted;
        std::vector<int> rejected;
    };
    // Accepted bytes must read back as themselves, and rejected bytes must raise Format_error. An
    // empty rejected list only means that no byte was picked for refusal.
    std::vector<Case> const cases = {
        {"terrain", enum_reader<Terrain>(), {0, 8}, {9, 255}},
        {"stream", enum_reader<Stream>(), {6}, {7}},
        {"passability", enum_reader<Passability>(), {2}, {3}},
        {"player", enum_reader<Player>(), {7}, {8}},
        {"place", enum_reader<Place>(), {4}, {5}},
        {"race", enum_reader<Race>(), {0, 3, 250}, {4, 249, 251, 255}},
        {"resource", enum_reader<Resource>(), {0, 5, 6, 250, 255}, {}},
        {"playability", enum_reader<Playability>(), {2}, {3}},
        {"disposition", enum_reader<Disposition>(), {4}, {5}},
        {"artifact", enum_reader<Artifact>(), {0, 255}, {}},
        {"monster", enum_reader<Monster>(), {255}, {}},
        {"owned", enum_reader<Owned>(), {255}, {}},
        {"trigger", enum_reader<Trigger>(), {255}, {}},
        {"secondary skill", enum_reader<Secondary_skill>(), {255}, {}},
        {"secondary skill level", enum_reader<Secondary_skill_level>(), {255}, {}},
    };
    for (auto const& c : cases) {
        for (int const byte : c.accepted) {
            int read = -1;
            load_bytes(std::string(1, char(byte)), [&](auto& ar) { read = c.read(ar); });
            EXPECT_EQ(read, byte) << c.name;
        }
        for (int const byte : c.rejected)
            EXPECT_THROW(load_bytes(std::string(1, char(byte)), c.read), Format_error) << c.name << " " << byte;
    }
}

TEST(Value_coding, values_too_wide_for_their_fields_raise_before_any_byte_is_written)
{
    MLString const second_text_too_long = ml({{0, "a"}, {1, QString(65536, 'x')}});
    std::vector<int> const ls = {0, 1};
    struct Case {
        char const* name;
        Saver save;
    };
    // Each case has one field out of range: a text past 65535 units, a coordinate outside 0..255,
    // a footprint wider than 255 or larger than its matrix, an enumeration value outside a byte,
    // or a footprint cell of 3.
    std::vector<Case> const cases = {
        {"text of 65,536 units", [](auto& ar) { ovyx_save(ar, QString(65536, 'x'), 4u); }},
        {"second language too long", [&](auto& ar) { ovyx_save(ar, second_text_too_long, 4u, ls); }},
        {"point x 256", [](auto& ar) { ovyx_save(ar, QPoint(256, 0), 4u); }},
        {"point y 256", [](auto& ar) { ovyx_save(ar, QPoint(0, 256), 4u); }},
        {"point x -1", [](auto& ar) { ovyx_save(ar, QPoint(-1, 0), 4u); }},
        {"size height 300", [](auto& ar) { ovyx_save(ar, QSize(1, 300), 4u); }},
        {"footprint width 256",
         [](auto& ar) {
             Passability_matrix m;
             assign(&m, QSize(256, 1), yes);
             ovyx_save(ar, QSize(256, 1), m, 4u);
         }},
        {"footprint larger than its matrix", [](auto& ar) { ovyx_save(ar, QSize(2, 2), Passability_matrix(1), 4u); }},
        {"monster 256", [](auto& ar) { ovyx_save(ar, static_cast<Monster>(256), 4u); }},
        {"terrain -1", [](auto& ar) { ovyx_save(ar, static_cast<Terrain>(-1), 4u); }},
        {"footprint cell 3",
         [](auto& ar) {
             Passability_matrix m;
             assign(&m, QSize(2, 1), yes);
             set(&m, QPoint(1, 0), static_cast<Passability>(3));
             ovyx_save(ar, QSize(2, 1), m, 4u);
         }},
    };
    for (auto const& c : cases) {
        // Each case gets its own buffer, so an empty string proves that the refusal came before
        // any byte.
        std::stringbuf buffer;
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        EXPECT_THROW(c.save(ar), Format_error) << c.name;
        EXPECT_EQ(buffer.str(), "") << c.name;
    }

    // 65535 units is the longest text that still fits: 2 length bytes plus 131070 unit bytes,
    // starting ff ff and then x as 78 00.
    auto const longest = save_bytes([](auto& ar) { ovyx_save(ar, QString(65535, 'x'), 4u); });
    EXPECT_EQ(longest.size(), 2u + 2u * 65535u);
    EXPECT_EQ(to_hex(longest.substr(0, 4)), "ff ff 78 00");
}

TEST(Value_coding, footprint_is_its_size_then_cells_with_x_outer)
{
    Passability_matrix matrix;
    assign(&matrix, QSize(2, 3), yes);
    set(&matrix, QPoint(0, 2), trigger);
    set(&matrix, QPoint(1, 0), no);
    // First the size 2x3, then column x=0 from top to bottom, then column x=1. yes writes 00, no
    // 01 and trigger 02, so the 02 is (0,2) and the 01 is (1,0).
    std::string const hex = "02 03  00 00 02  01 00 00";
    EXPECT_EQ(to_hex(save_bytes([&](auto& ar) { ovyx_save(ar, QSize(2, 3), matrix, 4u); })), to_hex(from_hex(hex)));

    QSize size;
    Passability_matrix read;
    EXPECT_EQ(load_bytes(from_hex(hex), [&](auto& ar) { ovyx_load(ar, size, read, 4u); }), 0u);
    EXPECT_EQ(size, QSize(2, 3));
    EXPECT_EQ(read, matrix);

    // A 1x1 footprint whose one cell is 03 is refused on reading, just as cell value 3 is refused
    // on writing.
    EXPECT_THROW(load_bytes(from_hex("01 01 03"), [&](auto& ar) { ovyx_load(ar, size, read, 4u); }), Format_error);
}

TEST(Value_coding, empty_footprints_are_their_two_size_bytes)
{
    for (QSize const s : {QSize(0, 3), QSize(3, 0)}) {
        Passability_matrix matrix;
        assign(&matrix, s, no);
        auto const bytes = save_bytes([&](auto& ar) { ovyx_save(ar, s, matrix, 4u); });
        EXPECT_EQ(bytes, (std::string{char(s.width()), char(s.height())}));

        QSize size;
        // read starts with 5 columns. After loading it has as many columns as the width read, 0 or
        // 3.
        Passability_matrix read(5);
        EXPECT_EQ(load_bytes(bytes, [&](auto& ar) { ovyx_load(ar, size, read, 4u); }), 0u);
        EXPECT_EQ(size, s);
        EXPECT_EQ(read.size(), std::size_t(s.width()));
    }
}

TEST(Value_coding, multi_language_string_is_one_text_per_listed_language)
{
    MLString const string = ml({{0, "a"}, {2, "bc"}, {5, "not listed"}});
    struct Case {
        char const* name;
        std::vector<int> ls;
        char const* hex;
    };
    // Texts go out in list order, language 2 before 0. Language 5's text is not listed and is left
    // out. Language 7 has no text and writes an empty one. An empty list writes nothing.
    std::vector<Case> const cases = {
        {"list order, unlisted texts left out", {2, 0}, "02 00 62 00 63 00  01 00 61 00"},
        {"a language without text", {0, 7}, "01 00 61 00  00 00"},
        {"empty list", {}, ""},
    };
    for (auto const& c : cases) {
        auto const bytes = save_bytes([&](auto& ar) { ovyx_save(ar, string, 4u, c.ls); });
        EXPECT_EQ(to_hex(bytes), to_hex(from_hex(c.hex))) << c.name;
    }
}

TEST(Value_coding, multi_language_string_reads_by_version)
{
    struct Case {
        char const* name;
        unsigned int version;
        std::vector<int> ls;
        char const* hex;
        MLString expected;
    };
    // At versions 4 and 3, each listed language's text is read in list order and the other entries
    // are kept. At version 2 a single text goes into language 0 whatever the list, and languages 1
    // and 2 are kept.
    std::vector<Case> const cases = {
        {"version 4, two languages", 4, {2, 0}, "02 00 62 00 63 00  01 00 61 00",
         ml({{0, "a"}, {1, "kept"}, {2, "bc"}})},
        {"version 3, empty list", 3, {}, "", ml({{1, "kept"}, {2, "old"}})},
        {"version 2 ignores the list", 2, {2, 0}, "02 00 62 00 63 00", ml({{0, "bc"}, {1, "kept"}, {2, "old"}})},
        {"version 2, empty list", 2, {}, "01 00 61 00", ml({{0, "a"}, {1, "kept"}, {2, "old"}})},
    };
    for (auto const& c : cases) {
        // read starts with languages 1 and 2 filled, so the expectations show which entries a read
        // replaces and which it keeps.
        MLString read = ml({{1, "kept"}, {2, "old"}});
        EXPECT_EQ(load_bytes(from_hex(c.hex), [&](auto& ar) { ovyx_load(ar, read, c.version, c.ls); }), 0u)
            << c.name;
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

TEST(Value_coding, short_input_raises_a_stream_error_at_every_length)
{
    QString text("old");
    QPoint point;
    QSize size;
    Passability_matrix matrix;
    MLString string;
    Terrain terrain = Grass;
    std::vector<int> const ls = {0, 1};
    struct Case {
        char const* name;
        char const* hex;
        Loader load;
    };
    std::vector<Case> const cases = {
        {"text", "03 00 61 00 62 00 63 00", [&](auto& ar) { ovyx_load(ar, text, 4u); }},
        {"point", "01 02", [&](auto& ar) { ovyx_load(ar, point, 4u); }},
        {"size", "01 02", [&](auto& ar) { ovyx_load(ar, size, 4u); }},
        {"footprint", "02 01 00 01", [&](auto& ar) { ovyx_load(ar, size, matrix, 4u); }},
        {"two languages", "01 00 61 00 01 00 62 00", [&](auto& ar) { ovyx_load(ar, string, 4u, ls); }},
        {"terrain", "03", [&](auto& ar) { ovyx_load(ar, terrain, 4u); }},
    };
    for (auto const& c : cases) {
        std::string const bytes = from_hex(c.hex);
        EXPECT_EQ(load_bytes(bytes, c.load), 0u) << c.name;
        // Every proper prefix of a valid encoding, the empty one included, must raise
        // input_stream_error. For example, the eight-byte text is cut to 0 through 7 bytes.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THAT([&] { load_bytes(bytes.substr(0, length), c.load); }, input_stream_error)
                << c.name << " cut to " << length;
    }
}

TEST(Value_coding, cut_text_keeps_its_old_value)
{
    QString text("old");
    // Only two of the three announced units arrive, and the failed read leaves the text as it was.
    EXPECT_ANY_THROW(load_bytes(from_hex("03 00 61 00 62 00"), [&](auto& ar) { ovyx_load(ar, text, 4u); }));
    EXPECT_EQ(text, "old");
}

namespace {

// Accepts only its first capacity bytes, like a full disk.
class Full_buffer : public std::streambuf {
public:
    explicit Full_buffer(std::size_t capacity) : capacity_(capacity) {}

protected:
    // No put area is ever set, so every character written goes through overflow. After capacity
    // characters it returns eof, which the stream treats as a failed write.
    int_type overflow(int_type c) override
    {
        if (written_ == capacity_)
            return traits_type::eof();
        ++written_;
        return c;
    }

private:
    std::size_t capacity_;
    std::size_t written_ = 0;
};

} // namespace

TEST(Value_coding, short_write_raises_an_output_stream_error)
{
    // "abc" needs 8 bytes, 2 for the length and 6 for the units, but only 3 are accepted, so the
    // archive raises output_stream_error.
    Full_buffer buffer(3);
    boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
    EXPECT_THAT([&] { ovyx_save(ar, QString("abc"), 4u); },
                korvane_test::throws_archive_error(boost::archive::archive_exception::output_stream_error));
}

TEST(Value_coding, language_list_context_outlives_the_list_it_was_set_from)
{
    {
        std::vector<int> ls = {3};
        // The context keeps its own copy: growing ls afterwards and letting it go out of scope
        // still leaves {3}. Setting it from a temporary then replaces it.
        set_ls_context(ls);
        ls.push_back(5);
    }
    EXPECT_EQ(ls_context(), (std::vector<int>{3}));
    set_ls_context(std::vector<int>{7, 8});
    EXPECT_EQ(ls_context(), (std::vector<int>{7, 8}));
}

TEST(Value_coding_death, language_list_context_is_a_caller_error_before_it_is_set)
{
    // A fresh process: other tests of this program set the context.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the statement runs in a freshly started copy of the program. The
    // exit code is 0 only when ls_context throws logic_error, and 1 when it returns normally.
    EXPECT_EXIT(
        {
            try {
                ls_context();
            } catch (std::logic_error const&) {
                std::exit(0);
            }
            std::exit(1);
        },
        testing::ExitedWithCode(0), "");
}
