#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <QSize>

class Config;
class Undo_stack;
class View_base;

namespace Korvane {
class Hero_pool;
class Map;
class Map_specifications;
}

// Carries out the view's file requests: the only code that reads or writes a map file.
//
// A map file is the engine's model part followed by the view's view data, read and
// written whole through memory. Nothing here catches an error: a file that cannot be
// read raises the file error, one that does not decode or ends early raises
// Korvane::Format_error naming the file. The model part is taken over only when it was
// read whole; after a failure in the view data the caller closes the map and starts a
// new one. A failed save leaves the file, the saved mark and the map's path as they were.
class File_controller {
public:
    using wpath = Tovrik::Filesystem::wpath;

    File_controller(Config* settings, Korvane::Map* map, Korvane::Map_specifications* specifications,
                    Korvane::Hero_pool* hero_pool, Undo_stack* undo_stack, View_base* view);

    // Both close a map that is still open first.
    void new_map(QSize const& size);
    void open_map(wpath const& path);
    void close_map();
    void save_map(wpath const& path);

    // Version-2 files hold every text under language 0: the texts move to English or,
    // when most of their letters lie beyond ASCII, to Russian, and that language becomes
    // the map's only one. Without such an entry in the settings the interface language
    // is taken.
    static void fix_languages(Config const* settings, Korvane::Map* map, Korvane::Map_specifications* specifications);

private:
    void register_objects();

    Config* settings_;
    Korvane::Map* map_;
    Korvane::Map_specifications* specifications_;
    Korvane::Hero_pool* hero_pool_;
    Undo_stack* undo_stack_;
    View_base* view_;
    bool map_open_ = false;
};

// Appends the view's language to the map's languages when they lack it; not undoable.
void add_current_language(View_base* view, Korvane::Map_specifications* specifications);
