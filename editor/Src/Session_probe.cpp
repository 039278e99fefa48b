#include <editor/Src/Session_probe.h>

#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>
#include <editor/Src/View/Standard/Picture_point.h>

#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QJsonArray json_point(QPoint const& p)
{
    return QJsonArray{p.x(), p.y()};
}

QJsonArray screen_centre(QWidget const* widget, QRect const& rect)
{
    return json_point(widget->mapToGlobal(rect.center()));
}

// The entries of the drop-down menu of a tool bar action, newest first.
QJsonArray menu_entries(QToolBar const* toolbar, QAction* action)
{
    QJsonArray entries;
    auto const* button = toolbar && action ? qobject_cast<QToolButton const*>(toolbar->widgetForAction(action))
                                           : nullptr;
    if (button && button->menu()) {
        for (QAction const* entry : button->menu()->actions())
            entries.append(entry->text());
    }
    return entries;
}

QString window_name(QWidget const* widget)
{
    if (!widget)
        return QString();
    return widget->windowTitle().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->windowTitle();
}

// The window's own state: its marks, what stands in front of it, the widget with the
// keyboard focus, the panel shown, the undo and redo menus and the tool bar's object
// groups.
void add_window(QWidget const& window, QJsonObject* state)
{
    (*state)["window"] = QString::number(window.winId());
    (*state)["modified"] = window.isWindowModified();
    (*state)["modal"] = window_name(QApplication::activeModalWidget());
    (*state)["popup"] = window_name(QApplication::activePopupWidget());
    QWidget const* const focus = QApplication::focusWidget();
    (*state)["focus"] = focus ? focus->objectName() : QString();
    if (auto const* stack = window.findChild<QStackedWidget*>(QStringLiteral("stack_tool"));
        stack && stack->currentWidget()) {
        (*state)["panel"] = QString::fromLatin1(stack->currentWidget()->metaObject()->className());
        (*state)["panel_shown"] = stack->currentWidget()->isVisible();
    }
    auto const* toolbar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
    (*state)["undo"] = menu_entries(toolbar, window.findChild<QAction*>(QStringLiteral("action_undo")));
    (*state)["redo"] = menu_entries(toolbar, window.findChild<QAction*>(QStringLiteral("action_redo")));
    QJsonObject groups;
    if (toolbar) {
        for (QAction* action : toolbar->actions()) {
            std::string const group = action->data().value<std::string>();
            if (QWidget const* button = toolbar->widgetForAction(action); button && !group.empty())
                groups[QString::fromStdString(group)] = screen_centre(button, button->rect());
        }
    }
    (*state)["groups"] = groups;
}

// The objects of the map scene with their tiles and a point of their pictures, the
// drag previews in it, and where its tiles are on the screen.
void add_map(QWidget const& window, QJsonObject* state)
{
    auto const* view = window.findChild<QGraphicsView*>(QStringLiteral("view_map"));
    auto const* scene = view ? qobject_cast<Korvane::World_scene const*>(view->scene()) : nullptr;
    if (!scene)
        return;
    QJsonArray objects;
    std::vector<Korvane::World_scene::Object_view_iterator> entries;
    scene->get_object_view_its(&entries);
    for (auto const& entry : entries) {
        QJsonObject object{{"view", scene->object_view(entry)->id()},
                           {"tile", json_point(scene->object_view_position(entry))}};
        if (boost::optional<QPointF> const on_picture = picture_point(*scene, entry))
            object["at"] = json_point(view->viewport()->mapToGlobal(view->mapFromScene(*on_picture)));
        objects.append(object);
    }
    (*state)["objects"] = objects;
    // Every picture of the map lies below the foreground; a drag's preview above it.
    int previews = 0;
    for (QGraphicsItem const* item : scene->items()) {
        previews += dynamic_cast<Korvane::GraphicsItemAnimation const*>(item)
                    && item->zValue() > Korvane::World_scene::foreground_zvalue;
    }
    (*state)["previews"] = previews;
    (*state)["map"] = json_point(view->viewport()->mapToGlobal(view->mapFromScene(QPointF(0, 0))));
    (*state)["tile"] = int(scene->tile_size().width() * view->transform().m11());
    QRectF const visible = scene->visible_rect();
    QPoint const first = scene->tile_from_pos(visible.topLeft());
    QPoint const last = scene->tile_from_pos(visible.bottomRight() - QPointF(1, 1));
    (*state)["visible"] = QJsonArray{first.x(), first.y(), last.x(), last.y()};
}

