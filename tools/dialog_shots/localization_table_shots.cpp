// Renders the localisation table of the sample text map offscreen to PNG files in the
// folder given as the only argument: source English and target Deutsch with a two-line
// row selected, the same with target Русский, and the Russian interface at the last
// rows.

#include <editor/Src/Config.h>
#include <editor/Src/Game_texts.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/tests/support/Localization_sample_map.h>
#include <tools/dialog_shots/Shot_support.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <QAction>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>

#include <boost/filesystem.hpp>

#include <map>
#include <memory>
#include <vector>

namespace {

namespace fs = boost::filesystem;
namespace sample = Editor_test::Localization_sample;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

// The sample text map with the names of its objects' views.
struct Text_map {
    // Each placed object is created from a view that the factory makes from its id. The object is
    // prepared before it is added to the 16 by 16 map and to the specifications. Its view's name
    // is recorded under the object's address for texts().
    explicit Text_map(Korvane::World_object_view_factory const& factory)
    {
        map.init(QSize(16, 16));
        sample::set_specifications(specifications);
        for (sample::Placed_object const& placed : sample::objects()) {
            auto const view = factory.create(QString::fromLatin1(placed.view_id));
            auto const object = factory.create(view);
            placed.prepare(*object);
            map.add_object(object, placed.tile);
            specifications.add_object(object);
            view_names[object.get()] = view->name();
        }
    }

    // The rows as the main window builds them in the interface language.
    Localization_texts texts(Config const& config, Korvane::World_object_view_factory const& factory,
                             int interface_language)
    {
        // A fresh cache per call keeps the texts of one interface language from leaking into the
        // next.
        Game_text_cache cache;
        Localization_sources const sources{config, factory, interface_language, cache};
        // Object names are looked up in the Object_view context through whatever translators are
        // installed at the time of the call, so the Russian interface also changes these rows.
        // at() throws for an object that the constructor did not place.
        return build_localization_texts(game, sources, [this](Object_ptr const& object) {
            return QCoreApplication::translate("Object_view", view_names.at(object.get()).c_str());
        });
    }

    // The members are initialised in declaration order. This means map, specifications and pool
    // already exist when game takes their addresses.
    Korvane::Map map;
    Korvane::Map_specifications specifications;
    Korvane::Hero_pool pool;
    Korvane::Game game{&map, &specifications, &pool};
    // Keys are raw addresses, used only for lookups while this Text_map lives.
    std::map<Korvane::Object_base const*, std::string> view_names;
};

// The interface translations of the sample for as long as the object lives.
class Interface_language {
public:
    // Every file in the sample's editor/Localization folder ending in _<code>.qm is loaded and
    // installed. No match installs nothing and raises no error. A file that fails to load or
    // install throws, naming that file.
    explicit Interface_language(QString const& iso_code)
    {
        QDir const folder(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization"));
        for (QString const& name : folder.entryList({"*_" + iso_code + ".qm"}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(folder.filePath(name)) || !QCoreApplication::installTranslator(translator.get()))
                throw std::runtime_error("cannot load " + name.toStdString());
            translators_.push_back(std::move(translator));
        }
    }
    // Each translator is removed before the unique_ptrs delete it, so the application is never
    // left pointing at a freed one.
    ~Interface_language()
    {
        for (auto const& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// This searches the first toolbar under widget_target_toolbar, skipping separators, for the action
// whose data holds the language value. It throws when there is none.
QAction* target_button(Form_localization& dialog, int language)
{
    for (QAction* action : dialog.findChild<QWidget*>("widget_target_toolbar")->findChild<QToolBar*>()->actions())
        if (!action->isSeparator() && action->data().toInt() == language)
            return action;
    throw std::runtime_error("no target button for a language of the map");
}

}

int main(int argc, char** argv)
{
    return Shots::run(argc, argv, [](QDir const& folder) {
        QTemporaryDir settings_folder;
        // Port 0 is passed to sample_settings as the service port.
        std::unique_ptr<Config> const config = Editor_test::sample_settings(settings_folder, 0);
        Flag_icons flags(fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags");
        Korvane::World_object_view_factory const factory(fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Ovyx");
        Text_map text_map(factory);
        bool ok = true;

        {
            // The texts are declared before the dialog that takes pointers to their languages and
            // rows, so they outlive it.
            Localization_texts texts = text_map.texts(*config, factory, sample::english);
            Form_localization dialog(nullptr, *config, flags, &texts.languages, sample::english, &texts.rows);
            // The description: two lines in English, CR LF between them in German.
            dialog.findChild<QTableView*>("table_texts")->selectRow(1);
            ok &= Shots::save_shot(&dialog, folder, "table_english_deutsch");
            // Triggering the action switches the same dialog's target to Russian for the second
            // picture.
            target_button(dialog, sample::russian)->trigger();
            ok &= Shots::save_shot(&dialog, folder, "table_english_russian");
        }
        {
            // The translators are installed before the texts are built, so the names come out in
            // Russian. They are removed only after the dialog and texts of this block are
            // destroyed, which happens in reverse order.
            Interface_language const russian_interface(QStringLiteral("ru"));
            Localization_texts texts = text_map.texts(*config, factory, sample::russian);
            Form_localization dialog(nullptr, *config, flags, &texts.languages, sample::russian, &texts.rows);
            auto* const table = dialog.findChild<QTableView*>("table_texts");
            // Selecting rowCount() − 1 and scrolling to the bottom puts the final rows in view;
            // with 10 rows, row 9 is selected.
            table->selectRow(table->model()->rowCount() - 1);
            table->scrollToBottom();
            ok &= Shots::save_shot(&dialog, folder, "table_russian_interface_last_rows");
        }
        // This is false if any of the three pictures failed to save.
        return ok;
    });
}
