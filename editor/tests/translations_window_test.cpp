/*
 * Drives the translations window (Form_translation) and the helper that opens it from a text
 * field. The first group of tests builds the window directly from a list of languages, the current
 * language, the field's text and the stored texts, then reads its grid of flag and text labels
 * back by position. The second group attaches a ShowTranslationsHelper to a line edit and to a
 * text edit in a dialog, fakes the Alt state through Fake_key_state and sends synthetic mouse and
 * context-menu events. With Alt held, a right press opens a window and the release removes it;
 * without Alt, the field's own context menu gains a Show Translations entry.
 */
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/Src/View/Standard/Plain_text_field.h>
#include <editor/Src/View/Standard/Popup_placement.h>
#include <editor/Src/Keyboard_context_menu.h>

#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Qt_printers.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Editor_test;

// The fixture's settings have no entry for unknown, so the mixed-flag test expects the MIX flag
// for it.
int const english = 37;
int const russian = 38;
int const german = 39;
int const unknown = 99;

Korvane::MLString three_languages()
{
    Korvane::MLString text;
    text.SetString(english, QStringLiteral("The old mill"));
    text.SetString(russian, QStringLiteral("Старая мельница"));
    text.SetString(german, QStringLiteral("Die alte Mühle"));
    return text;
}

// Each grid cell holds a layout whose first item is the label, except column 2, where the label
// sits one layout deeper. Any change to that nesting breaks every test that uses this helper.
QLabel* cell_label(QWidget const& window, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(window.findChild<QGroupBox*>("groupbox_translations")->layout());
    QLayoutItem* cell = grid->itemAtPosition(row, column);
    QLayout* box = cell->layout();
    if (column == 2)
        box = box->itemAt(0)->layout();
    return qobject_cast<QLabel*>(box->itemAt(0)->widget());
}

int translation_rows(QWidget const& window)
{
    return qobject_cast<QGridLayout*>(window.findChild<QGroupBox*>("groupbox_translations")->layout())->rowCount();
}

QString group_title(QWidget const& window)
{
    return window.findChild<QGroupBox*>("groupbox_current_text")->title();
}

class Translations_window : public ::testing::Test
{
protected:
    // Forwards the fixture's settings and flags together with the caller's languages, current
    // language, field text and stored texts.
    std::unique_ptr<Form_translation> make(std::vector<int> const& languages, int current, QString const& current_text,
                                           Korvane::MLString const& text)
    {
        return std::make_unique<Form_translation>(fixture.config.get(), &fixture.flags, nullptr, languages, current,
                                                  current_text, text);
    }

    Dialog_fixture fixture;
};

TEST_F(Translations_window, an_unedited_field_lists_the_current_language_first_and_repeats_its_text)
{
    // English is current, so it is listed first even though russian comes first in the list; the
    // other rows keep the order given.
    auto const window = make({russian, english, german}, english, QStringLiteral("The old mill"), three_languages());
    EXPECT_EQ(QStringLiteral("Translations"), window->windowTitle());
    EXPECT_EQ(QStringLiteral("Current Text"), group_title(*window));
    EXPECT_EQ(QStringLiteral("The old mill"), window->findChild<QLabel*>("label_current_text")->text());
    ASSERT_EQ(3, translation_rows(*window));
    struct Row {
        QString text;
        QString country;
    };
    std::vector<Row> const rows = {{QStringLiteral("The old mill"), "GB"},
                                   {QStringLiteral("Старая мельница"), "RU"},
                                   {QStringLiteral("Die alte Mühle"), "DE"}};
    for (int row = 0; row < 3; ++row) {
        QLabel const* text = cell_label(*window, row, 2);
        EXPECT_EQ(rows[row].text, text->text()) << row;
        // Every text cell is at least 300 pixels wide and wraps, which the long-text test relies
        // on.
        EXPECT_EQ(300, text->minimumWidth()) << row;
        EXPECT_TRUE(text->wordWrap()) << row;
        EXPECT_EQ(flag_image(fixture.flags, rows[row].country), cell_label(*window, row, 0)->pixmap().toImage()) << row;
    }
    EXPECT_EQ(flag_image(fixture.flags, "GB"),
              window->findChild<QLabel*>("label_current_text_flag_pixmap")->pixmap().toImage());
}

