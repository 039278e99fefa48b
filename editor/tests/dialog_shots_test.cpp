// Pictures of the dialogs for a person to look at: every dialog of the editor and every
// page of it, over the sample catalogue and a map in four languages, in the interface
// language that tools/dialog-shots.sh asks for. Without its folder
// (KORVANE_DIALOG_SHOTS) nothing is drawn.

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_about/Form_about.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_lighthouse/Form_edit_object_lighthouse.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_monster/Form_edit_object_monster.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>
#include <editor/Src/View/Standard/Form/Form_new_map/Form_new_map.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Form/Form_obstacles_placement_options/Form_obstacles_placement_options.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>

#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Loopback_http_server.h>
#include <tests/support/Bounded_waits.h>

#include <engine/Model/Object_event.h>
#include <engine/Model/Game.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_sign.h>

#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Draws each editor dialog into image files instead of running it. SetUp skips every test when no
// folder is named; otherwise it installs the translators for the requested interface language and
// picks the matching map language before any test body builds a dialog. Each test fills model
// objects with text in all four map languages and constructs a dialog on them. draw then swaps the
// dialog runner so run_dialog hands the dialog to draw_pages, which saves one picture per tab or
// stack page and answers Rejected.
int const english = 37;
int const russian = 38;
int const german = 39;
int const french = 40;
// Order of the map languages given to every dialog; texts() fills a string for each of these keys.
std::vector<int> const languages = {english, russian, german, french};

// Empty when the variable is unset; SetUp skips on that empty value before creating any folder.
QString shots_folder()
{
    return qEnvironmentVariable("KORVANE_DIALOG_SHOTS");
}

