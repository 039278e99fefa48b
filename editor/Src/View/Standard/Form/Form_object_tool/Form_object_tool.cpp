/*
 * Builds the palette grid from the factory's views of one group and turns mouse events on the
 * grid's viewport into cursor changes, drags, refusals or the details popup. Each cell carries its
 * view, prototype, icons and refusal message as item data under Palette_roles, which the delegate
 * and the event filter read back. fill_cells runs only when the group changes, while refresh_cell
 * reruns on every update_table call. The encoding, animation, placement, icon and copy helpers use
 * the same game, factory and tile size, so bytes written by object_to_bytes decode through
 * object_from_bytes.
 */
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>

#include "ui_Form_object_tool.h"

#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_item_delegate.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Placement_limits.h>
#include <editor/Src/View/Standard/Trigger_tile.h>

#include <engine/Model/Game.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>

#include <cmath>

namespace {

int const columns = 3;
// Two pixels more than the largest small icon.
int const row_height = 66;
// An icon wider or taller than this is scaled down to fit a box of this side for the cell.
int const icon_limit = 64;

// Model texts are translated in the "Object_view" context.
QString view_text(std::string const& text)
{
    return QCoreApplication::translate("Object_view", text.c_str());
}

}

Form_object_tool::Form_object_tool(QWidget* parent, Korvane::Game const* game,
                                   Korvane::World_object_view_factory_base const* factory,
                                   Korvane::World_object_view_update_manager const* update_manager,
                                   QSizeF const& tile_size)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_object_tool>())
    , run_drag([](QDrag& drag) { drag.exec(Qt::MoveAction); })
    , inform([this](QString const& text) {
        QMessageBox::information(parentWidget(), QCoreApplication::applicationName(), text, QMessageBox::Ok,
                                 QMessageBox::NoButton);
    })
    , game_(game)
    , factory_(factory)
    , update_manager_(update_manager)
    , tile_size_(tile_size)
{
    ui->setupUi(this);
    QTableWidget* table = ui->table_objects;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // The delegate draws each cell from its item data.
    table->setItemDelegate(new Palette_item_delegate(this, table));
    // Without tracking the viewport sends no moves while no button is held, and the hand cursor
    // could not follow the pointer.
    table->viewport()->setMouseTracking(true);
    table->viewport()->installEventFilter(this);
}

Form_object_tool::~Form_object_tool() = default;

void Form_object_tool::update_table(std::string const& group, QStringList const& ids, Korvane::Player player)
{
    // Only the group name decides a rebuild: the same group with another id list keeps its old
    // cells.
    if (group != group_) {
        group_ = group;
        fill_cells(ids);
    }
    QTableWidget* table = ui->table_objects;
    // Every cell is refreshed; blank cells return early in refresh_cell.
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* item = table->item(row, column))
                refresh_cell(item, player);
}

std::vector<std::pair<Form_object_tool::View_ptr, Form_object_tool::Object_ptr>>
Form_object_tool::loaded_views(QStringList const& ids)
{
    std::vector<std::pair<View_ptr, Object_ptr>> loaded;
    QStringList missing;
    for (QString const& id : ids) {
        try {
            // If either the view or its prototype throws, the id is simply left out of the result.
            View_ptr const view = factory_->create(id);
            loaded.emplace_back(view, factory_->create(view));
        } catch (Korvane::Object_view_error const&) {
            // insert reports false for an id already warned about, so each failing id is reported
            // once for the palette's lifetime.
            if (reported_views_.insert(id).second)
                missing.push_back(current_exception_text());
        }
    }
    // All new failures of one fill go into a single message; none appears when nothing new failed.
    if (!missing.isEmpty()) {
        report_message(parentWidget(),
                       tr("The object palette goes on without these views:\n%1").arg(missing.join('\n')));
    }
    return loaded;
}

