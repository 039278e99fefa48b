/*
 * Wires the view's request callbacks to member functions of the three controllers. Each is bound
 * with boost::bind to a controller pointer and to placeholders for the request's arguments. The
 * view can then call the callbacks without knowing which controller serves them.
 */
#include <editor/Src/View_callbacks.h>

#include <editor/Src/Edit_controller.h>
#include <editor/Src/File_controller.h>
#include <editor/Src/Undo_controller.h>
#include <editor/Src/View_base.h>

#include <boost/bind/bind.hpp>

using namespace boost::placeholders;

// Only raw pointers are bound, and they are not checked here. Each controller must outlive any
// call of the callbacks bound to it.
void bind_view_callbacks(View_base* view, File_controller* files, Undo_controller* undo, Edit_controller* edits)
{
    // _1 and _2 pass the callback's arguments on in order; for example,
    // set_terrain_callback(terrain, region) becomes edits->set_terrain(terrain, region).
    view->new_map_callback = boost::bind(&File_controller::new_map, files, _1);
    view->open_map_callback = boost::bind(&File_controller::open_map, files, _1);
    view->close_map_callback = boost::bind(&File_controller::close_map, files);
    view->save_map_callback = boost::bind(&File_controller::save_map, files, _1);
    // The undo calls map one to one onto Undo_controller, so begin, add_command and then commit or
    // discard reach it in the order the view makes them.
    view->begin_callback = boost::bind(&Undo_controller::begin, undo);
    view->add_command_callback = boost::bind(&Undo_controller::add_command, undo, _1);
    view->commit_callback = boost::bind(&Undo_controller::commit, undo, _1, _2);
    view->discard_callback = boost::bind(&Undo_controller::discard, undo);
    view->undo_callback = boost::bind(&Undo_controller::undo, undo);
    view->redo_callback = boost::bind(&Undo_controller::redo, undo);
    view->set_terrain_callback = boost::bind(&Edit_controller::set_terrain, edits, _1, _2);
    view->add_stream_callback = boost::bind(&Edit_controller::add_stream, edits, _1, _2);
    view->remove_stream_callback = boost::bind(&Edit_controller::remove_stream, edits, _1, _2);
    view->add_object_callback = boost::bind(&Edit_controller::add_object, edits, _1, _2);
    view->remove_object_callback = boost::bind(&Edit_controller::remove_object, edits, _1);
    view->replace_object_callback = boost::bind(&Edit_controller::replace_object, edits, _1, _2);
    view->set_ls_callback = boost::bind(&Edit_controller::set_ls, edits, _1);
    view->set_name_callback = boost::bind(&Edit_controller::set_name, edits, _1);
    view->set_description_callback = boost::bind(&Edit_controller::set_description, edits, _1);
    view->set_difficulty_callback = boost::bind(&Edit_controller::set_difficulty, edits, _1);
    view->set_playability_callback = boost::bind(&Edit_controller::set_playability, edits, _1, _2);
    view->set_events_callback = boost::bind(&Edit_controller::set_events, edits, _1);
}