// An unset or empty variable falls back to "en". The code chooses the .qm files, the map language
// and the last part of each file name, so "de" loads "*_de.qm", picks german and writes
// "..._de.png".
QString shots_language()
{
    QString const language = qEnvironmentVariable("KORVANE_DIALOG_SHOTS_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// Every translation file of the language from the sample Localization folder.
class Interface_language {
public:
    // For "en" nothing is installed and the dialogs keep their source strings. Otherwise every
    // matching .qm file in the sample folder is tried; one that fails to load or install records a
    // non-fatal failure and is dropped, so translators_ holds only installed ones. A language with
    // no files installs nothing and reports nothing.
    Interface_language()
    {
        if (shots_language() == "en")
            return;
        QDir const folder(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization"));
        for (QString const& name : folder.entryList({"*_" + shots_language() + ".qm"}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(folder.filePath(name)) && QCoreApplication::installTranslator(translator.get()))
                translators_.push_back(std::move(translator));
            else
                ADD_FAILURE() << "cannot load " << name.toStdString();
        }
    }
    // Uninstalls every kept translator so that later tests in the same process run untranslated;
    // the unique_ptrs delete them afterwards.
    ~Interface_language()
    {
        for (auto const& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    // Owns the installed translators; their addresses stay fixed while QCoreApplication holds
    // them.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Draws the dialog as it runs (at its own size, widened for its title), once per page
// of each of its tab widgets and stacks of pages, into
// <folder>/<dialog>_<page>_<language>.png.
void draw_pages(QDialog& dialog)
{
    // Shown first so grab() paints the laid-out dialog; it is hidden again once all pages are
    // saved.
    dialog.show();
    // The file name joins object name, page and language, e.g. "Form_about", "dialog", "fr" gives
    // Form_about_dialog_fr.png; a failed save is marked but the remaining pages are still drawn.
    auto save = [&](QString const& page) {
        QString const file = QDir(shots_folder()).filePath(
            QString("%1_%2_%3.png").arg(dialog.objectName(), page, shots_language()));
        EXPECT_TRUE(dialog.grab().save(file)) << file.toStdString();
    };
    // findChildren searches recursively, so tab widgets nested inside other tabs are visited too;
    // a dialog with no tab widget gets a single picture named "dialog".
    auto const tabs = dialog.findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        save("dialog");
    for (QTabWidget* tab : tabs) {
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            // Stacks are searched only inside the current tab page. A page with no stack is saved
            // under its own name; otherwise one picture is saved per stack page under that page's
            // name. A tab with three pages whose second holds a two-page stack gives four
            // pictures.
            auto const stacks = tab->widget(i)->findChildren<QStackedWidget*>();
            if (stacks.isEmpty())
                save(tab->widget(i)->objectName());
            for (QStackedWidget* stack : stacks) {
                for (int j = 0; j < stack->count(); ++j) {
                    stack->setCurrentIndex(j);
                    save(stack->widget(j)->objectName());
                }
            }
        }
    }
    dialog.hide();
}

void draw(QDialog& dialog)
{
    // The replacement runner draws instead of executing and reports Rejected, as though the user
    // cancelled; the previous runner is restored after so other code shows dialogs normally again.
    Dialog_runner const previous = set_dialog_runner([](QDialog& shown) {
        draw_pages(shown);
        return int(QDialog::Rejected);
    });
    run_dialog(dialog);
    set_dialog_runner(previous);
}

// The map language that the interface language shows.
int map_language_of_interface()
{
    // "ru", "de" and "fr" map to their own keys; "en" and any other code fall back to english.
    QString const iso = shots_language();
    return iso == "ru" ? russian : iso == "de" ? german : iso == "fr" ? french : english;
}

// Sets all four keys, even when an argument is empty, as the localisation rows below do for German
// and French.
MLString texts(QString const& english_text, QString const& russian_text, QString const& german_text,
               QString const& french_text)
{
    // Filled key by key with the language constants.
    MLString text;
    text.SetString(english, english_text);
    text.SetString(russian, russian_text);
    text.SetString(german, german_text);
    text.SetString(french, french_text);
    return text;
}

// SetUp runs in order: skip with no folder, create the folder, install translators, then choose
// the map language and owner group for the test body.
class Dialog_shots : public testing::Test {
protected:
    void SetUp() override
    {
        if (shots_folder().isEmpty())
            GTEST_SKIP() << "KORVANE_DIALOG_SHOTS names no folder";
        QDir().mkpath(shots_folder());
        language = std::make_unique<Interface_language>();
        current = map_language_of_interface();
        players = make_player_group();
    }

    std::unique_ptr<Interface_language> language;
    // Overwritten in SetUp with the language matching the interface; english is only the initial
    // value.
    int current = english;
    // Player group handed to the dialogs that let an owner be chosen.
    std::unique_ptr<QActionGroup> players;
    // Supplies the config and flags that most dialogs take.
    Dialog_fixture context;
};

TEST_F(Dialog_shots, property_dialogs)
{
    Hero_event hero_event;
    hero_event.set_message(texts("Gold lies ahead, guarded by the spirits of the old mine.",
                                 "Впереди золото, его стерегут духи старой шахты.",
                                 "Vor dir liegt Gold, bewacht von den Geistern der alten Mine.",
                                 "De l'or vous attend, gardé par les esprits de la vieille mine."));
    hero_event.set_creature(0, 3, 25);
    hero_event.set_creature(1, 250, 4);
    // Every 1×1 object here gets a 1×1 footprint to match its size.
    Object_event event_object(QSize(1, 1), footprint(QSize(1, 1)));
    event_object.set_event(hero_event);
    // Takes the object factory, config, flags, the four languages and the current one, so the
    // message is shown in the interface's map language.
    Form_edit_object_event event_dialog(nullptr, &sample_object_factory(), &event_object, context.config.get(),
                                        &context.flags, languages, current);
    draw(event_dialog);

    Object_sign sign(QSize(1, 1), footprint(QSize(1, 1)));
    sign.set_message(texts("Turn back, traveller", "Поверни назад, путник", "Kehr um, Wanderer", "Fais demi-tour, voyageur"));
    Form_edit_object_sign sign_dialog(nullptr, &sign, context.config.get(), &context.flags, languages, current);
    draw(sign_dialog);

    Object_owned site(QSize(1, 1), footprint(QSize(1, 1)), Owned(1));
    site.set_player(Green);
    // The owned, lighthouse and monster dialogs take the object by reference rather than by
    // pointer.
    Form_edit_object_owned owned_dialog(nullptr, site, players.get());
    draw(owned_dialog);
    Object_lighthouse lighthouse(QSize(1, 1), footprint(QSize(1, 1)));
    Form_edit_object_lighthouse lighthouse_dialog(nullptr, lighthouse, players.get());
    draw(lighthouse_dialog);
}

TEST_F(Dialog_shots, map_specifications_and_timed_event)
{
    Map_specifications specs;
    specs.set_ls(languages);
    specs.set_name(texts("The Three Isles", "Три острова", "Die drei Inseln", "Les trois îles"));
    specs.set_description(texts("Hold the three isles for a month.", "Удержите три острова месяц.",
                                "Haltet die drei Inseln einen Monat.", "Tenez les trois îles pendant un mois."));
    specs.add_object(make_hero(Human, 3, Red));
    specs.add_object(make_town(Blue));
    std::vector<Map_event> events;
    // Day 5 appears twice so the event list holds two events on the same day; gold grows with the
    // day, so day 14 gives 14000.
    for (int day : {1, 5, 5, 14}) {
        Map_event event;
        event.set_time(day);
        event.set_name(texts(QString("Tribute of day %1").arg(day), QString("Дань дня %1").arg(day),
                             QString("Tribut des Tages %1").arg(day), QString("Tribut du jour %1").arg(day)));
        event.set_message(texts("The merchants pay their tribute.", "Купцы платят дань.",
                                "Die Händler zahlen ihren Tribut.", "Les marchands paient leur tribut."));
        event.set_period(7);
        event.set_resource(Gold, 1000 * day, true);
        events.push_back(event);
    }
    specs.set_events(events);
    Form_map_specifications specs_dialog(nullptr, &specs, context.config.get(), &context.flags, languages, current,
                                         players.get());
    draw(specs_dialog);
    // &events[1] is the first day-5 event; it points into the local vector, which is neither
    // resized nor destroyed before this dialog is drawn.
    Form_edit_map_event event_dialog(nullptr, &events[1], context.config.get(), &context.flags, languages, current);
    draw(event_dialog);
}

TEST_F(Dialog_shots, hero_town_and_monster)
{
    Map map;
    Map_specifications specs;
    specs.set_ls(languages);
    Hero_pool pool;
    // The game is built over this map, specs and pool, which all outlive the hero and town
    // dialogs.
    Game game(&map, &specs, &pool);
    Object_details_popup details;

    auto const hero = make_hero(Human, 3, Red);
    // Locks in the pool the same pair of arguments that make_hero received.
    pool.lock(Human, 3);
    hero->set_creature(0, 2, 40);
    hero->set_creature(1, 7, 12);
    hero->set_spells({Spell(0), Spell(4), Spell(12)});
    hero->set_secondary_skills({{Secondary_skill(0), Secondary_skill_level(2)}, {Secondary_skill(5), Secondary_skill_level(1)}});
    Form_edit_object_hero hero_dialog(nullptr, &details, &game, &sample_object_factory(), *hero,
                                      context.config.get(), &context.flags, current, players.get(), languages);
    draw(hero_dialog);

    auto const town = make_town(Blue);
    town->set_name(texts("Ashford", "Эшфорд", "Eschfurt", "Frênegué"));
    town->set_creature(0, 5, 30);
    // The town is in the specifications the game points to before its dialog is constructed.
    specs.add_object(town);
    Form_edit_object_town town_dialog(nullptr, &details, &game, &sample_object_factory(), town.get(),
                                      context.config.get(), &context.flags, languages, current, players.get());
    draw(town_dialog);

    Object_monster monster(QSize(1, 1), footprint(QSize(1, 1)), Monster(4));
    monster.set_quantity(25);
    Form_edit_object_monster monster_dialog(nullptr, monster);
    draw(monster_dialog);
}

TEST_F(Dialog_shots, localisation_dialogs)
{
    // Four rows, each a label, a second field and its texts; German and French are left empty in
    // all of them.
    std::vector<Localization_row> rows(4);
    rows[0] = {QStringLiteral("Map: name"), std::string(), texts("The Three Isles", "Три острова", "", "")};
    rows[1] = {QStringLiteral("Map: description"), std::string(),
               texts("Hold the three isles for a month; the merchants of the south pay their tribute each week.",
                     "Удержите три острова месяц.", "", "")};
    rows[2] = {QStringLiteral("Ashford at (4, 7): name"), "Town_name", texts("Ashford", "Эшфорд", "", "")};
    rows[3] = {QStringLiteral("Sign at (2, 2): message"), std::string(),
               texts("Turn back, traveller", "Поверни назад, путник", "", "")};
    // Form_localization gets a pointer to this copy, so languages stays as it was for the later
    // dialogs; the chooser is then given the same copy.
    std::vector<int> table_languages = languages;
    Form_localization table(nullptr, *context.config, context.flags, &table_languages, current, &rows);
    draw(table);

    Form_add_language chooser(nullptr, context.config.get(), &context.flags, table_languages);
    draw(chooser);
    // Types "fr" into the filter field, then renames the dialog so the second picture does not
    // overwrite the first.
    chooser.findChild<QLineEdit*>("edit_substring")->setText(QStringLiteral("fr"));
    chooser.setObjectName("Form_add_language_filtered");
    draw(chooser);

    // Without a service the run ends at once with its reason; with one it completes.
    Form_translate no_service(context.config.get(), nullptr, english, german, &rows);
    no_service.setObjectName("Form_translate_no_service");
    draw(no_service);
    Loopback_http_server server;
    // Answers every request with the same fixed body, whatever was sent.
    server.handler = [](Http_request const&) { return Http_answer::with_body("[[[\"Die drei Inseln\",\"x\"]]]"); };
    std::string settings = file_text(data_file("config/translation_service.xml"));
    // The settings file holds a @PORT@ placeholder; only its first occurrence becomes the server's
    // port.
    boost::algorithm::replace_first(settings, "@PORT@", std::to_string(server.port()));
    // A second context built from these settings, so only the completed run sees the service.
    Dialog_fixture served(settings);
    Form_translate completed(served.config.get(), nullptr, english, german, &rows);
    auto const* button = completed.findChild<QPushButton*>("button_cancel");
    // Waits, within a bound, until the cancel button no longer reads Cancel in the current
    // interface language, the sign the run has ended; tr() keeps the comparison in that same
    // language.
    korvane_test::wait_until([&] { return button->text() != Form_translate::tr("Cancel"); },
                             QStringLiteral("the translation run to end"));
    completed.setObjectName("Form_translate_completed");
    draw(completed);

    Form_translation translations(context.config.get(), &context.flags, nullptr, languages, current,
                                  QStringLiteral("Ashford (edited)"), texts("Ashford", "Эшфорд", "Eschfurt", "Frênegué"));
    draw(translations);
}

TEST_F(Dialog_shots, new_map_about_details_and_obstacle_options)
{
    Form_new_map new_map(nullptr);
    draw(new_map);
    // Given the build's version string, so the picture shows the same version as the build.
    Form_about about(nullptr, QStringLiteral(KORVANE_VERSION));
    draw(about);
    // Translated with an empty context, so the title follows the installed interface language.
    Form_object_details details(nullptr, QCoreApplication::translate("", "Building Details"),
                                QStringLiteral("Marketplace"), QPixmap(":/Images/Images/hero_portrait.png"),
                                QStringLiteral("Trades resources at the going rate; more markets give better rates."));
    draw(details);
    Korvane::World_object_view_factory_base::Obstacles obstacles;
    // The factory fills the obstacle list; the options dialog starts from default placement
    // options.
    sample_object_factory().get_obstacles(&obstacles);
    Form_obstacles_placement_options options(nullptr, obstacles, Obstacles_placement_options());
    draw(options);
}

}
