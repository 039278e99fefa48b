/*
 * Keeps the set of keys held down from the key events the application delivers, while Alt is read
 * directly from the window system. Any loss of focus empties the set, because the matching
 * releases would never arrive.
 */
#include <editor/Src/Live_key_state.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

Live_key_state::Live_key_state(QObject* application)
    : QObject(application)
{
    if (application)
        application->installEventFilter(this);
}

bool Live_key_state::alt_down() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

bool Live_key_state::key_down(Qt::Key key) const
{
    return keys_down_.count(key) != 0;
}

// A key event passes through the filter once for every object it is offered to;
// recording is idempotent, so that does not matter.
bool Live_key_state::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto const* key_event = static_cast<QKeyEvent const*>(event);
        // During auto-repeat the key is still held, so skipping the repeated release and press
        // keeps it recorded as down.
        if (key_event->isAutoRepeat())
            break;
        if (event->type() == QEvent::KeyPress)
            keys_down_.insert(key_event->key());
        else
            keys_down_.erase(key_event->key());
        break;
    }
    case QEvent::ApplicationStateChange:
        // Only leaving the active state clears the keys; becoming active keeps them.
        if (static_cast<QApplicationStateChangeEvent const*>(event)->applicationState() != Qt::ApplicationActive)
            keys_down_.clear();
        break;
    case QEvent::ApplicationDeactivate:
        keys_down_.clear();
        break;
    default:
        break;
    }
    // The filter only observes and never consumes an event.
    return QObject::eventFilter(watched, event);
}
