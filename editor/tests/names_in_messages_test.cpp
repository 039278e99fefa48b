// Names that come from outside (a translator's file, a catalogue's object names) put
// into messages and undo records: a "%1" or "%2" inside such a name is part of the
// name, never the place of a value that follows it.

#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Window_gestures.h>

#include <engine/Model/Object_sign.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QTranslator>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

using namespace Editor_test;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
// The language number these tests treat as English. The import reads its text for it, and sign
// messages are stored under it.
int const english = 37;

// Gives every object view one name, as a catalogue whose names hold placeholders does.
class Object_name_translator : public QTranslator
{
public:
    // Installs itself when constructed and removes itself when destroyed, so the name applies
    // exactly while the object lives.
    explicit Object_name_translator(QString name)
        : name(std::move(name))
    {
        QCoreApplication::installTranslator(this);
    }
    ~Object_name_translator() override { QCoreApplication::removeTranslator(this); }

    // Reports itself as non-empty so that Qt consults it.
    bool isEmpty() const override { return false; }

    QString translate(char const* context, char const*, char const* = nullptr, int = -1) const override
    {
        // Answers only for the Object_view context. For any other context it returns an empty
        // string, which Qt treats as having no translation, so the program's own sentences stay in
        // their source text.
        return qstrcmp(context, "Object_view") == 0 ? name : QString();
    }

private:
    QString const name;
};

// A name that comes from outside the program: a file's or an object view's.
struct Outside_name {
    char const* label;
    char const* text;
};

// Declared ahead because Place's function takes the fixture defined below.
struct Names_in_messages;

// A message of the program with a name in it.
struct Place {
    char const* label;
    // The message as the program makes it with that name.
    std::function<QString(Names_in_messages&, QString const& name)> make;
    // The message as it reads, with NAME where the name stands.
    char const* expected;
};

void PrintTo(Outside_name const& name, std::ostream* os) { *os << name.label; }
void PrintTo(Place const& place, std::ostream* os) { *os << place.label; }

// Each test gets one message place and one outside name. Window_gestures supplies the window, map,
// game, records and messages that the places use.
struct Names_in_messages : testing::TestWithParam<std::tuple<Place, Outside_name>>, Window_gestures {
    // A red knight dropped from the palette on (4, 4), where its name is read.
    Object_ptr knight()
    {
        // The drop must succeed; if nothing was placed, the function returns a null pointer rather
        // than reading an empty vector.
        EXPECT_TRUE(drop_red_knight(QPoint(4, 4)));
        std::vector<Object_ptr> placed;
        map.get_objects(&placed);
        return placed.empty() ? Object_ptr() : placed.front();
    }

    // The knight dragged and dropped on the tile.
    void drag_knight_to(QPoint const& tile)
    {
        Object_ptr const placed = knight();
        // Stands in for the real drag loop: the dragged bytes are dropped straight onto the target
        // tile.
        window.run_drag = [this, tile](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), tile); };
        drag_placed(placed);
    }

    // A sign on (3, 4) with a message in English.
    void sign_saying(QString const& message)
    {
        // Placed at (3, 4), the tile the expected labels name. Only the English slot of its
        // message is replaced.
        auto const sign = boost::dynamic_pointer_cast<Korvane::Object_sign>(place("object_sign", QPoint(3, 4)));
        Korvane::MLString text = sign->message();
        text.SetString(english, message);
        sign->set_message(text);
    }

    // The text of the latest undo record, or an empty string if none was made.
    QString newest_record() const { return records().empty() ? QString() : records().back(); }
};

// Feeds the bytes to the localization import as a read-only in-memory file called file_name, so
// that name appears in any error. Two rows receive what is read.
QString imported(QByteArray const& bytes, QString const& file_name)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    std::vector<Localization_row> rows(2);
    return read_localization_text(file, file_name, rows, english);
}