void Form_object_tool::fill_cells(QStringList const& ids)
{
    auto const views = loaded_views(ids);
    int const n = int(views.size());
    QTableWidget* table = ui->table_objects;
    // Rows round up: 7 views give 7/3 = 2 rows plus one for the remainder, so 3 rows, with 2 blank
    // cells at the end.
    table->setRowCount(n / columns + (n % columns ? 1 : 0));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, row_height);
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem();
            int const i = row * columns + column;
            if (i < n) {
                auto const& [view, prototype] = views[std::size_t(i)];
                // Filled cells stay enabled but cannot be selected or edited, so a press starts a
                // drag instead of a selection.
                item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
                item->setToolTip(view_text(view->name()));
                item->setData(Palette_roles::prototype, QVariant::fromValue(prototype));
                item->setData(Palette_roles::view, QVariant::fromValue(view));
            } else {
                // Blank cells also lose the enabled flag and carry no prototype, so refreshes and
                // presses skip them.
                item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
                item->setToolTip(QString());
            }
            table->setItem(row, column, item);
        }
    }
}

void Form_object_tool::refresh_cell(QTableWidgetItem* item, Korvane::Player player)
{
    Object_ptr const prototype = item->data(Palette_roles::prototype).value<Object_ptr>();
    if (!prototype)
        return;
    // The visitor runs before the icon is drawn, so any change it makes to the prototype or the
    // item for this player shows in the icon.
    Update_visitor visitor(*game_, item, player);
    prototype->Accept(visitor);
    View_ptr const view = item->data(Palette_roles::view).value<View_ptr>();
    // No terrain is given, so the dependency values stay as the update manager supplies them.
    QPixmap const icon = object_view_icon(view, terrain_static_animation(boost::none, prototype, view));
    item->setData(Palette_roles::icon, icon);
    // A 96×48 icon becomes 64×32 with its aspect kept; a 64×64 icon is stored unchanged as the
    // small icon.
    bool const too_large = icon.width() > icon_limit || icon.height() > icon_limit;
    item->setData(Palette_roles::small_icon,
                  too_large ? icon.scaled(icon_limit, icon_limit, Qt::KeepAspectRatio, Qt::FastTransformation)
                            : icon);
}

bool Form_object_tool::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* viewport = ui->table_objects->viewport();
    // Only the table's viewport is handled here; events of other watched objects go straight to
    // the base filter.
    if (watched != viewport)
        return Tool_panel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        update_cursor(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        // A leave event carries no position, so the current global cursor position is mapped into
        // the viewport instead.
        update_cursor(viewport->mapFromGlobal(QCursor::pos()));
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QTableWidgetItem* item = ui->table_objects->itemAt(mouse->position().toPoint());
        // Presses outside cells or on blank cells go to the base filter untouched.
        if (!item || !item->data(Palette_roles::prototype).value<Object_ptr>())
            break;
        if (mouse->button() == Qt::LeftButton) {
            std::string const message = item->data(Palette_roles::message).value<std::string>();
            // A non-empty message marks a refused object: the reason is told and no drag starts.
            if (!message.empty()) {
                inform(QCoreApplication::translate("", message.c_str()));
                break;
            }
            // The base filter sees the press before the drag, because start_drag blocks in
            // run_drag until the drop and only then returns its result.
            bool const result = Tool_panel::eventFilter(watched, event);
            start_drag(item);
            return result;
        }
        if (mouse->button() == Qt::RightButton) {
            View_ptr const view = item->data(Palette_roles::view).value<View_ptr>();
            // The popup shows the full icon, not the scaled small one, and belongs to this panel.
            details_popup_.show(this, QCoreApplication::translate("", "Object Details"), view_text(view->name()),
                                item->data(Palette_roles::icon).value<QPixmap>(), view_text(view->description()),
                                mouse->globalPosition().toPoint());
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A right release anywhere on the viewport closes the popup, whether or not it began on a
        // cell.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            details_popup_.hide();
        break;
    default:
        break;
    }
    return Tool_panel::eventFilter(watched, event);
}

