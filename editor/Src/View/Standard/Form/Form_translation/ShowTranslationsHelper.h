#pragma once

#include <engine/Model/MLString.h>

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class Config;
class Flag_icons;
class Form_translation;
class QLineEdit;
class QMenu;
class QTextEdit;
class QWidget;

// Shows the translations window of a map-text field while the designer holds Alt
// and the right mouse button on it; the release closes it again. Window managers
// that keep Alt and the right button for themselves leave the field's context menu,
// asked by mouse or keyboard, which offers the same window ("Show Translations")
// until it is closed. It changes neither the field nor the text. The helper is a
// child of the field's dialog, and so is the window, which dies with the dialog when
// it is still open.
class ShowTranslationsHelper : public QObject
{
    Q_OBJECT

public:
    ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                           std::vector<int> const& languages, int current_language, QLineEdit* field,
                           Korvane::MLString const& text);
    // A text edit's mouse events arrive at its viewport, which the helper watches.
    ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                           std::vector<int> const& languages, int current_language, QTextEdit* field,
                           Korvane::MLString const& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // watched: the widget that gets the field's mouse events.
    ShowTranslationsHelper(QObject* parent, Config const* config, Flag_icons* flag_icons,
                           std::vector<int> const& languages, int current_language, QWidget* field,
                           QWidget* watched, std::function<QString()> current_text,
                           std::function<QMenu*()> standard_menu, Korvane::MLString const& text);

    void show_context_menu(QPoint const& global_position);
    void open_window(QPoint const& global_position);
    void close_window();

    Config const* const config;
    Flag_icons* const flag_icons;
    std::vector<int> const languages;
    int const current_language;
    QWidget* const field;
    QWidget* const watched;
    std::function<QString()> const current_text;
    // The field's own context menu, new for each request; the caller owns it.
    std::function<QMenu*()> const standard_menu;
    Korvane::MLString const text;
    // Null once the window is closed, also when its dialog took it along.
    QPointer<Form_translation> window;
};
