/*
 * Looks up the built-in translations of the program's own texts. The static rows pair each context
 * and source with its Russian, German and French text. On first use, each language column is
 * turned into a hash keyed by context and source. translation() picks the table by language code
 * and returns the entry, or an empty string when there is none.
 */
#include "Translations.h"

#include <QHash>

namespace Sample_data {

namespace {

// All fields are UTF-8 literals, decoded with fromUtf8 when the tables are built.
struct Row
{
    char const* context;
    char const* source;
    char const* ru;
    char const* de;
    char const* fr;
};

// Texts that this program itself ships: palette groups and obstacle groups.
Row const rows[] = {
    {"Object_view_group", "Heroes", "Герои", "Helden", "Héros"},
    {"Object_view_group", "Place heroes of the four races", "Размещение героев четырёх рас",
     "Helden der vier Völker setzen", "Placer des héros des quatre peuples"},
    {"Object_view_group", "Towns", "Города", "Städte", "Villes"},
    {"Object_view_group", "Place towns", "Размещение городов", "Städte setzen", "Placer des villes"},
    {"Object_view_group", "Monsters", "Монстры", "Monster", "Monstres"},
    {"Object_view_group", "Place wandering monsters", "Размещение бродячих монстров",
     "Wandernde Monster setzen", "Placer des monstres errants"},
    {"Object_view_group", "Artifacts", "Артефакты", "Artefakte", "Artefacts"},
    {"Object_view_group", "Place artifacts", "Размещение артефактов", "Artefakte setzen", "Placer des artefacts"},
    {"Object_view_group", "Resources", "Ресурсы", "Rohstoffe", "Ressources"},
    {"Object_view_group", "Place resources", "Размещение ресурсов", "Rohstoffe setzen", "Placer des ressources"},
    {"Object_view_group", "Mines", "Шахты", "Minen", "Mines"},
    {"Object_view_group", "Place mines and lighthouses that players can own",
     "Размещение шахт и маяков, которыми могут владеть игроки",
     "Minen und Leuchttürme setzen, die Spieler besitzen können",
     "Placer des mines et des phares que les joueurs peuvent posséder"},
    {"Object_view_group", "Sites", "Места", "Orte", "Lieux"},
    {"Object_view_group", "Place buildings that heroes can visit", "Размещение зданий, которые могут посещать герои",
     "Gebäude setzen, die Helden besuchen können", "Placer des bâtiments que les héros peuvent visiter"},
    {"Object_view_group", "Events and signs", "События и знаки", "Ereignisse und Schilder", "Événements et panneaux"},
    {"Object_view_group", "Place map events and signs", "Размещение событий и знаков",
     "Kartenereignisse und Schilder setzen", "Placer des événements et des panneaux"},
    {"Object_view_group", "Decorations", "Украшения", "Dekorationen", "Décorations"},
    {"Object_view_group", "Place decorations", "Размещение украшений", "Dekorationen setzen", "Placer des décorations"},
    {"Object_view_group", "Obstacles", "Препятствия", "Hindernisse", "Obstacles"},
    {"Object_view_group", "Place obstacles by hand", "Размещение препятствий вручную",
     "Hindernisse von Hand setzen", "Placer des obstacles à la main"},
    {"Obstacle_group_name", "Rocks", "Скалы", "Felsen", "Rochers"},
    {"Obstacle_group_name", "Trees", "Деревья", "Bäume", "Arbres"},
    {"Obstacle_group_name", "Mountains", "Горы", "Berge", "Montagnes"},
    {"Obstacle_group_name", "Lava fields", "Лавовые поля", "Lavafelder", "Champs de lave"},
    {"Obstacle_group_name", "Marsh", "Топь", "Sumpf", "Marais"},
    {"Obstacle_group_name", "Reefs", "Рифы", "Riffe", "Récifs"},
};

// The 0x1F separator joins context and source, so pairs such as ("ab", "c") and ("a", "bc") give
// different keys as long as neither text contains that character.
QString key(QString const& context, QString const& source)
{
    return context + QChar(0x1F) + source;
}

using Table = QHash<QString, QString>;

// column is a pointer to member, so one function builds every language's table; for example,
// &Row::de reads the German field of each row. A repeated context and source pair keeps the last
// row, since QHash::insert replaces an existing key.
Table make_table(char const* Row::*column)
{
    Table table;
    for (Row const& row : rows)
        table.insert(key(QString::fromUtf8(row.context), QString::fromUtf8(row.source)),
                     QString::fromUtf8(row.*column));
    return table;
}

}

QString translation(QString const& language, QString const& context, QString const& source)
{
    // Function-local statics are built once, on the first call, and C++ guarantees that their
    // initialisation runs only once even across threads.
    static Table const ru = make_table(&Row::ru);
    static Table const de = make_table(&Row::de);
    static Table const fr = make_table(&Row::fr);
    // "ru" and "de" pick their own tables; every other code reads the French table.
    Table const& table = language == QLatin1String("ru") ? ru : language == QLatin1String("de") ? de : fr;
    // value() returns an empty QString when the key is absent, which gives the "no translation"
    // result.
    return table.value(key(context, source));
}

}
