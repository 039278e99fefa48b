#pragma once

#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Tool_panel.h>

#include <engine/Model/Model_types.h>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QDrag;
class QTableWidgetItem;

namespace Ui {
class Form_object_tool;
}

namespace Korvane {
class Animation_base;
class Game;
class Object_base;
class World_object_view_base;
class World_object_view_factory_base;
class World_object_view_update_manager;
}

// The object tool's panel: a grid of the views of one object view group, each with a
// prototype object to drag onto the map. Heroes, towns, owned sites and lighthouses
// take the current player; a hero or town that may not be placed is greyed and a
// press tells why. A right press shows the view's details until the release. The
// palette never changes the model: the main window places what is dropped. A view the
// graphics catalogue lacks (or cannot read) costs only its own cell: it is left out,
// with one warning per view for the session.
class Form_object_tool : public Tool_panel
{
    Q_OBJECT

public:
    using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
    using View_ptr = boost::shared_ptr<Korvane::World_object_view_base>;

    // Where a view dragged over a tile would stand.
    struct Placement {
        QPoint top_left;
        QPointF centre;    // in scene pixels
        bool has_trigger;  // the cursor tile is its trigger cell
    };

    // Nothing is owned; all must outlive the palette.
    Form_object_tool(QWidget* parent, Korvane::Game const* game, Korvane::World_object_view_factory_base const* factory,
                     Korvane::World_object_view_update_manager const* update_manager, QSizeF const& tile_size);
    ~Form_object_tool() override;

    // Rebuilds the cells when the group changes; players, icons and limits always.
    void update_table(std::string const& group, QStringList const& ids, Korvane::Player player);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void update_cursor(QPoint const& position);

    QByteArray object_to_bytes(Object_ptr const& object, View_ptr const& view) const;
    // Raises on bytes that do not decode whole; the results stay untouched then.
    void object_from_bytes(QByteArray const& bytes, Object_ptr* object, View_ptr* view) const;
    boost::shared_ptr<Korvane::Animation_base> terrain_static_animation(boost::optional<Korvane::Terrain> terrain,
                                                                       Object_ptr const& object,
                                                                       View_ptr const& view) const;
    Placement placement_position(View_ptr const& view, QPoint const& cursor_tile) const;
    QPixmap object_view_icon(View_ptr const& view,
                             boost::shared_ptr<Korvane::Animation_base> const& animation) const;
    // Why a placed object may not be copied (untranslated); empty when it may.
    std::string can_copy_message(Object_ptr const& object) const;

    // A drag from the palette is under way: its button is down until the drop.
    bool drag_running() const { return drag_running_; }

    // The details popup that the palette, the map and the property dialogs share.
    Object_details_popup& details_popup() { return details_popup_; }

    std::unique_ptr<Ui::Form_object_tool> const ui;

    // How a drag from the palette runs and how a refusal is told; tests replace them.
    std::function<void (QDrag&)> run_drag;
    std::function<void (QString const& text)> inform;

signals:
    // A drag from the palette has ended, however it ended.
    void drag_finished();

private:
    // The views of the ids that load, each with its prototype; warns of those that do
    // not, each once.
    std::vector<std::pair<View_ptr, Object_ptr>> loaded_views(QStringList const& ids);
    void fill_cells(QStringList const& ids);
    void refresh_cell(QTableWidgetItem* item, Korvane::Player player);
    void start_drag(QTableWidgetItem* item);

    Korvane::Game const* game_;
    Korvane::World_object_view_factory_base const* factory_;
    Korvane::World_object_view_update_manager const* update_manager_;
    QSizeF tile_size_;
    std::string group_;
    std::set<QString> reported_views_;
    bool drag_running_ = false;
    Object_details_popup details_popup_;
};
