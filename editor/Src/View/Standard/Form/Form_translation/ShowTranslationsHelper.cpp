#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>

#include <editor/Src/Key_state.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/Src/View/Standard/Plain_text_field.h>
#include <editor/Src/View/Standard/Popup_placement.h>

#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWidget>

ShowTranslationsHelper::ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                                               std::vector<int> const& languages, int current_language,
                                               QLineEdit* field, Korvane::MLString const& text)
    : ShowTranslationsHelper(parent, config, flag_icons, languages, current_language, field, field,
                             [field] { return field->text(); }, [field] { return field->createStandardContextMenu(); },
                             text)
{
}

ShowTranslationsHelper::ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                                               std::vector<int> const& languages, int current_language,
                                               QTextEdit* field, Korvane::MLString const& text)
    : ShowTranslationsHelper(parent, config, flag_icons, languages, current_language, field, field->viewport(),
                             [field] { return read_plain_text(field); },
                             [field] { return field->createStandardContextMenu(); }, text)
{
}

ShowTranslationsHelper::ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                                               std::vector<int> const& languages, int current_language,
                                               QWidget* field, QWidget* watched,
                                               std::function<QString()> current_text,
                                               std::function<QMenu*()> standard_menu, Korvane::MLString const& text)
    : QObject(parent)
    , config(config)
    , flag_icons(flag_icons)
    , languages(languages)
    , current_language(current_language)
    , field(field)
    , watched(watched)
    , current_text(std::move(current_text))
    , standard_menu(std::move(standard_menu))
    , text(text)
{
    watched->installEventFilter(this);
    if (field != watched)
        field->installEventFilter(this);
}

// A request of the keyboard (the Menu key) goes to the field that has the focus, even
// when its mouse events go to a viewport; no right-button press follows it, so it
// gets the menu whatever Alt does. Alt is read live: the modifiers an event
// carries say nothing of an Alt pressed after the mouse button.
bool ShowTranslationsHelper::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && (object == watched || object == field)) {
        auto const* request = static_cast<QContextMenuEvent const*>(event);
        bool const by_keyboard = request->reason() == QContextMenuEvent::Keyboard;
        if (object != watched && !by_keyboard)
            return QObject::eventFilter(object, event);
        if (by_keyboard || !Key_state::current().alt_down())
            show_context_menu(request->globalPos());
        return true;
    }
    if (object != watched)
        return QObject::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto const* press = static_cast<QMouseEvent const*>(event);
        if (press->button() == Qt::RightButton && Key_state::current().alt_down())
            open_window(press->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent const*>(event)->button() == Qt::RightButton)
            close_window();
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

// The field's own menu with the translations window at its end. Opened from the menu,
// the window stays until it is closed, or until the next right-button release on the
// field.
void ShowTranslationsHelper::show_context_menu(QPoint const& global_position)
{
    QMenu* const menu = standard_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* const show = menu->addAction(tr("Show Translations"));
    show->setObjectName(QStringLiteral("action_show_translations"));
    connect(show, &QAction::triggered, this, [this, global_position] {
        open_window(global_position);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->activateWindow();
    });
    menu->popup(global_position);
}

// One window at a time: a second press before a release replaces the first window.
void ShowTranslationsHelper::open_window(QPoint const& global_position)
{
    close_window();
    QWidget* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        owner = watched->window();
    window = new Form_translation(config, flag_icons, owner, languages, current_language, current_text(), text);
    show_popup_at(window, global_position);
}

void ShowTranslationsHelper::close_window()
{
    delete window.data();
    window = nullptr;
}
