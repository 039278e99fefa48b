#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a popup of the given frame size goes when it is centred on the point but
// kept 16 pixels inside the screen. The left and top margins are applied first; a
// popup that would cross the right or bottom margin is moved in from that edge,
// which wins when the popup is larger than the screen.
QPoint popup_position(QRect const& screen, QSize const& frame, QPoint const& centre);

// Lays the popup out, places its frame around the global position on the screen
// under that position (the primary screen when none is) and shows it, not modally.
void show_popup_at(QWidget* popup, QPoint const& global_position);
