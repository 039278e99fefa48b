/*
 * Checks that a minimap object view built from a full view keeps that view's id, texts, place,
 * footprint, passability and dependency names after the source is destroyed. It also checks what
 * the minimap's static animation paints: the owner's colour on blocked and trigger cells, dark
 * green for an unowned obstacle, and nothing on walkable cells. Source_view supplies a fixed 3 x 1
 * footprint, owned_by builds the dependency values, and drawn_cells samples one pixel in each
 * drawn cell.
 */
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_mini.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Korvane;

// A full view as far as a minimap view needs it: a 3 x 1 footprint of a blocked, a
// walkable and a trigger cell.
class Source_view : public World_object_view_base {
public:
    explicit Source_view(QString id, std::vector<QString> names = {}) : id_(std::move(id)), names_(std::move(names)) {}

    QString id() const override { return id_; }
    std::string name() const override { return "Castle"; }
    std::string description() const override { return "A town"; }
    Place place() const override { return land_beach; }
    QSize size() const override { return QSize(3, 1); }
    // Only x indexes cells_, so any y is accepted and x must lie in 0..2.
    Passability passability(QPoint const& cell) const override { return cells_[cell.x()]; }
    // Overwrites the caller's vector rather than appending to it.
    void get_dependencies_names(std::vector<QString>* names) const override { *names = names_; }
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const&) const override { return {}; }

private:
    QString id_;
    std::vector<QString> names_;
    // Cells at x 0, 1 and 2 are blocked, walkable and trigger, in that order.
    Passability cells_[3] = {no, yes, trigger};
};

Dependency_values owned_by(Player player)
{
    // The player is spelt through Dependency_manager::player_to_str, so the value has the same
    // text the manager uses for that player.
    return {{"Terrain", "Snow"}, {"Player", Dependency_manager::player_to_str(player)}};
}

// The colours of the three cells as drawn into 96 x 32 pixels.
std::vector<QColor> drawn_cells(Animation_base const& animation)
{
    // The 96-pixel width gives three cells of 32 pixels each; pixel x 16, 48 and 80 are the
    // centres of cells 0, 1 and 2.
    QImage image(96, 32, QImage::Format_ARGB32);
    // The transparent fill lets an unpainted cell read back as `nothing`.
    image.fill(Qt::transparent);
    {
        // The painter lives in an inner scope so painting has ended before the pixels are read.
        QPainter painter(&image);
        animation.draw(0, &painter, QRectF(0, 0, 96, 32));
    }
    return {image.pixelColor(16, 16), image.pixelColor(48, 16), image.pixelColor(80, 16)};
}

QColor const nothing(0, 0, 0, 0);

TEST(World_object_view_mini, copies_identity_texts_place_footprint_and_names_from_its_source)
{
    std::unique_ptr<Source_view> source(new Source_view("town_elf", {"Player", "TownHasCastle"}));
    World_object_view_mini const mini(*source);
    // The source is destroyed before any query, so every value checked below must have been copied
    // into the minimap view.
    source.reset();
    EXPECT_EQ(mini.id(), "town_elf");
    EXPECT_EQ(mini.name(), "Castle");
    EXPECT_EQ(mini.description(), "A town");
    EXPECT_EQ(mini.place(), land_beach);
    EXPECT_EQ(mini.size(), QSize(3, 1));
    EXPECT_EQ(mini.passability(QPoint(0, 0)), no);
    EXPECT_EQ(mini.passability(QPoint(1, 0)), yes);
    EXPECT_EQ(mini.passability(QPoint(2, 0)), trigger);
    // Pre-filled so the test shows the call replaces the vector's contents instead of appending.
    std::vector<QString> names{"old"};
    mini.get_dependencies_names(&names);
    EXPECT_EQ(names, (std::vector<QString>{"Player", "TownHasCastle"}));
    EXPECT_FALSE(mini.movement_animation(owned_by(Red)));
    EXPECT_FALSE(mini.rotation_animation(owned_by(Red)));

    // A default-constructed minimap view reports size (-1, -1) and place -1.
    World_object_view_mini const empty;
    EXPECT_EQ(empty.size(), QSize(-1, -1));
    EXPECT_EQ(static_cast<int>(empty.place()), -1);
}

