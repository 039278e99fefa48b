#include <editor/Src/Key_state.h>

#include <editor/Src/Live_key_state.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

Key_state const* installed_state = nullptr;

}

Key_state const& Key_state::current()
{
    if (installed_state)
        return *installed_state;
    // One live state per application object: tests make and destroy several.
    static QPointer<Live_key_state> live;
    if (!live)
        live = new Live_key_state(QCoreApplication::instance());
    return *live;
}

void Key_state::install(Key_state const* state)
{
    installed_state = state;
}
