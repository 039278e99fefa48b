#pragma once

class Edit_controller;
class File_controller;
class Undo_controller;
class View_base;

// Binds the view's 22 requests to the controllers that carry them out.
void bind_view_callbacks(View_base* view, File_controller* files, Undo_controller* undo, Edit_controller* edits);
