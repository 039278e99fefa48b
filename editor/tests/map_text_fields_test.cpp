// The multi-language text fields of the property dialogs: each edits the current
// language only and keeps what the designer typed exactly.

#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>

#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Text_input.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Game.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_sign.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Ids of the two languages every dialog is given. russian is the current one in every entry of
// text_fields.
int const english = 37;
int const russian = 38;
std::vector<int> const languages = {english, russian};

// A dialog open over one stored text, the field that edits it and the text it returns.
struct Text_dialog {
    // Keeps the model alive as long as the dialog, whatever its type. The dialog is handed raw
    // pointers into it.
    std::shared_ptr<void> model;
    std::unique_ptr<QDialog> dialog;
    // Points into dialog and is valid only while dialog is held.
    QWidget* field = nullptr;
    // Reads the text back through the dialog's own accessor, as a caller of the dialog would.
    std::function<MLString()> result;
};

struct Text_field {
    char const* name;
    // Each call builds a fresh model holding stored and a fresh dialog over it.
    std::function<Text_dialog(MLString const& stored)> open;
};

// The settings and flags the main window hands every dialog.
Dialog_fixture& context()
{
    // Built on first use and shared by every dialog in every test.
    static Dialog_fixture fixture;
    return fixture;
}

QActionGroup const* players()
{
    static std::unique_ptr<QActionGroup> const group = make_player_group();
    return group.get();
}

// The map, the game holder and the details popup that the hero and town dialogs are
// handed, with the object they edit.
template <class Object>
struct Placed {
    // Declared before game, which is constructed from their addresses.
    Map map;
    Map_specifications specifications;
    Hero_pool pool;
    Game game{&map, &specifications, &pool};
    Object_details_popup details;
    boost::shared_ptr<Object> object;
};

// One entry per multi-language field. Each opener stores the text in a new model, opens the dialog
// with russian current, and finds the field by its object name.
std::vector<Text_field> const text_fields = {
    {"sign message", [](MLString const& stored) {
         auto sign = std::make_shared<Object_sign>(QSize(1, 1), footprint(QSize(1, 1)));
         sign->set_message(stored);
         auto* dialog = new Form_edit_object_sign(nullptr, sign.get(), context().config.get(), &context().flags, languages, russian);
         // The result lambda captures the raw dialog pointer, so it may be called only while the
         // returned unique_ptr owns the dialog.
         return Text_dialog{sign, std::unique_ptr<QDialog>(dialog), child<QTextEdit>(*dialog, "edit_message"),
                            [dialog] { return dialog->message(); }};
     }},
    {"event message", [](MLString const& stored) {
         auto object = std::make_shared<Object_event>(QSize(1, 1), footprint(QSize(1, 1)));
         Hero_event event;
         event.set_message(stored);
         object->set_event(event);
         auto* dialog = new Form_edit_object_event(nullptr, &sample_object_factory(), object.get(),
                                                   context().config.get(), &context().flags, languages, russian);
         return Text_dialog{object, std::unique_ptr<QDialog>(dialog), child<QTextEdit>(*dialog, "edit_message"),
                            [dialog] { return dialog->get_event().message(); }};
     }},
    {"map name", [](MLString const& stored) {
         auto specs = std::make_shared<Map_specifications>();
         specs->set_name(stored);
         auto* dialog = new Form_map_specifications(nullptr, specs.get(), context().config.get(), &context().flags, languages, russian,
                                                    players());
         return Text_dialog{specs, std::unique_ptr<QDialog>(dialog), child<QLineEdit>(*dialog, "edit_name"),
                            [dialog] { return dialog->name(); }};
     }},
    {"map description", [](MLString const& stored) {
         auto specs = std::make_shared<Map_specifications>();
         specs->set_description(stored);
         auto* dialog = new Form_map_specifications(nullptr, specs.get(), context().config.get(), &context().flags, languages, russian,
                                                    players());
         return Text_dialog{specs, std::unique_ptr<QDialog>(dialog), child<QTextEdit>(*dialog, "edit_description"),
                            [dialog] { return dialog->description(); }};
     }},
    {"timed event name", [](MLString const& stored) {
         auto event = std::make_shared<Map_event>();
         event->set_name(stored);
         auto* dialog = new Form_edit_map_event(nullptr, event.get(), context().config.get(), &context().flags, languages, russian);
         return Text_dialog{event, std::unique_ptr<QDialog>(dialog), child<QLineEdit>(*dialog, "edit_name"),
                            [dialog] { return dialog->get_event().name(); }};
     }},
    {"town name", [](MLString const& stored) {
         auto placed = std::make_shared<Placed<Object_town>>();
         placed->object = make_town(Red);
         placed->object->set_name(stored);
         // The town is added to the specifications before the dialog that edits it is opened.
         placed->specifications.add_object(placed->object);
         auto* dialog = new Form_edit_object_town(nullptr, &placed->details, &placed->game, &sample_object_factory(),
                                                  placed->object.get(), context().config.get(), &context().flags,
                                                  languages, russian, players());
         return Text_dialog{placed, std::unique_ptr<QDialog>(dialog), child<QLineEdit>(*dialog, "edit_name"),
                            [dialog] { return dialog->name(); }};
     }},
    {"hero biography", [](MLString const& stored) {
         auto placed = std::make_shared<Placed<Object_hero>>();
         placed->object = make_hero(Human, 0, Red);
         placed->object->set_biography(stored);
         // The race and index of the new hero are locked in the pool before its dialog opens.
         placed->pool.lock(Human, 0);
         auto* dialog = new Form_edit_object_hero(nullptr, &placed->details, &placed->game, &sample_object_factory(),
                                                  *placed->object, context().config.get(), &context().flags, russian,
                                                  players(), languages);
         return Text_dialog{placed, std::unique_ptr<QDialog>(dialog), child<QTextEdit>(*dialog, "edit_biography"),
                            [dialog] { return dialog->biography(); }};
     }},
    {"timed event message", [](MLString const& stored) {
         auto event = std::make_shared<Map_event>();
         event->set_message(stored);
         auto* dialog = new Form_edit_map_event(nullptr, event.get(), context().config.get(), &context().flags, languages, russian);
         return Text_dialog{event, std::unique_ptr<QDialog>(dialog), child<QTextEdit>(*dialog, "edit_message"),
                            [dialog] { return dialog->get_event().message(); }};
     }},
};

