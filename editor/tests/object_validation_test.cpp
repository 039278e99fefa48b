// What placing a new object does to it: random heroes and free default town names.

#include <editor/Src/Object_validation.h>

#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Test_view_factories.h>

#include <engine/Model/Game.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Editor_test;

namespace {

// Gives the same three names for every race, in an order that is not alphabetical, so the tests
// can tell which name validation picked.
struct Three_town_names : Test_object_factory {
    void get_towns_names(Race, std::vector<std::string>* names) const override
    {
        *names = {"Gamma", "Alpha", "Beta"};
    }
};

struct Validation : ::testing::Test, Editor_fixture, Dialog_fixture {
    // Registers the single language index the tests use with the specifications, so town names can
    // be set and read in it.
    Validation() { specifications.set_ls({language}); }

    // Adds a blue town whose name in the test language is the given text; adding it to the
    // specifications is what makes that name count as taken for a later validation.
    boost::shared_ptr<Object_town> named_town(QString const& name)
    {
        auto town = make_town(Blue);
        MLString text = town->name();
        text.SetString(language, name);
        town->set_name(text);
        specifications.add_object(town);
        return town;
    }
    // Validates a fresh red town against the towns added so far and returns the name it was given
    // in the test language.
    QString validated_town_name()
    {
        auto town = make_town(Red);
        validate_new_object(config.get(), game, factory, language, town, &game_texts);
        return town->name().GetString(language);
    }

    int const language = 0;
    // Built from the map, specifications and pool of the base fixtures, which exist before this
    // member is initialized.
    Korvane::Game game{&map, &specifications, &pool};
    Three_town_names factory;
    Game_text_cache game_texts;
};

TEST_F(Validation, a_hero_becomes_a_random_hero)
{
    auto hero = make_hero(Human, 5);
    validate_new_object(config.get(), game, factory, language, hero, &game_texts);
    EXPECT_EQ(hero->identity(), 250);
}

TEST_F(Validation, a_town_takes_the_one_free_name_without_a_random_draw)
{
    named_town("Alpha");
    named_town("Gamma");
    // Seeding twice with 7 and comparing the next rand() value shows validation drew no random
    // number: with Alpha and Gamma taken, Beta is the only free name.
    std::srand(7);
    int const expected_next = std::rand();
    std::srand(7);
    EXPECT_EQ(validated_town_name(), "Beta");
    EXPECT_EQ(std::rand(), expected_next);
}

TEST_F(Validation, a_town_takes_one_of_the_free_names)
{
    named_town("Beta");
    // Ten runs give the random draw between the two free names, Alpha and Gamma, room to go wrong.
    for (int i = 0; i < 10; ++i) {
        QString const name = validated_town_name();
        EXPECT_TRUE(name == "Alpha" || name == "Gamma") << name.toStdString();
    }
}

TEST_F(Validation, numbered_names_follow_when_every_name_is_taken)
{
    named_town("Alpha");
    named_town("Beta");
    named_town("Gamma");
    // With all three names taken the fallback is numbered; taking Town 1 moves the next one on to
    // Town 2.
    EXPECT_EQ(validated_town_name(), "Town 1");
    named_town("Town 1");
    EXPECT_EQ(validated_town_name(), "Town 2");
}

TEST_F(Validation, other_objects_stay_as_they_are)
{
    auto decoration = make_decoration();
    // A copy taken before validation, so equality shows nothing in the decoration changed.
    auto const before = *decoration;
    validate_new_object(config.get(), game, factory, language, decoration, &game_texts);
    EXPECT_TRUE(*decoration == before);
}

}
