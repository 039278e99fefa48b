// Editing the properties of one placed object through its dialog.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_lighthouse/Form_edit_object_lighthouse.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_monster/Form_edit_object_monster.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>
#include <editor/Src/View/Standard/Form/Form_main/Object_edit.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>

#include <functional>

namespace {

// A copy of the placed object with the dialog's results applied; null when it
// equals the placed object.
template <class Object, class Apply>
boost::shared_ptr<Korvane::Object_base> changed_copy(Object const& placed, Apply const& apply)
{
    // The copy is built by the concrete type's copy constructor, so the placed object stays
    // untouched while the dialog's values are applied; it is swapped in only later by the record.
    auto const copy = boost::make_shared<Object>(placed);
    apply(*copy);
    // Only operator!= is needed here; when the copy compares equal, a null result tells the caller
    // there is nothing to record.
    if (!(placed != *copy))
        return boost::shared_ptr<Korvane::Object_base>();
    return copy;
}

}

// Looks up the model object and its view for the entry, then lets the object's dynamic type pick
// the matching Visit overload through Accept; the tool is reselected afterwards whichever way the
// edit ends.
void Form_main::edit_object(Korvane::World_scene::Object_view_iterator view_entry)
{
    // Runs one object's dialog and applies what it returns to a copy, which replaces
    // the placed object only when it differs.
    class Edit_visitor : public Korvane::BaseObjectVisitor,
                         public Loki::Visitor<Korvane::Object_hero, void>,
                         public Loki::Visitor<Korvane::Object_town, void>,
                         public Loki::Visitor<Korvane::Object_monster, void>,
                         public Loki::Visitor<Korvane::Object_owned, void>,
                         public Loki::Visitor<Korvane::Object_event, void>,
                         public Loki::Visitor<Korvane::Object_sign, void>,
                         public Loki::Visitor<Korvane::Object_lighthouse, void> {
    public:
        // Holds references to the object and view pointers of the guarded lambda below, so the
        // visitor must not outlive that lambda's scope.
        Edit_visitor(Form_main* main_window, Object_ptr const& object,
                     boost::shared_ptr<Korvane::World_object_view_base> const& view)
            : main_window(main_window)
            , object(object)
            , view(view)
        {
        }

        // Reached for object types this visitor does not list; it only shows a message, and
        // nothing is changed or recorded.
        void catch_all(Korvane::Object_base&) override
        {
            report_message(main_window, QCoreApplication::translate(
                                            "Form_main", "There are no editable properties for this object."));
        }

        void Visit(Korvane::Object_hero& hero) override
        {
            // The hero dialog shares the palette's details popup and gets the map's language list
            // from languages().
            Form_edit_object_hero dialog(main_window, &main_window->object_palette()->details_popup(),
                                         main_window->game, main_window->object_factory.get(), hero,
                                         main_window->config, main_window->flag_icons, main_window->language,
                                         main_window->action_group_player, languages());
            // The lambda runs only after the dialog is accepted, and it reads the dialog, which is
            // still alive because it is a local of this Visit.
            edit(dialog, [&] {
                return changed_copy(hero, [&](Korvane::Object_hero& copy) {
                    copy.set_player(dialog.player());
                    copy.set_identity(dialog.identity());
                    // A slot is the position in the returned vector: creatures[2] = {first,
                    // second} goes to slot 2. Slots past the vector's end keep what the copy took
                    // from the placed hero.
                    std::vector<std::pair<int, int>> const creatures = dialog.creatures();
                    for (std::size_t slot = 0; slot < creatures.size(); ++slot)
                        copy.set_creature(int(slot), creatures[slot].first, creatures[slot].second);
                    // The position in the vector is cast to Primary_skill, so the dialog's order
                    // must follow that enumeration.
                    std::vector<int> const primary = dialog.primary_skills();
                    for (std::size_t skill = 0; skill < primary.size(); ++skill)
                        copy.set_primary_skill(Korvane::Primary_skill(skill), primary[skill]);
                    copy.set_spells(dialog.spells());
                    copy.set_secondary_skills(dialog.secondary_skills());
                    copy.set_biography(dialog.biography());
                });
            });
        }

        void Visit(Korvane::Object_town& town) override
        {
            // Unlike the hero dialog, the town dialog is given the town by pointer and takes the
            // language list before the language.
            Form_edit_object_town dialog(main_window, &main_window->object_palette()->details_popup(),
                                         main_window->game, main_window->object_factory.get(), &town,
                                         main_window->config, main_window->flag_icons, languages(),
                                         main_window->language, main_window->action_group_player);
            edit(dialog, [&] {
                return changed_copy(town, [&](Korvane::Object_town& copy) {
                    copy.set_player(dialog.player());
                    copy.set_name(dialog.name());
                    // Garrison slots follow the same position rule as the hero's creatures.
                    std::vector<std::pair<int, int>> const garrison = dialog.garrison();
                    for (std::size_t slot = 0; slot < garrison.size(); ++slot)
                        copy.set_creature(int(slot), garrison[slot].first, garrison[slot].second);
                    // Each building entry is unpacked into name, enabled and built, and passed to
                    // set_building one by one.
                    for (auto const& [name, enabled, built] : dialog.buildings())
                        copy.set_building(name, enabled, built);
                });
            });
        }

        void Visit(Korvane::Object_monster& monster) override
        {
            // Only quantity, disposition and the never-flees flag are edited for a monster; every
            // other field keeps the placed value.
            Form_edit_object_monster dialog(main_window, monster);
            edit(dialog, [&] {
                return changed_copy(monster, [&](Korvane::Object_monster& copy) {
                    copy.set_quantity(dialog.quantity());
                    copy.set_disposition(dialog.disposition());
                    copy.set_never_flees(dialog.never_flees());
                });
            });
        }

        void Visit(Korvane::Object_owned& owned) override
        {
            // The player group is passed so the dialog can offer the same players as the main
            // window.
            Form_edit_object_owned dialog(main_window, owned, main_window->action_group_player);
            edit(dialog, [&] {
                return changed_copy(owned, [&](Korvane::Object_owned& copy) { copy.set_player(dialog.player()); });
            });
        }

        void Visit(Korvane::Object_event& event) override
        {
            // The event dialog is given the event by pointer, and its whole result replaces the
            // copy's event in one set_event call.
            Form_edit_object_event dialog(main_window, main_window->object_factory.get(), &event, main_window->config,
                                          main_window->flag_icons, languages(), main_window->language);
            edit(dialog, [&] {
                return changed_copy(event, [&](Korvane::Object_event& copy) { copy.set_event(dialog.get_event()); });
            });
        }

        void Visit(Korvane::Object_sign& sign) override
        {
            // Only the sign's message is taken back from this dialog.
            Form_edit_object_sign dialog(main_window, &sign, main_window->config, main_window->flag_icons,
                                         languages(), main_window->language);
            edit(dialog, [&] {
                return changed_copy(sign, [&](Korvane::Object_sign& copy) { copy.set_message(dialog.message()); });
            });
        }

        void Visit(Korvane::Object_lighthouse& lighthouse) override
        {
            // A lighthouse edit changes its player only.
            Form_edit_object_lighthouse dialog(main_window, lighthouse, main_window->action_group_player);
            edit(dialog, [&] {
                return changed_copy(lighthouse, [&](Korvane::Object_lighthouse& copy) {
                    copy.set_player(dialog.player());
                });
            });
        }

    private:
        // Builds a fresh list from the map specifications on each call, so each dialog sees the
        // map's current languages.
        std::vector<int> languages() const
        {
            std::vector<int> ls;
            main_window->game->map_specifications()->get_ls(&ls);
            return ls;
        }

        QString view_name() const
        {
            // The view's name is translated in the "Object_view" context and serves both as the
            // dialog title and as the label of the recorded edit.
            return QCoreApplication::translate("Object_view", view->name().c_str());
        }

        // Runs the dialog; on OK the edited copy, if any, replaces the placed object.
        void edit(QDialog& dialog, std::function<Object_ptr()> const& edited_copy)
        {
            dialog.setWindowTitle(view_name());
            // On cancel, edited_copy is never called, so the map and the history stay as they
            // were.
            if (run_dialog(dialog) != QDialog::Accepted)
                return;
            Object_ptr const copy = edited_copy();
            // A null copy means the dialog changed nothing, so no history entry is made.
            if (!copy)
                return;
            // The placed object and its replacement are handed over together, so the edit enters
            // the history as one step; the palette is refreshed afterwards to show the new state.
            record_object_edit(*main_window, *main_window->game->map(), object, copy, view_name());
            main_window->refresh_object_palette();
        }

        Form_main* const main_window;
        // Both members are references, not copies; see the constructor.
        Object_ptr const& object;
        boost::shared_ptr<Korvane::World_object_view_base> const& view;
    };

    guarded([&] {
        // A missing object or view ends the edit silently, with no dialog shown.
        Object_ptr const object = update_manager->get(view_entry);
        boost::shared_ptr<Korvane::World_object_view_base> const view = scene->object_view(view_entry);
        if (!object || !view)
            return;
        Edit_visitor visitor(this, object, view);
        // Accept calls the Visit overload for the object's type, or catch_all when none matches.
        object->Accept(visitor);
    });
    // Runs outside the guarded lambda, so it runs after an accepted, cancelled or skipped edit
    // alike.
    reselect_tool_unless_alt();
}
