/*
 * Runs the replacement of placed by copy between the view's begin and commit callbacks, and reads
 * the copy's trigger tile inside the same discard_on_failure block. The commit text fills in the
 * view name and that tile.
 */
#include <editor/Src/View/Standard/Form/Form_main/Object_edit.h>

#include <editor/Src/View/Standard/Trigger_tile.h>
#include <editor/Src/View_base.h>

#include <engine/Model/Map.h>

#include <QCoreApplication>

void record_object_edit(View_base& view, Korvane::Map const& map, boost::shared_ptr<Korvane::Object_base> const& placed,
                       boost::shared_ptr<Korvane::Object_base> const& copy, QString const& view_name)
{
    view.begin_callback();
    QPoint tile;
    discard_on_failure(view, [&] {
        view.replace_object_callback(placed, copy);
        tile = trigger_tile(copy, map.object_position(copy));
    });
    view.commit_callback(object_tile_text(QCoreApplication::translate("", "Edit %1 at (%2, %3)"), view_name, tile),
                         true);
}