TEST_F(Translations_window, an_edited_field_marks_the_title_and_the_first_row_keeps_the_stored_text)
{
    // The field text differs from the stored Russian text. So the title gains a star, the top
    // label shows the field text, and the first row still shows the stored text.
    auto const window = make({english, russian}, russian, QStringLiteral("Новая мельница"), three_languages());
    EXPECT_EQ(QStringLiteral("Current Text*"), group_title(*window));
    EXPECT_EQ(QStringLiteral("Новая мельница"), window->findChild<QLabel*>("label_current_text")->text());
    EXPECT_EQ(QStringLiteral("Старая мельница"), cell_label(*window, 0, 2)->text());
    EXPECT_EQ(QStringLiteral("The old mill"), cell_label(*window, 1, 2)->text());
}

TEST_F(Translations_window, a_language_without_text_shows_its_flag_and_an_empty_text)
{
    Korvane::MLString text;
    text.SetString(english, QStringLiteral("x"));
    auto const window = make({english, german}, english, QStringLiteral("x"), text);
    EXPECT_EQ(QString(), cell_label(*window, 1, 2)->text());
    EXPECT_EQ(flag_image(fixture.flags, "DE"), cell_label(*window, 1, 0)->pixmap().toImage());
}

// An empty stored text and no stored text are the same to the designer: no mark.
TEST_F(Translations_window, an_empty_field_over_a_missing_text_is_not_marked)
{
    auto const window = make({english}, english, QString(), Korvane::MLString());
    EXPECT_EQ(QStringLiteral("Current Text"), group_title(*window));
    EXPECT_EQ(1, translation_rows(*window));
}

TEST_F(Translations_window, markup_shows_as_typed)
{
    Korvane::MLString text;
    text.SetString(english, QStringLiteral("<b>x</b>"));
    text.SetString(german, QStringLiteral("<i>y</i> &amp;"));
    auto const window = make({english, german}, english, QStringLiteral("<b>x</b>"), text);
    auto const* current = window->findChild<QLabel*>("label_current_text");
    // Plain text format makes tags and entities show literally instead of being rendered.
    EXPECT_EQ(Qt::PlainText, current->textFormat());
    EXPECT_EQ(QStringLiteral("<b>x</b>"), current->text());
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(Qt::PlainText, cell_label(*window, row, 2)->textFormat()) << row;
    EXPECT_EQ(QStringLiteral("<i>y</i> &amp;"), cell_label(*window, 1, 2)->text());
}

TEST_F(Translations_window, a_language_the_settings_lack_shows_the_mixed_flag)
{
    Korvane::MLString text;
    text.SetString(unknown, QStringLiteral("?"));
    auto const window = make({english, unknown}, unknown, QStringLiteral("?"), text);
    // The current language has no settings entry, so both its row and the current-text flag use
    // MIX.
    EXPECT_EQ(flag_image(fixture.flags, "MIX"), cell_label(*window, 0, 0)->pixmap().toImage());
    EXPECT_EQ(flag_image(fixture.flags, "MIX"),
              window->findChild<QLabel*>("label_current_text_flag_pixmap")->pixmap().toImage());
    EXPECT_EQ(QStringLiteral("?"), cell_label(*window, 0, 2)->text());
}

TEST_F(Translations_window, long_texts_wrap_and_the_window_grows_with_the_languages)
{
    Korvane::MLString text;
    // Sixty repetitions need far more than two lines at a width of 300.
    QString const long_text = QString(QStringLiteral("word ")).repeated(60);
    text.SetString(english, long_text);
    auto const one = make({english}, english, long_text, text);
    one->adjustSize();
    auto const three = make({english, russian, german}, english, long_text, text);
    three->adjustSize();
    EXPECT_GT(three->height(), one->height());
    // The label needs more than two line heights at the 300-pixel minimum width, which shows that
    // it wraps.
    EXPECT_GT(cell_label(*one, 0, 2)->heightForWidth(300), cell_label(*one, 0, 2)->fontMetrics().height() * 2);
}

// ---------------------------------------------------------------- helper

class Recording_line_edit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // Counts the presses that reach the field, so the tests can tell whether the helper let a
    // press through.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QLineEdit::mousePressEvent(event);
    }
};

