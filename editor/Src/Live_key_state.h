#pragma once

#include <editor/Src/Key_state.h>

#include <QObject>

#include <set>

// The keyboard as the application sees it: Alt from the window system's modifier
// state, other keys from every key press and release the application delivers. A
// key released while another program had the focus never reaches us, so every key
// counts as up again once the application loses the focus.
class Live_key_state : public QObject, public Key_state
{
    Q_OBJECT

public:
    // Watches the whole application; the application owns it.
    explicit Live_key_state(QObject* application);

    bool alt_down() const override;
    bool key_down(Qt::Key key) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<int> keys_down_;
};