QString shown_text(QWidget const* field)
{
    if (auto const* line = qobject_cast<QLineEdit const*>(field))
        return line->text();
    // toRawText keeps non-breaking spaces, which toPlainText turns into plain spaces. Paragraph
    // separators are mapped to '\n' so a multi-line text compares with an ordinary string.
    QString text = static_cast<QTextEdit const*>(field)->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void type_text(QWidget* field, QString const& text)
{
    // Sets the whole text programmatically, so the field's paste, drop and typing paths are not
    // involved.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else
        static_cast<QTextEdit*>(field)->setPlainText(text);
}

MLString texts(QString const& english_text, QString const& russian_text)
{
    MLString text;
    text.SetString(english, english_text);
    text.SetString(russian, russian_text);
    return text;
}

// Whether the language holds an entry, empty or not.
bool has_entry(MLString text, int language)
{
    // text is a copy. Every other language is removed from it, so IsEmpty reports only on
    // language, and an empty text still counts as an entry.
    for (int other : languages)
        if (other != language)
            text.RemoveString(other);
    return !text.IsEmpty();
}

TEST(Map_text_fields, show_and_store_the_current_language_only)
{
    for (Text_field const& field : text_fields) {
        SCOPED_TRACE(field.name);
        // Only the russian text is shown. Typing replaces it and leaves "Castle" under english as
        // it was.
        Text_dialog typed = field.open(texts("Castle", "Замок"));
        EXPECT_EQ(shown_text(typed.field), "Замок");
        type_text(typed.field, "Крепость");
        EXPECT_EQ(typed.result().GetString(russian), "Крепость");
        EXPECT_EQ(typed.result().GetString(english), "Castle");

        // Clearing the field stores an empty russian text rather than removing the entry.
        Text_dialog cleared = field.open(texts("Castle", "Замок"));
        type_text(cleared.field, QString());
        MLString const result = cleared.result();
        EXPECT_EQ(result.GetString(english), "Castle");
        EXPECT_TRUE(result.GetString(russian).isEmpty());
        EXPECT_TRUE(has_entry(result, russian)) << "an empty field stores an empty text";

        MLString only_english;
        only_english.SetString(english, "Castle");
        Text_dialog missing = field.open(only_english);
        EXPECT_TRUE(shown_text(missing.field).isEmpty());
        // A stored text with no russian entry comes back equal to the input while holding an empty
        // russian entry, so MLString equality treats the two as the same.
        EXPECT_EQ(missing.result(), only_english) << "an empty text equals a missing one";
        EXPECT_TRUE(has_entry(missing.result(), russian));
    }
}

TEST(Map_text_fields, keep_markup_and_special_spaces_as_typed)
{
    QString const samples[] = {QStringLiteral("<b>Gold</b> ahead"), QStringLiteral("<img src=\"a.png\">"),
                               QStringLiteral("10\u00a0000 gold"), QStringLiteral("first line\nsecond line")};
    for (Text_field const& field : text_fields) {
        for (QString const& sample : samples) {
            SCOPED_TRACE(std::string(field.name) + ": " + sample.toStdString());
            // The probe dialog is opened only to learn the field type. Line edits skip the
            // two-line sample.
            if (sample.contains('\n') && qobject_cast<QLineEdit*>(
                                             field.open(MLString()).field))
                continue; // a line edit holds one line
            Text_dialog dialog = field.open(texts("Castle", sample));
            EXPECT_EQ(shown_text(dialog.field), sample);
            EXPECT_EQ(dialog.result().GetString(russian), sample);
            EXPECT_EQ(dialog.result(), texts("Castle", sample)) << "an untouched field changes nothing";
            if (auto* edit = qobject_cast<QTextEdit*>(dialog.field)) {
                // The field takes no rich text, so the "<img" sample is kept as characters and no
                // image ends up in the document.
                EXPECT_FALSE(edit->acceptRichText());
                EXPECT_EQ(edit->document()->toHtml().count("<img"), 0) << "markup is never interpreted";
            }
        }
    }
}

QString current_text(Text_dialog const& dialog)
{
    // russian is the current language of every dialog, so this is the text the field edits.
    return dialog.result().GetString(russian);
}

TEST(Map_text_fields, take_only_the_plain_text_of_a_paste_or_a_drop)
{
    // What a browser puts on the clipboard: the page's markup and its plain text.
    QString const html = QStringLiteral("<p>Born <b>here</b> <img src=\"portrait.png\"></p>"
                                        "<table><tr><td>a</td></tr><tr><td>b</td></tr></table>");
    QString const plain = QStringLiteral("Born here\na\nb");
    for (Text_field const& field : text_fields) {
        for (bool const dropped : {false, true}) {
            SCOPED_TRACE(std::string(field.name) + (dropped ? ", dropped" : ", pasted"));
            Text_dialog dialog = field.open(texts("Castle", ""));
            if (dropped)
                drop(dialog.field, mime_data(plain, html));
            else
                paste(dialog.field, mime_data(plain, html));
            // Only the plain alternative is taken. A one-line field turns each break into a space,
            // so "Born here\na\nb" becomes "Born here a b".
            EXPECT_EQ(current_text(dialog), is_one_line(dialog.field) ? "Born here a b" : plain);
            if (auto* edit = qobject_cast<QTextEdit*>(dialog.field)) {
                EXPECT_FALSE(edit->document()->toHtml().contains("<img")) << "no picture, no table";
            }

            // Markup without a plain text brings nothing.
            go_to_end(dialog.field);
            // The html-only data is inserted at the end. The text must be unchanged, so markup is
            // never used as a fallback.
            if (dropped)
                drop(dialog.field, mime_data(QString(), html));
            else
                paste(dialog.field, mime_data(QString(), html));
            EXPECT_EQ(current_text(dialog), is_one_line(dialog.field) ? "Born here a b" : plain);
        }
    }
}

TEST(Map_text_fields, stop_at_the_longest_text_a_map_file_holds)
{
    // 65532 units stored leave room for 3 under the 65535 limit, so only "012" of a 10-character
    // paste goes in.
    QString const stored(65532, QLatin1Char('x'));
    for (Text_field const& field : text_fields) {
        SCOPED_TRACE(field.name);
        Text_dialog dialog = field.open(texts("Castle", stored));
        go_to_end(dialog.field);
        paste(dialog.field, mime_data("0123456789"));
        EXPECT_EQ(current_text(dialog), stored + "012") << "a paste goes in as far as it fits";
        type(dialog.field, "a");
        commit_from_input_method(dialog.field, "b");
        drop(dialog.field, mime_data("c"));
        EXPECT_EQ(current_text(dialog), stored + "012") << "typing, an input method and a drop stop at the limit";

        // What a selection frees is room again.
        select_all(dialog.field);
        // After select all, the whole 65535 units are free again, so 70000 y's are cut to 65535.
        paste(dialog.field, mime_data(QString(70000, QLatin1Char('y'))));
        EXPECT_EQ(current_text(dialog), QString(65535, QLatin1Char('y')));
    }
}

TEST(Map_text_fields, never_cut_a_character_in_half)
{
    // One character stored as a surrogate pair of two UTF-16 units.
    QString const face = QString::fromUcs4(U"\U0001F600");
    QString const stored(65533, QLatin1Char('x'));
    for (Text_field const& field : text_fields) {
        SCOPED_TRACE(field.name);
        Text_dialog dialog = field.open(texts("Castle", stored));
        go_to_end(dialog.field);
        // 65533 + "a" = 65534 leaves one unit free. The two-unit face does not fit and is left out
        // whole, by paste, typing or an input method.
        paste(dialog.field, mime_data("a" + face));
        EXPECT_EQ(current_text(dialog), stored + "a") << "one unit of room left: the character stays out whole";
        type(dialog.field, face);
        commit_from_input_method(dialog.field, face);
        EXPECT_EQ(current_text(dialog), stored + "a");

        // Two units of room: it goes in whole.
        press(dialog.field, Qt::Key_Backspace, Qt::NoModifier);
        commit_from_input_method(dialog.field, face + face);
        EXPECT_EQ(current_text(dialog), stored + face);
    }
}

TEST(Map_text_fields, one_line_fields_take_one_line)
{
    for (Text_field const& field : text_fields) {
        // The probe only tells whether the field is a line edit; text edits are skipped.
        Text_dialog probe = field.open(MLString());
        if (!is_one_line(probe.field))
            continue;
        SCOPED_TRACE(field.name);
        // A stored text with a break comes back as it was while the field is untouched.
        Text_dialog dialog = field.open(texts("Castle", "Two\nlines"));
        EXPECT_EQ(dialog.result(), texts("Castle", "Two\nlines"));
        go_to_end(dialog.field);
        type(dialog.field, "!");
        // Any edit folds the stored break into a space: "Two\nlines" plus "!" becomes "Two
        // lines!".
        EXPECT_EQ(current_text(dialog), "Two lines!") << "the first edit folds it";

        select_all(dialog.field);
        // \r\n, \t, \n, \r and the paragraph separator each become a single space.
        paste(dialog.field, mime_data("North\r\nKeep\tof\nthe\rSea\u2029x"));
        EXPECT_EQ(current_text(dialog), "North Keep of the Sea x");
        // These insert only whitespace at the end. simplified() shows no other text was added, and
        // the regex check shows no control characters were kept.
        drop(dialog.field, mime_data("\n\t"));
        commit_from_input_method(dialog.field, "\r\n");
        EXPECT_EQ(current_text(dialog).simplified(), "North Keep of the Sea x");
        EXPECT_FALSE(current_text(dialog).contains(QRegularExpression("[\\r\\n\\t]")));
    }
}

void send_right_button(QWidget* target, QEvent::Type type)
{
    QPoint const local(5, 5);
    // Qt reports the buttons held after the event, so a press carries the right button in buttons
    // and the release carries none.
    Qt::MouseButtons const buttons = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::RightButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST(Map_text_fields, alt_with_the_right_button_shows_the_stored_texts)
{
    // Alt is reported as held for as long as keys lives.
    Fake_key_state keys;
    keys.alt = true;
    for (Text_field const& field : text_fields) {
        SCOPED_TRACE(field.name);
        Text_dialog dialog = field.open(texts("Castle", "Замок"));
        auto* const text_edit = qobject_cast<QTextEdit*>(dialog.field);
        // A text edit receives mouse events on its viewport, not on the widget itself, so the
        // events are sent there.
        QWidget* const target = text_edit ? text_edit->viewport() : dialog.field;
        send_right_button(target, QEvent::MouseButtonPress);
        // The press opens a Form_translation child of the dialog, with a label for each stored
        // text; the release must close it.
        auto* const window = dialog.dialog->findChild<Form_translation*>();
        ASSERT_TRUE(window);
        QStringList shown;
        for (QLabel const* label : window->findChildren<QLabel*>())
            shown << label->text();
        EXPECT_TRUE(shown.contains("Castle")) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains("Замок")) << shown.join('|').toStdString();
        send_right_button(target, QEvent::MouseButtonRelease);
        EXPECT_FALSE(dialog.dialog->findChild<Form_translation*>());
    }
}

}
