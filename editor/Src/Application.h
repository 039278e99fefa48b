#pragma once

#include <tovrik/Singleton.h>

#include <QObject>
#include <QString>

#include <vector>

class Config;
class Edit_controller;
class File_controller;
class QTranslator;
class Undo_controller;
class Undo_stack;
class View_base;

namespace Korvane {
class Game;
class Hero_pool;
class Map;
class Map_specifications;
}

// The editor put together: the model, the undo history, the main window and the
// controllers between them, from the start until the application quits.
class Application : public QObject, public Tovrik::Singleton<Application> {
    Q_OBJECT

public:
    ~Application() override;

    // Builds and shows the editor over the settings, which it takes over. An error
    // raised on the way (a broken catalogue) passes to the caller, which then calls
    // on_aboutToQuit to take down what was built; a map named on the command line that
    // cannot be opened is reported instead, and a new map takes its place.
    void start(Config* settings);

    View_base* main_view() const { return view; }

public slots:
    // Destroys what start made, the controllers first and the settings last.
    void on_aboutToQuit();

private:
    friend class Tovrik::Singleton<Application>;
    Application() = default;

    void apply_application_settings();
    // The map named by the first program argument, or else a new 48 x 48 map; one that
    // cannot be opened (or is not there) is reported and a new map takes its place.
    void open_start_map();
    void create_new_map();

    Config* settings = nullptr;
    std::vector<QTranslator*> translators;
    Korvane::Map* map = nullptr;
    Korvane::Map_specifications* map_specifications = nullptr;
    Korvane::Hero_pool* hero_pool = nullptr;
    Korvane::Game* game = nullptr;
    Undo_stack* undo_stack = nullptr;
    File_controller* file_controller = nullptr;
    Undo_controller* undo_controller = nullptr;
    Edit_controller* edit_controller = nullptr;
    View_base* view = nullptr;
};