void send_mouse(QWidget* target, QEvent::Type type, QPoint const& global_position,
                Qt::MouseButton button = Qt::RightButton)
{
    QPoint const local = target->mapFromGlobal(global_position);
    // A press carries its button in the button state; a release carries none, as a real release
    // does.
    Qt::MouseButtons const buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(local), QPointF(global_position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The context menu that the request on the target opens, or null.
QMenu* open_context_menu(QWidget* target, QPoint const& global_position,
                         QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    QContextMenuEvent event(reason, target->mapFromGlobal(global_position), global_position);
    QApplication::sendEvent(target, &event);
    // A handler that swallows the request opens no popup, and then this returns null.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList action_texts(QMenu const& menu)
{
    QStringList texts;
    for (QAction const* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// The menu of the field itself, asked of the field or of a text edit's viewport.
QStringList standard_menu_texts(QWidget* field)
{
    std::unique_ptr<QMenu> menu;
    // The field's standard menu is built on its own for comparison. A viewport is resolved to its
    // parent text edit, whose menu is the one a request on the viewport shows.
    if (auto* line_edit = qobject_cast<QLineEdit*>(field))
        menu.reset(line_edit->createStandardContextMenu());
    else if (auto* text_edit = qobject_cast<QTextEdit*>(field))
        menu.reset(text_edit->createStandardContextMenu());
    else
        menu.reset(qobject_cast<QTextEdit*>(field->parentWidget())->createStandardContextMenu());
    return action_texts(*menu);
}

QRect screen_geometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

class Show_translations : public ::testing::Test
{
protected:
    Show_translations()
    {
        dialog->resize(400, 300);
        // Both fields start with the stored English text, so an untouched field shows no star.
        line_edit->setText(text.GetString(english));
        fill_plain_text(text_edit, text.GetString(english));
        text_edit->setGeometry(0, 40, 300, 200);
        // The helpers are created with the dialog as first argument and not kept; the tests reach
        // them only through the fields' events.
        new ShowTranslationsHelper(dialog.get(), fixture.config.get(), &fixture.flags, languages, english, line_edit, text);
        new ShowTranslationsHelper(dialog.get(), fixture.config.get(), &fixture.flags, languages, english, text_edit, text);
        dialog->show();
    }

    Form_translation* window() const { return dialog->findChild<Form_translation*>(); }
    int windows() const { return static_cast<int>(dialog->findChildren<Form_translation*>().size()); }

    // Declaration order matters: the dialog must exist before the two fields created with it as
    // parent. Members are destroyed in reverse order, so the dialog and its children go before
    // keys and fixture.
    Dialog_fixture fixture;
    Fake_key_state keys;
    std::vector<int> const languages{english, russian, german};
    Korvane::MLString const text = three_languages();
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    Recording_line_edit* line_edit = new Recording_line_edit(dialog.get());
    QTextEdit* text_edit = new QTextEdit(dialog.get());
    // The centre of the primary screen, in global coordinates, used as the cursor position.
    QPoint const centre = screen_geometry().center();
};

// The field's own menu keeps every entry it has and ends with the window.
TEST_F(Show_translations, without_alt_the_fields_menu_appears_with_show_translations_at_its_end)
{
    // Mouse requests on a text edit arrive at its viewport, so the viewport stands for the text
    // edit here.
    for (QWidget* field : {static_cast<QWidget*>(line_edit), text_edit->viewport()}) {
        QPointer<QMenu> const menu = open_context_menu(field, centre);
        ASSERT_TRUE(menu);
        EXPECT_EQ(standard_menu_texts(field) + QStringList({"|", "Show Translations"}), action_texts(*menu));
        EXPECT_EQ(QStringLiteral("action_show_translations"), menu->actions().last()->objectName());
        // The menu request alone opens no window.
        EXPECT_EQ(0, windows());
        menu->close();
        // Posted deferred deletes are run so that a menu closed with deleteLater is gone before
        // the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(menu.isNull()); // each request makes a menu of its own
    }
    // Without Alt, right presses open nothing. Only the line edit counts presses, so exactly one
    // is expected.
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    send_mouse(text_edit->viewport(), QEvent::MouseButtonPress, centre);
    EXPECT_EQ(0, windows());
    EXPECT_EQ(1, line_edit->presses);
}

TEST_F(Show_translations, with_alt_the_menu_is_swallowed_and_the_press_opens_the_window_on_the_cursor)
{
    // The helper sees Alt as held through the faked key state.
    keys.alt = true;
    EXPECT_EQ(nullptr, open_context_menu(line_edit, centre));
    EXPECT_EQ(nullptr, open_context_menu(text_edit->viewport(), centre));

    for (QWidget* field : {static_cast<QWidget*>(line_edit), text_edit->viewport()}) {
        send_mouse(field, QEvent::MouseButtonPress, centre);
        ASSERT_EQ(1, windows());
        Form_translation const* opened = window();
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(opened->isModal());
        // The position must match popup_position for this screen, frame size and cursor; the next
        // check adds that the frame is centred on the cursor to within a pixel.
        EXPECT_EQ(popup_position(screen_geometry(), opened->frameGeometry().size(), centre), opened->pos());
        EXPECT_LE(std::abs(opened->frameGeometry().center().x() - centre.x()), 1);
        EXPECT_EQ(QStringLiteral("Current Text"), group_title(*opened));
        // The right release removes the window at once: no Form_translation is left under the
        // dialog.
        send_mouse(field, QEvent::MouseButtonRelease, centre);
        EXPECT_EQ(0, windows());
    }
    EXPECT_EQ(1, line_edit->presses); // the press still reached the field
}

TEST_F(Show_translations, the_release_closes_whether_alt_is_still_down_or_not_and_alone_changes_nothing)
{
    // A release with no window open changes nothing.
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre);
    EXPECT_EQ(0, windows());
    keys.alt = true;
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    keys.alt = false;
    // Alt is already up and the left button is released, and the window stays; only the right
    // release on the next line removes it.
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    EXPECT_EQ(1, windows());
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre);
    EXPECT_EQ(0, windows());
}

TEST_F(Show_translations, unsaved_typing_shows_with_a_star)
{
    keys.alt = true;
    // Typed text that differs from the stored text gets a star, while the English row keeps the
    // stored text.
    line_edit->setText(QStringLiteral("The new mill"));
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    EXPECT_EQ(QStringLiteral("Current Text*"), group_title(*window()));
    EXPECT_EQ(QStringLiteral("The new mill"), window()->findChild<QLabel*>("label_current_text")->text());
    EXPECT_EQ(QStringLiteral("The old mill"), cell_label(*window(), 0, 2)->text());
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre);

    // append adds a new paragraph, so the current text joins both paragraphs with a newline.
    text_edit->append(QStringLiteral("more"));
    send_mouse(text_edit->viewport(), QEvent::MouseButtonPress, centre);
    EXPECT_EQ(QStringLiteral("Current Text*"), group_title(*window()));
    EXPECT_EQ(QStringLiteral("The old mill\nmore"), window()->findChild<QLabel*>("label_current_text")->text());
}

TEST_F(Show_translations, a_second_press_replaces_the_open_window)
{
    keys.alt = true;
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    QPointer<Form_translation> const first = window();
    // A second press on the same field deletes the first window; the QPointer shows it gone, and
    // one window remains.
    send_mouse(line_edit, QEvent::MouseButtonPress, centre + QPoint(40, 0));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(1, windows());
    // Another field's helper opens its own window beside it.
    send_mouse(text_edit->viewport(), QEvent::MouseButtonPress, centre);
    EXPECT_EQ(2, windows());
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre);
    send_mouse(text_edit->viewport(), QEvent::MouseButtonRelease, centre);
    EXPECT_EQ(0, windows());
}

TEST_F(Show_translations, near_the_screen_edge_the_window_keeps_its_margin)
{
    keys.alt = true;
    QRect const screen = screen_geometry();
    send_mouse(line_edit, QEvent::MouseButtonPress, screen.topLeft());
    // At the top-left corner, the window is pushed in by a 16-pixel margin on both axes.
    EXPECT_EQ(screen.topLeft() + QPoint(16, 16), window()->pos());
    send_mouse(line_edit, QEvent::MouseButtonPress, screen.bottomRight());
    QSize const frame = window()->frameGeometry().size();
    // At the bottom-right corner, the frame ends 16 pixels inside the right and bottom edges. For
    // a 1920×1080 screen at the origin and a 400×300 frame, the window is placed at (1504, 764).
    EXPECT_EQ(QPoint(screen.left() + screen.width() - frame.width() - 16,
                     screen.top() + screen.height() - frame.height() - 16),
              window()->pos());
}

// Show Translations opens the window on the place the menu was asked for; it stays
// after the menu has gone, shows what the field holds, and goes when it is closed.
TEST_F(Show_translations, show_translations_in_the_menu_opens_the_window_until_it_is_closed)
{
    // Only the line edit's text changes, so the line edit shows the new text and the text edit the
    // stored one.
    line_edit->setText(QStringLiteral("The new mill"));
    for (QWidget* field : {static_cast<QWidget*>(line_edit), text_edit->viewport()}) {
        QMenu* const menu = open_context_menu(field, centre);
        ASSERT_TRUE(menu);
        // Triggering the last entry opens the window at the point where the menu was requested,
        // not at the cursor's position at the time.
        menu->actions().last()->trigger();
        menu->close();
        ASSERT_EQ(1, windows());
        QPointer<Form_translation> const opened = window();
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(opened->isModal());
        EXPECT_EQ(popup_position(screen_geometry(), opened->frameGeometry().size(), centre), opened->pos());
        QString const shown = opened->findChild<QLabel*>("label_current_text")->text();
        EXPECT_EQ(field == line_edit ? QStringLiteral("The new mill") : QStringLiteral("The old mill"), shown);
        opened->close();
        // After close, running deferred deletes removes the window, so it does not outlive its
        // closing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(opened.isNull());
    }
}

// The Menu key asks the field that has the focus, a text edit itself rather than its
// viewport. No right-button press follows, so Alt changes nothing.
TEST_F(Show_translations, a_request_of_the_keyboard_offers_show_translations_in_either_field)
{
    // A keyboard request comes with no right-button press, so Alt held or not makes no difference
    // and the menu always appears.
    for (bool const alt : {false, true}) {
        keys.alt = alt;
        for (QWidget* field : {static_cast<QWidget*>(line_edit), static_cast<QWidget*>(text_edit)}) {
            SCOPED_TRACE(std::string(field == line_edit ? "line edit" : "text edit") + (alt ? " with Alt" : ""));
            QMenu* const menu = open_context_menu(field, centre, QContextMenuEvent::Keyboard);
            ASSERT_TRUE(menu);
            EXPECT_EQ(standard_menu_texts(field) + QStringList({"|", "Show Translations"}), action_texts(*menu));
            menu->actions().last()->trigger();
            menu->close();
            ASSERT_EQ(1, windows());
            QPointer<Form_translation> const opened = window();
            EXPECT_EQ(popup_position(screen_geometry(), opened->frameGeometry().size(), centre), opened->pos());
            opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(opened.isNull());
        }
    }
}

// Shift+F10 asks the field that has the focus as the Menu key does, at its text cursor.
TEST_F(Show_translations, shift_f10_offers_show_translations_in_the_field_that_has_the_focus)
{
    // Kept alive across the loop; the key clicks below rely on it to turn Shift+F10 into a menu
    // request.
    Keyboard_context_menu const shift_f10(nullptr);
    // The dialog must be the active window for setFocus to give the field the focus, which the
    // ASSERT confirms.
    QApplication::setActiveWindow(dialog.get());
    for (QWidget* field : {static_cast<QWidget*>(line_edit), static_cast<QWidget*>(text_edit)}) {
        SCOPED_TRACE(field == line_edit ? "line edit" : "text edit");
        field->setFocus();
        ASSERT_EQ(field, QApplication::focusWidget());
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
        auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_EQ(standard_menu_texts(field) + QStringList({"|", "Show Translations"}), action_texts(*menu));
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Show_translations, closing_the_dialog_with_the_window_open_takes_the_window_along)
{
    keys.alt = true;
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    QPointer<Form_translation> const opened = window();
    ASSERT_FALSE(opened.isNull());
    // The window is a descendant of the dialog, so destroying the dialog destroys the open window
    // too.
    dialog.reset();
    EXPECT_TRUE(opened.isNull());
}

TEST_F(Show_translations, a_window_closed_elsewhere_is_not_deleted_again)
{
    keys.alt = true;
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    // The window is deleted behind the helper's back. The release must not touch it again, and the
    // next press opens a new one.
    delete window();
    send_mouse(line_edit, QEvent::MouseButtonRelease, centre);
    send_mouse(line_edit, QEvent::MouseButtonPress, centre);
    EXPECT_EQ(1, windows());
}

}
