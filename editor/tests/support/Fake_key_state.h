#pragma once

// A keyboard whose keys the test holds down. It stands in for the live keyboard
// state while it exists.

#include <editor/Src/Key_state.h>

#include <set>

namespace Editor_test {

class Fake_key_state : public Key_state
{
public:
    Fake_key_state() { Key_state::install(this); }
    ~Fake_key_state() override { Key_state::install(nullptr); }
    Fake_key_state(Fake_key_state const&) = delete;
    Fake_key_state& operator=(Fake_key_state const&) = delete;

    bool alt_down() const override { return alt; }
    bool key_down(Qt::Key key) const override { return keys.count(key) != 0; }

    bool alt = false;
    std::set<int> keys;
};

}
