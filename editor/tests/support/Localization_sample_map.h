#pragma once

// A map whose texts exercise the localisation table: three languages stored out of id
// order, every kind of text row (map name and description, two timed events, a hero
// with a biography of its own, one with the default biography and a random one, a
// town, an event object and a sign), and texts with line breaks, markup, no-break
// spaces, a literal backslash-n, CR LF, texts too long for a table cell and a missing
// one. The round-trip test and the table pictures share it.

#include <engine/Model/MLString.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>

#include <QPoint>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace Editor_test::Localization_sample {

int const english = 37;
int const russian = 38;
int const german = 39;
int const french = 40;

inline Korvane::MLString text(QString const& en, QString const& ru, QString const& de)
{
    Korvane::MLString result;
    result.SetString(english, en);
    result.SetString(russian, ru);
    result.SetString(german, de);
    return result;
}

inline void set_specifications(Korvane::Map_specifications& specifications)
{
    specifications.set_ls({german, english, russian});
    specifications.set_name(text("Two Rivers", "Две реки", "Zwei Flüsse"));
    specifications.set_description(
        text("Line one of the description\nLine two <b>bold</b>", "Строка один\nСтрока два",
             "Zeile eins\r\nZeile zwei"));
    Korvane::Map_event harvest;
    harvest.set_name(text("Harvest", "Урожай", "Ernte"));
    harvest.set_message(text("Gold\u00a0+500", "Золото\u00a0+500", "Gold\u00a0+500"));
    Korvane::Map_event storm;
    storm.set_name(text("Storm", "", "Sturm"));
    storm.set_message(text("Type \\n for a new line", "Введите \\n", "Tippe \\n"));
    specifications.set_events({harvest, storm});
}

// An object of the sample catalogue: its view, its top-left tile and what is set on
// the object the view makes.
struct Placed_object {
    char const* view_id;
    QPoint tile;
    std::function<void(Korvane::Object_base&)> prepare;
};

template <class Object>
std::function<void(Korvane::Object_base&)> preparing(std::function<void(Object&)> const& prepare)
{
    return [prepare](Korvane::Object_base& object) {
        auto* const typed = dynamic_cast<Object*>(&object);
        if (!typed)
            throw std::logic_error("the sample view makes another kind of object");
        prepare(*typed);
    };
}

// In placing order, which mixes the kinds: the rows of each kind follow it.
inline std::vector<Placed_object> objects()
{
    using namespace Korvane;
    return {
        {"object_sign", QPoint(9, 9),
         preparing<Object_sign>([](Object_sign& sign) {
             sign.set_message(text("Stop\u00a0here", "Стой, путник: мост на востоке разрушен", "Halt"));
         })},
        {"minihero_human", QPoint(1, 2), preparing<Object_hero>([](Object_hero& hero) {
             hero.set_identity(0);
             hero.set_biography(text("My own <b>story</b>\nSecond line", "Моя история", "Meine Geschichte"));
         })},
        {"minihero_human", QPoint(3, 3), preparing<Object_hero>([](Object_hero& hero) {
             hero.set_identity(250);
             hero.set_biography(text("A random hero has no row", "", ""));
         })},
        {"town_human", QPoint(5, 6), preparing<Object_town>([](Object_town& town) {
             town.set_name(text("Nilsgard", "Нильсград", "Nilsgard"));
         })},
        {"minihero_human", QPoint(4, 4), preparing<Object_hero>([](Object_hero& hero) {
             hero.set_identity(1);
             hero.set_biography(MLString());
         })},
        {"object_event", QPoint(7, 8), preparing<Object_event>([](Object_event& object) {
             Hero_event event;
             event.set_message(text("A chest\r\nof gold", "Сундук", "Truhe\r\nvoll Gold"));
             object.set_event(event);
         })},
    };
}

}
