/*
 * Builds the editor at start and takes it down at quit. start keeps the settings, installs
 * translations and applies the font and icon. It then creates the map model, the game over it, the
 * undo stack, the main window and the three controllers, binds the window's callbacks to the
 * controllers and opens the start map. Every part is held as a raw pointer that on_aboutToQuit
 * deletes and nulls, so the controllers go before the window and model they were handed, and the
 * settings go last.
 */
#include <editor/Src/Application.h>

#include <editor/Src/Config.h>
#include <editor/Src/Edit_controller.h>
#include <editor/Src/File_controller.h>
#include <editor/Src/Keyboard_context_menu.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Program_start.h>
#include <editor/Src/Start_timeline.h>
#include <editor/Src/Undo_controller.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>
#include <editor/Src/View_callbacks.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>

#include <tovrik/Filesystem/Paths.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <cstdlib>
#include <ctime>

namespace {

QSize const new_map_size(48, 48);

// Nulling the pointer means a second on_aboutToQuit deletes nothing again, as when a failed start
// is followed by the quit signal.
template <typename T>
void delete_and_clear(T*& object)
{
    delete object;
    object = nullptr;
}

}

Application::~Application()
{
    // Only translators still listed here are deleted: on_aboutToQuit empties the list after
    // deleting its own, so none is deleted twice.
    for (QTranslator* translator : translators)
        delete translator;
}

void Application::start(Config* config)
{
    settings = config;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::on_aboutToQuit);
    // Qt 6 reads translated sources as UTF-8: there is no codec to set.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Translations are installed before any text is translated, such as the application name set
    // below.
    translators = install_translations(*settings, settings->localization_folder());
    apply_application_settings();
    new Keyboard_context_menu(this);

    map = new Korvane::Map;
    map_specifications = new Korvane::Map_specifications;
    hero_pool = new Korvane::Hero_pool;
    game = new Korvane::Game(map, map_specifications, hero_pool);
    undo_stack = new Undo_stack;
    // The history holds at most the number of steps the settings allow.
    undo_stack->set_max_size(settings->max_undo_stack_size());
    view = new Form_main;
    file_controller = new File_controller(settings, map, map_specifications, hero_pool, undo_stack, view);
    undo_controller = new Undo_controller(undo_stack, view);
    edit_controller = new Edit_controller(map, map_specifications, hero_pool, undo_stack, view);
    // Callbacks are bound only once all three controllers exist.
    bind_view_callbacks(view, file_controller, undo_controller, edit_controller);

    view->init(settings, game, undo_stack);
    open_start_map();
}

void Application::apply_application_settings()
{
    // A size of 0 keeps the application's default font.
    if (settings->app_font_point_size() != 0) {
        QFont font = QApplication::font();
        font.setPointSize(settings->app_font_point_size());
        QApplication::setFont(font);
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/Images/app.ico")));
    QCoreApplication::setApplicationName(QCoreApplication::translate("", "Quenmar Map Editor"));
}

// The map is named by its absolute path, as every other road names it, so that the
// title and the recent maps show one file one way. A path that names nothing is
// reported like any map that cannot be opened.
void Application::open_start_map()
{
    QStringList const arguments = QCoreApplication::arguments();
    QString failure;
    if (arguments.size() > 1 && !arguments.at(1).isEmpty()) {
        Tovrik::Filesystem::wpath const path =
            Tovrik::Filesystem::normalize_copy(Tovrik::Filesystem::from_qt_path(arguments.at(1)));
        try {
            file_controller->open_map(path);
        } catch (...) {
            failure = QCoreApplication::translate("Form_main", "The map %1 cannot be opened.\n%2")
                          .arg(Tovrik::Filesystem::qt_path(path), current_exception_text());
            // The map that failed to open is closed before a new map takes its place.
            file_controller->close_map();
            create_new_map();
        }
    } else {
        create_new_map();
    }
    view->show();
    Start_timeline::mark(Start_timeline::window_shown);
    // The failure is reported only once the window is shown.
    if (!failure.isEmpty())
        report_message(dynamic_cast<QWidget*>(view), failure);
}

void Application::create_new_map()
{
    file_controller->new_map(new_map_size);
}

void Application::on_aboutToQuit()
{
    delete_and_clear(edit_controller);
    delete_and_clear(undo_controller);
    delete_and_clear(file_controller);
    delete_and_clear(view);
    delete_and_clear(undo_stack);
    // The game is deleted before the map, specifications and hero pool it was built from.
    delete_and_clear(game);
    delete_and_clear(hero_pool);
    delete_and_clear(map_specifications);
    delete_and_clear(map);
    // Each translator is removed from the application before it is deleted.
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators.clear();
    delete_and_clear(settings);
}
