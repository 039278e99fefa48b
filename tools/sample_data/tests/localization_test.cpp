// The shipped game-text dictionaries against the engine's catalogue and the views.

#include <engine/Model/Matrix.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <vector>

namespace {

using Factory = Korvane::World_object_view_factory_base;

QString const localization = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization");

// Open and parse failures are recorded as nonfatal failures, and the function still returns a
// document, which is then empty, so callers see no elements instead of stopping.
QDomDocument parsed(QString const& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(&file)) << path.toStdString();
    return document;
}

// (context, source) -> translation of a translation source file.
QHash<QPair<QString, QString>, QString> dictionary(QString const& path)
{
    QHash<QPair<QString, QString>, QString> result;
    QDomNodeList const contexts = parsed(path).elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        QDomElement const context = contexts.at(c).toElement();
        QString const name = context.firstChildElement("name").text();
        // A message without a translation element maps to an empty string, and a repeated
        // (context, source) pair keeps the last translation, since QHash::insert replaces.
        for (QDomElement m = context.firstChildElement("message"); !m.isNull(); m = m.nextSiblingElement("message"))
            result.insert({name, m.firstChildElement("source").text()}, m.firstChildElement("translation").text());
    }
    return result;
}

// The catalogue is built over an empty temporary folder, and the pairs are collected in loop
// order; duplicates are kept as they come.
std::vector<std::pair<QString, QString>> engine_texts()
{
    QTemporaryDir empty;
    Korvane::World_object_view_factory const catalogue(Tovrik::Filesystem::wpath(empty.path().toStdWString()));
    std::vector<std::pair<QString, QString>> texts;
    auto add = [&](char const* context, std::string const& source) {
        texts.emplace_back(QString::fromLatin1(context), QString::fromStdString(source));
    };
    for (int race = 0; race < 4; ++race) {
        for (int index = 0; index < 12; ++index) {
            Factory::Hero_info info;
            catalogue.get_hero_info(Korvane::Race(race), index, &info);
            add("Hero_name", info.name);
            add("Hero_biography", info.biography);
        }
        std::vector<std::string> towns;
        catalogue.get_towns_names(Korvane::Race(race), &towns);
        for (std::string const& town : towns)
            add("Town_name", town);
    }
    // The building names of each race come from a one-cell town built for that race; this loop
    // covers one race value beyond those of the hero and town loops.
    for (int race : {0, 1, 2, 3, 250}) {
        Korvane::Passability_matrix matrix;
        Korvane::assign(&matrix, QSize(1, 1), Korvane::yes);
        std::vector<std::string> names;
        Korvane::Object_town(QSize(1, 1), matrix, Korvane::Race(race)).get_building_names(&names);
        for (std::string const& name : names) {
            Factory::Building_info info;
            catalogue.get_building_info(Korvane::Race(race), name, &info);
            add("Building_name", name);
            add("Building_description", info.description);
        }
    }
    for (int skill = 0; skill < 8; ++skill) {
        Factory::Primary_skill_info info;
        catalogue.get_primary_skill_info(Korvane::Primary_skill(skill), &info);
        add("Primary_skill_name", info.name);
        add("Primary_skill_description", info.description);
    }
    for (int spell = 0; spell < 54; ++spell) {
        Factory::Spell_info info;
        catalogue.get_spell_info(Korvane::Spell(spell), &info);
        add("Spell_name", info.name);
        add("Spell_description", info.description);
    }
    for (int skill = 0; skill < 12; ++skill) {
        Factory::Secondary_skill_info info;
        catalogue.get_secondary_skill_info(Korvane::Secondary_skill(skill), &info);
        add("Secondary_skill_name", info.name);
        add("Secondary_skill_description", info.description);
    }
    for (int level = 0; level < 3; ++level) {
        Factory::Secondary_skill_level_info info;
        catalogue.get_secondary_skill_level_info(Korvane::Secondary_skill_level(level), &info);
        add("Secondary_skill_level_name", info.name);
    }
    return texts;
}

// Each engine text must have a non-empty Russian translation, and so must each view file's Name
// and Description.
TEST(Game_text_dictionaries, russian_translates_every_text_of_the_engine_and_of_the_views)
{
    auto const ru = dictionary(localization + "/game_ru.ts");
    auto const texts = engine_texts();
    // The fixed loops alone give 4×12×2 + 8×2 + 54×2 + 12×2 + 3 = 247 pairs, so this bound also
    // needs more than 53 from town and building names, and it keeps an empty collection from
    // passing.
    ASSERT_GT(texts.size(), 300u);
    for (auto const& [context, source] : texts)
        EXPECT_FALSE(ru.value({context, source}).isEmpty()) << context.toStdString() << ": " << source.toStdString();
    QDir const views(KORVANE_SAMPLE_ROOT "/Data/View/Graphic/Ovyx/xml");
    // An attribute missing from a root element reads as an empty string, which is then looked up
    // as the source "".
    for (QString const& file : views.entryList({"*.xml"})) {
        QDomElement const root = parsed(views.filePath(file)).documentElement();
        for (char const* attribute : {"Name", "Description"})
            EXPECT_FALSE(ru.value({"Object_view", root.attribute(attribute)}).isEmpty())
                << file.toStdString() << " " << attribute;
    }
}

TEST(Game_text_dictionaries, german_and_french_leave_untranslated_texts_unfinished)
{
    auto const de = dictionary(localization + "/game_de.ts");
    auto const fr = dictionary(localization + "/game_fr.ts");
    EXPECT_EQ(de.value({"Spell_name", "Fireball"}), "Feuerball");
    EXPECT_TRUE(de.value({"Spell_description", "Spell \"Pray\" description."}).isEmpty());
    // A translation equal to its source still counts as translated, because only emptiness is
    // checked.
    EXPECT_EQ(fr.value({"Object_view", "Dragon"}), "Dragon");
    EXPECT_TRUE(fr.value({"Object_view", "Volcano"}).isEmpty());
    EXPECT_EQ(fr.value({"Town_name", "Town %1"}), "Ville %1");
}

TEST(Game_text_dictionaries, every_translation_source_has_its_compiled_file)
{
    QStringList const sources = QDir(localization).entryList({"*.ts"});
    ASSERT_EQ(sources.filter("game_").size(), 3);
    for (QString const& ts : sources)
        EXPECT_TRUE(QFile::exists(localization + "/" + QFileInfo(ts).completeBaseName() + ".qm")) << ts.toStdString();
}

}