// Each place is combined with each name below: nine places by four names make 36 tests. The import
// places pass the name as a file name. The palette, move, copy, edit and delete places ignore the
// argument and get the name through Object_name_translator instead.
std::vector<Place> const places = {
    {"import_of_a_line_that_is_not_utf8",
     [](Names_in_messages&, QString const& name) { return imported(QByteArray("a\nb\xC3\x28\n"), name); },
     "Cannot import NAME: line 2 is not valid UTF-8."},
    {"import_of_a_line_too_long",
     [](Names_in_messages&, QString const& name) { return imported(QByteArray(70000, 'x'), name); },
     "Cannot import NAME: line 1 is longer than 65535 characters."},
    {"place_from_the_palette",
     [](Names_in_messages& f, QString const&) {
         f.knight();
         return f.newest_record();
     },
     "Place NAME at (4, 4)"},
    {"move_on_the_map",
     [](Names_in_messages& f, QString const&) {
         f.drag_knight_to(QPoint(8, 8));
         return f.newest_record();
     },
     "Move NAME from (4, 4) to (8, 8)"},
    {"copy_on_the_map",
     [](Names_in_messages& f, QString const&) {
         // Holding C during the drag turns the move into a copy, as the expected record shows.
         f.keys.keys.insert(Qt::Key_C);
         f.drag_knight_to(QPoint(2, 9));
         return f.newest_record();
     },
     "Copy NAME from (4, 4) to (2, 9)"},
    {"edit_of_properties",
     [](Names_in_messages& f, QString const&) {
         Object_ptr const placed = f.knight();
         // Answers the properties dialog by moving the player one step forward, wrapping past the
         // last back to the first, and accepting. The edit therefore returns a different player.
         Scoped_dialog_runner const next_player([](QDialog& dialog) {
             auto* players = child<QComboBox>(dialog, "combobox_player");
             players->setCurrentIndex((players->currentIndex() + 1) % players->count());
             return int(QDialog::Accepted);
         });
         f.window.edit_object(f.entry_of(placed));
         return f.newest_record();
     },
     "Edit NAME at (4, 4)"},
    {"delete",
     [](Names_in_messages& f, QString const&) {
         Object_ptr const placed = f.knight();
         // Delete acts on the selection, so the knight's item is selected first.
         f.entry_of(placed)->item->setSelected(true);
         f.key(QEvent::KeyPress, Qt::Key_Delete);
         return f.newest_record();
     },
     "Remove NAME at (4, 4)"},
    {"label_of_a_localization_row",
     [](Names_in_messages& f, QString const& name) {
         f.sign_saying("Turn back.");
         Game_text_cache cache;
         Localization_sources const sources{*f.settings, *f.window.object_factory, english, cache};
         // The sign's message is the last row. The naming function gives the sign the outside
         // name.
         return build_localization_texts(f.game, sources, [&](Object_ptr const&) { return name; }).rows.back().label;
     },
     "NAME at (3, 4): message"},
    {"text_too_long_for_the_map_file",
     [](Names_in_messages& f, QString const& name) {
         // 70000 characters is more than the 65535 a map file holds, so this sign is the first
         // text reported.
         f.sign_saying(QString(70000, QLatin1Char('x')));
         return first_text_too_long(f.game, *f.settings, [&](Object_ptr const&) { return name; });
     },
     "The text \"NAME at (3, 4): message\" in English is longer than the 65535 characters a map file holds: "
     "shorten it, then save again."},
};

// Besides a plain name, these hold %1, a %2 before a %1, and high-numbered placeholders.
// QString::arg would fill each of them with a value if the name were substituted before the
// values.
std::vector<Outside_name> const names = {
    {"plain", "Knight"},
    {"first_placeholder", "notes 100%1.txt"},
    {"second_placeholder_before_the_first", "%2 then %1"},
    {"placeholders_of_the_last_values", "%5%4%3"},
};

TEST_P(Names_in_messages, the_name_stands_whole_and_every_value_in_its_place)
{
    auto const& [place, name] = GetParam();
    QString const text = QString::fromUtf8(name.text);
    // The catalogue gives every object view this name for the rest of the test.
    Object_name_translator const catalogue(text);
    // The expected message with NAME replaced by the name. None of the names contains NAME itself.
    EXPECT_EQ(place.make(*this, text), QString::fromUtf8(place.expected).replace("NAME", text));
    // No message box may have been raised. The first message is streamed only when the check
    // fails, and messages is non-empty in that case.
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, Names_in_messages,
                         testing::Combine(testing::ValuesIn(places), testing::ValuesIn(names)),
                         [](auto const& info) {
                             // Each test name joins the place label and the name label.
                             return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
                         });

}