// Where the palette's cells are, by view, and the corners of its table.
void add_palette(QWidget const& window, QJsonObject* state)
{
    auto const* table = window.findChild<QTableWidget*>(QStringLiteral("table_objects"));
    if (!table)
        return;
    using View_ptr = boost::shared_ptr<Korvane::World_object_view_base>;
    QJsonObject cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem const* item = table->item(row, column);
            View_ptr const cell_view = item ? item->data(Palette_roles::view).value<View_ptr>() : View_ptr();
            if (cell_view)
                cells[cell_view->id()] = screen_centre(table->viewport(), table->visualItemRect(item));
        }
    }
    (*state)["cells"] = cells;
    QRect const area = table->viewport()->rect();
    (*state)["palette"] = QJsonArray{json_point(table->viewport()->mapToGlobal(area.topLeft())),
                                     json_point(table->viewport()->mapToGlobal(area.bottomRight()))};
}

// The menu bar's menus, and the entries of a menu that is open.
void add_menus(QWidget const& window, QJsonObject* state)
{
    QJsonObject menus;
    auto const entry_name = [](QAction const* action) { return action->text().remove(QLatin1Char('&')); };
    if (auto const* bar = window.findChild<QMenuBar*>()) {
        for (QAction* action : bar->actions())
            menus[entry_name(action)] = screen_centre(bar, bar->actionGeometry(action));
    }
    if (auto const* menu = qobject_cast<QMenu const*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                menus[entry_name(action)] = screen_centre(menu, menu->actionGeometry(action));
        }
    }
    (*state)["menus"] = menus;
}

// A window may be given the keyboard only once it is viewable, which its first
// exposure tells; a window that is shown again after it was hidden is told again.
void follow_exposure(QWindow* window)
{
    char const told[] = "korvane_session_probe_told";
    if (!window->isExposed() || window->property(told).toBool()) {
        window->setProperty(told, window->isExposed());
        return;
    }
    window->setProperty(told, true);
    QJsonObject const shown{{"title", window->title()}, {"window", QString::number(window->winId())}};
    std::printf("shown: %s\n", QJsonDocument(shown).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

}

Session_probe::Session_probe(QWidget* window)
    : QObject(window)
    , window_(window)
{
    qApp->installEventFilter(this);
}

bool Session_probe::requested()
{
    char const* const value = std::getenv("KORVANE_SESSION_PROBE");
    return value && std::strcmp(value, "1") == 0;
}

bool Session_probe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (watched->isWindowType())
            follow_exposure(static_cast<QWindow*>(watched));
        break;
    case QEvent::Paint:
        if (!painted_) {
            auto const* view = window_->findChild<QGraphicsView*>(QStringLiteral("view_map"));
            if (view && watched == view->viewport()) {
                painted_ = true;
                // Once the paint that is starting has finished.
                QTimer::singleShot(0, this, &Session_probe::report);
            }
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent const*>(event)->key() != Qt::Key_Pause)
            break;
        // The key may come in the same batch of window system events as the end of a
        // drag, while the drag's own event loop is still on the stack: the line waits
        // until that loop has returned and the drag's gesture is over.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent const*>(event)->isAutoRepeat())
            QMetaObject::invokeMethod(this, &Session_probe::report, Qt::QueuedConnection);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Session_probe::report() const
{
    QJsonObject state;
    add_window(*window_, &state);
    add_map(*window_, &state);
    add_palette(*window_, &state);
    add_menus(*window_, &state);
    std::printf("session: %s\n", QJsonDocument(state).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}
