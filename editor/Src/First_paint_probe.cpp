#include <editor/Src/First_paint_probe.h>

#include <editor/Src/Start_timeline.h>

#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_scene.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGraphicsView>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// A line of /proc/self/status, such as "VmRSS", in kB; -1 when it cannot be read.
long status_kb(char const* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    QByteArray const prefix = QByteArray(key) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The processor time of the whole process and the pages it faulted in so far: on a busy
// machine they say more about the start than the time on the clock.
QString process_cost()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return QStringLiteral("CPU -1 ms; minor faults -1");
    auto const ms = [](timeval const& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return QStringLiteral("CPU %1 ms; minor faults %2")
        .arg(ms(usage.ru_utime) + ms(usage.ru_stime))
        .arg(usage.ru_minflt);
}

// Terrain views, then river and road views, then object views.
QString scene_views(Korvane::World_scene const* scene)
{
    if (!scene)
        return QStringLiteral("0");
    int terrain = 0;
    QSize const size = scene->map_size();
    for (int x = 0; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y)
            terrain += scene->terrain_view(QPoint(x, y)) ? 1 : 0;
    }
    std::vector<Korvane::World_scene::Object_view_iterator> objects;
    scene->get_object_view_its(&objects);
    int animated = 0;
    for (QGraphicsItem const* item : scene->items())
        animated += dynamic_cast<Korvane::GraphicsItemAnimation const*>(item) ? 1 : 0;
    return QStringLiteral("%1+%2+%3").arg(terrain).arg(animated - int(objects.size())).arg(objects.size());
}

Korvane::World_scene const* scene_of(QWidget const* window, char const* view_name)
{
    auto const* view = window->findChild<QGraphicsView*>(QString::fromLatin1(view_name));
    return view ? qobject_cast<Korvane::World_scene const*>(view->scene()) : nullptr;
}

// The window's action that the environment names, run once the start has painted, as
// the menu runs it; nothing when it names none.
QString run_action_after_paint(QWidget* window)
{
    QString const name = qEnvironmentVariable("KORVANE_TRIGGER_AFTER_FIRST_PAINT");
    QAction* const action = name.isEmpty() ? nullptr : window->findChild<QAction*>(name);
    if (!action)
        return QString();
    action->trigger();
    Start_timeline::mark(Start_timeline::action_done);
    return QStringLiteral("; %1 done at %2 ms").arg(name).arg(Start_timeline::at(Start_timeline::action_done));
}

}

First_paint_probe::First_paint_probe(QWidget* window)
    : QObject(window)
    , window_(window)
{
    for (char const* name : {"view_map", "view_minimap"}) {
        if (auto* view = window->findChild<QGraphicsView*>(QString::fromLatin1(name))) {
            view->viewport()->installEventFilter(this);
            waiting_.insert(view->viewport());
        }
    }
}

bool First_paint_probe::requested()
{
    char const* const value = std::getenv("KORVANE_EXIT_AFTER_FIRST_PAINT");
    return value && std::strcmp(value, "1") == 0;
}

bool First_paint_probe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && waiting_.erase(watched) && waiting_.empty() && !reported_) {
        reported_ = true;
        // Runs once the paint that is starting has finished.
        QTimer::singleShot(0, this, &First_paint_probe::report);
    }
    return QObject::eventFilter(watched, event);
}

void First_paint_probe::report()
{
    Start_timeline::mark(Start_timeline::first_paint);
    QString const cost = process_cost();
    QString const action = run_action_after_paint(window_);
    Korvane::World_scene const* map_scene = scene_of(window_, "view_map");
    QSize const size = map_scene ? map_scene->map_size() : QSize();
    QString const line =
        QStringLiteral("first paint: shown %1 ms, map opened %2 ms, scenes built %3 ms, painted %4 ms; "
                       "map %5x%6; views %7 / %8; VmRSS %9 kB; VmHWM %10 kB; %11; title %12%13")
            .arg(Start_timeline::at(Start_timeline::window_shown))
            .arg(Start_timeline::at(Start_timeline::map_opened))
            .arg(Start_timeline::at(Start_timeline::scenes_built))
            .arg(Start_timeline::at(Start_timeline::first_paint))
            .arg(size.width())
            .arg(size.height())
            .arg(scene_views(map_scene), scene_views(scene_of(window_, "view_minimap")))
            .arg(status_kb("VmRSS"))
            .arg(status_kb("VmHWM"))
            .arg(cost, window_->windowTitle(), action);
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    // The screen as a user sees it, for the script that looks at the window.
    if (char const* const screenshot = std::getenv("KORVANE_FIRST_PAINT_SCREENSHOT")) {
        if (QScreen* const screen = window_->screen())
            screen->grabWindow(0).save(QString::fromLocal8Bit(screenshot), "PNG");
    }
    QCoreApplication::quit();
}
