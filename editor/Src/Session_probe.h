#pragma once

#include <QObject>

class QWidget;

// Tells a test that drives the editor through the window system what the designer
// sees. Once the map is first painted, and then each time the Pause key reaches the
// application, it prints one line, "session: " and a JSON object: the panel shown, the
// modified mark, the undo and redo menus, the objects in the map scene with their
// tiles, the drag previews left in it, the dialog or popup in front, the widget with the
// keyboard focus, and where on the screen the map, each object's picture, the tool
// bar's object groups, the palette's cells and the menus' entries are. The key comes
// through the window system after the input sent before it, so the line tells what
// that input did; with a dialog open, the key must go to the dialog, since the window
// system's input to a window behind it is dropped. So that a test can give such a
// window the keyboard without asking the window system again and again, each window
// of the program, once the window system shows it, is told on a line of its own,
// "shown: " and a JSON object with its title and window id. The program sets it up
// only when the environment asks for it (KORVANE_SESSION_PROBE=1).
class Session_probe : public QObject {
    Q_OBJECT

public:
    // window: the main window, whose parts are found by name.
    explicit Session_probe(QWidget* window);

    static bool requested();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report() const;

    QWidget* window_;
    bool painted_ = false;
};
