#pragma once

// What the property dialog tests share: the main window's player group, the sample
// catalogue's object views, a dialog runner that answers for the user, and a look
// into a form by object name.

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Editor_test {

// No Player, then players 1 to 4, as the main window's Player menu holds them.
inline std::unique_ptr<QActionGroup> make_player_group()
{
    register_action_value_types();
    auto group = std::make_unique<QActionGroup>(nullptr);
    std::pair<char const*, Korvane::Player> const players[] = {
        {"No Player", Korvane::None}, {"Player 1 (red)", Korvane::Red}, {"Player 2 (blue)", Korvane::Blue},
        {"Player 3 (green)", Korvane::Green}, {"Player 4 (yellow)", Korvane::Yellow}};
    for (auto const& [text, player] : players) {
        auto* action = new QAction(QCoreApplication::translate("Form_main", text), group.get());
        action->setCheckable(true);
        action->setData(QVariant::fromValue(player));
        group->addAction(action);
    }
    group->actions().front()->setChecked(true);
    return group;
}

inline Korvane::World_object_view_factory const& sample_object_factory()
{
    static Korvane::World_object_view_factory const factory(
        Tovrik::Filesystem::from_qt_path(QStringLiteral(KORVANE_SAMPLE_ROOT "/Data/View/Graphic/Ovyx")));
    return factory;
}

// The runner for as long as the object lives; then exec again. A test whose
// dialog would run without a runner of its own fails instead of blocking.
class Scoped_dialog_runner {
public:
    explicit Scoped_dialog_runner(Dialog_runner runner) : previous_(set_dialog_runner(std::move(runner))) {}
    ~Scoped_dialog_runner() { set_dialog_runner(previous_); }
    Scoped_dialog_runner(Scoped_dialog_runner const&) = delete;
    Scoped_dialog_runner& operator=(Scoped_dialog_runner const&) = delete;

private:
    Dialog_runner previous_;
};

inline Dialog_runner refusing_runner()
{
    return [](QDialog& dialog) {
        ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
        return int(QDialog::Rejected);
    };
}

template <class Widget>
Widget* child(QObject const& parent, char const* name)
{
    Widget* const widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        ADD_FAILURE() << "no " << name;
    return widget;
}

}
