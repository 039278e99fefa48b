#pragma once

#include <Qt>

// The live state of the keys the editor reads in the middle of a mouse gesture, when
// the modifiers an event carries are already stale: Alt, and plain letter keys such
// as C. Tests put a fake in place of the live state.
class Key_state
{
public:
    virtual ~Key_state() = default;

    // Either Alt key, at this moment.
    virtual bool alt_down() const = 0;
    // A key without modifiers meaning (Qt::Key_C), pressed and not yet released.
    virtual bool key_down(Qt::Key key) const = 0;

    // The installed state, else the live one. The live state records keys from its
    // first use on, so the main window asks for it once when it starts.
    static Key_state const& current();
    // A state of the caller's (not owned); nullptr brings the live state back.
    static void install(Key_state const* state);
};
