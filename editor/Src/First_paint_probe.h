#pragma once

#include <QObject>

#include <set>

class QWidget;

// Measures the start: once the map view and the minimap have both been painted, it
// prints one line with the start's times, what the scenes hold, the window title, the
// memory in use and the processor time and minor page faults of the process so far,
// then quits the application normally. The program sets it up only when the
// environment asks for it (KORVANE_EXIT_AFTER_FIRST_PAINT=1); with
// KORVANE_TRIGGER_AFTER_FIRST_PAINT=<action name> it first runs that action of the
// window and reports when it was done; with KORVANE_FIRST_PAINT_SCREENSHOT=<file> it
// saves the screen there as PNG.
class First_paint_probe : public QObject {
    Q_OBJECT

public:
    // window: the main window, whose views are found by name.
    explicit First_paint_probe(QWidget* window);

    static bool requested();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    QWidget* window_;
    std::set<QObject*> waiting_;
    bool reported_ = false;
};