void Form_object_tool::start_drag(QTableWidgetItem* item)
{
    // The closed hand stays after the drag until the next move or leave calls update_cursor.
    ui->table_objects->setCursor(Qt::ClosedHandCursor);
    QByteArray bytes;
    try {
        bytes = object_to_bytes(item->data(Palette_roles::prototype).value<Object_ptr>(),
                                item->data(Palette_roles::view).value<View_ptr>());
    } catch (std::exception const& error) {
        inform(QString::fromLocal8Bit(error.what()));
        return;
    }
    auto* data = new QMimeData();
    data->setData(world_object_format, bytes);
    // The drag is parented to the panel, and the mime data passes to the drag.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    {
        // The flag is true only while run_drag runs and is restored even if it throws.
        QScopedValueRollback<bool> const running(drag_running_, true);
        run_drag(*drag);
    }
    // Emitted after the flag is restored, so slots already see drag_running() as false.
    emit drag_finished();
}

void Form_object_tool::update_cursor(QPoint const& position)
{
    QTableWidgetItem* item = ui->table_objects->itemAt(position);
    // The open hand appears only over cells that carry a view, that is, filled ones.
    if (item && item->data(Palette_roles::view).value<View_ptr>())
        ui->table_objects->setCursor(Qt::OpenHandCursor);
    else
        ui->table_objects->unsetCursor();
}

QByteArray Form_object_tool::object_to_bytes(Object_ptr const& object, View_ptr const& view) const
{
    return encode_world_object(*game_->map_specifications(), *factory_, object, view);
}

void Form_object_tool::object_from_bytes(QByteArray const& bytes, Object_ptr* object, View_ptr* view) const
{
    decode_world_object(*game_->map_specifications(), *factory_, bytes, object, view);
}

boost::shared_ptr<Korvane::Animation_base>
Form_object_tool::terrain_static_animation(boost::optional<Korvane::Terrain> terrain, Object_ptr const& object,
                                           View_ptr const& view) const
{
    Korvane::Dependency_values pairs;
    // The pairs are the object's current dependency values for this view.
    update_manager_->get_pairs(object, view, &pairs);
    if (terrain) {
        // The terrain replaces the value only where a "Terrain" dependency exists; otherwise it
        // has no effect.
        auto const found = Korvane::Dependency_manager::find("Terrain", pairs);
        if (found != pairs.end())
            found->second = Korvane::Dependency_manager::terrain_to_str(*terrain);
    }
    return view->static_animation(pairs);
}

Form_object_tool::Placement Form_object_tool::placement_position(View_ptr const& view,
                                                                 QPoint const& cursor_tile) const
{
    QSize const size = view->size();
    auto const cell = first_trigger_cell(size, [&view](QPoint const& c) { return view->passability(c); });
    // Without a trigger cell the cursor tile is the centre: a 3×2 view at tile (10,5) gets (10−1,
    // 5−1) = (9,4); with 32×32 tiles the centre is ((9+1.5)·32, (4+1)·32) = (336,160).
    QPoint const top_left =
        cell ? cursor_tile - *cell : cursor_tile - QPoint(size.width() / 2, size.height() / 2);
    QPointF const centre((top_left.x() + 0.5 * size.width()) * tile_size_.width(),
                         (top_left.y() + 0.5 * size.height()) * tile_size_.height());
    return Placement{top_left, centre, bool(cell)};
}

QPixmap Form_object_tool::object_view_icon(View_ptr const& view,
                                           boost::shared_ptr<Korvane::Animation_base> const& animation) const
{
    // A missing animation yields a null pixmap, which refresh_cell stores without scaling.
    if (!animation)
        return QPixmap();
    QSize const size = view->size();
    // The canvas covers the view's tiles at rounded tile size: a 3×2 view with 32×32 tiles gives
    // 96×64 pixels.
    QPixmap canvas(size.width() * int(std::lround(tile_size_.width())),
                   size.height() * int(std::lround(tile_size_.height())));
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        animation->draw(0, &painter, QRectF());
    }
    // Frame 0's shape bounds the crop, so transparent margins around the drawing are left out of
    // the icon.
    QRect const crop = animation->shape(0, QPoint(0, 0), QRectF()).boundingRect().toRect();
    QPixmap icon(crop.size());
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawPixmap(QPoint(0, 0), canvas, crop);
    return icon;
}

std::string Form_object_tool::can_copy_message(Object_ptr const& object) const
{
    Can_copy_visitor visitor(*game_);
    object->Accept(visitor);
    // The visitor leaves the message empty when the object may be copied.
    return visitor.message;
}