TEST(World_object_view_mini, owners_draw_their_colour_on_blocked_and_trigger_cells)
{
    struct Owner {
        Player player;
        QColor colour;
    };
    std::vector<Owner> const owners{
        {None, QColor(132, 132, 132)}, {Red, QColor(255, 0, 0)},      {Blue, QColor(49, 82, 255)},
        {Green, QColor(66, 148, 41)},  {Yellow, QColor(255, 255, 128)}, {Random, QColor(Qt::white)},
        {Orange, QColor(255, 132, 0)}, {Purple, QColor(140, 41, 165)},
    };
    World_object_view_mini const mini(Source_view("town_elf", {"Player"}));
    for (Owner const& owner : owners) {
        SCOPED_TRACE(owner.player);
        auto const animation = mini.static_animation(owned_by(owner.player));
        ASSERT_TRUE(animation);
        // The walkable middle cell stays transparent for every owner, the Random owner included.
        EXPECT_EQ(drawn_cells(*animation), (std::vector<QColor>{owner.colour, nothing, owner.colour}));
    }
}

// The minimap of a map with more tiles a side than it has pixels gives its object items
// no size, and hides them: drawn there, a minimap view paints no pixel.
TEST(World_object_view_mini, drawn_into_a_rectangle_of_no_size_it_paints_nothing)
{
    World_object_view_mini const mini(Source_view("town_elf", {"Player"}));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QImage const untouched = image;
    {
        QPainter painter(&image);
        // Each rectangle has zero width, zero height or both, and some have fractional origins.
        for (QRectF const& rect : {QRectF(2.4, 3.6, 0, 0), QRectF(1, 1, 0, 5), QRectF(5.5, 0.5, 3, 0)})
            mini.static_animation(owned_by(Red))->draw(0, &painter, rect);
    }
    // Comparing the whole image proves that not a single pixel changed.
    EXPECT_EQ(image, untouched);
}

TEST(World_object_view_mini, animations_are_cached_per_owner_and_shared_by_copies)
{
    World_object_view_mini const mini(Source_view("town_elf", {"Player"}));
    auto const blue = mini.static_animation(owned_by(Blue));
    // A second request with the same owner must return the identical pointer, not an equal new
    // animation.
    EXPECT_EQ(mini.static_animation(owned_by(Blue)), blue);
    EXPECT_NE(mini.static_animation(owned_by(Red)), blue);
    World_object_view_mini const copy(mini);
    // A copy of the view returns the animation the original cached, so copies share one cache.
    EXPECT_EQ(copy.static_animation(owned_by(Blue)), blue);
}

// Such a value reaches the minimap from a catalogue without a "Player" dependency (its
// default is the empty text); the map scene has taken the object by then.
TEST(World_object_view_mini, a_value_that_names_no_player_draws_unowned)
{
    World_object_view_mini const mini(Source_view("town_elf", {"Player"}));
    QColor const unowned(132, 132, 132);
    // An empty text, an unknown name and a known name in the wrong case all fail to name a player.
    for (QString const& value : {QString(), QString("Gold"), QString("red")}) {
        SCOPED_TRACE(value.toStdString());
        auto const animation = mini.static_animation({{"Player", value}});
        ASSERT_TRUE(animation);
        EXPECT_EQ(drawn_cells(*animation), (std::vector<QColor>{unowned, nothing, unowned}));
        // Each of these values shares the pointer cached for None, not merely its colours.
        EXPECT_EQ(animation, mini.static_animation(owned_by(None)));
    }
}

TEST(World_object_view_mini, obstacles_without_owner_are_dark_green_and_other_objects_invisible)
{
    struct Case {
        char const* id;
        QColor colour;
    };
    QColor const obstacle(12, 76, 8);
    // Case is ignored, but "obstacle" must open the id: "big_obstacle" stays invisible like
    // "tree".
    for (Case const& row : {Case{"obstacle_rock", obstacle}, Case{"OBSTACLE_rock", obstacle},
                            Case{"ObStAcLe", obstacle}, Case{"big_obstacle", nothing}, Case{"tree", nothing}}) {
        SCOPED_TRACE(row.id);
        World_object_view_mini const mini(Source_view(row.id));
        // No "Player" value is given, so these objects have no owner.
        auto const animation = mini.static_animation({{"Terrain", "Grass"}});
        EXPECT_EQ(drawn_cells(*animation), (std::vector<QColor>{row.colour, nothing, row.colour}));
    }
}

} // namespace
