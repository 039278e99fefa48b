/*
 * Builds the minimap form of an object view. The constructor takes a snapshot of the source's id,
 * texts, place, footprint and dependency names, so the source is not consulted afterwards.
 * static_animation reads the "Player" dependency value and turns it into an owner colour; without
 * one it uses dark green for ids starting with "obstacle" and a fully transparent colour
 * otherwise. Animations are cached by owner key and share the copied footprint.
 */
#include <engine/View/Graphic/Factory/World_object_view_mini.h>

#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/World_object_animation_mini.h>

#include <QColor>

#include <algorithm>
#include <stdexcept>

namespace Korvane {

namespace {

// A fixed colour for each listed player; any other value falls to white.
QColor owner_colour(Player player)
{
    switch (player) {
    case None:
        return QColor(132, 132, 132);
    case Red:
        return QColor(255, 0, 0);
    case Blue:
        return QColor(49, 82, 255);
    case Green:
        return QColor(66, 148, 41);
    case Yellow:
        return QColor(255, 255, 128);
    case Orange:
        return QColor(255, 132, 0);
    case Purple:
        return QColor(140, 41, 165);
    default:
        return QColor(Qt::white);
    }
}

// A value that names no player (one the catalogue's check let by, such as the empty
// default of a catalogue without "Player") draws the object unowned: the minimap must
// never fail where the map scene took the object.
Player owner_named(QString const& name)
{
    try {
        // Only invalid_argument is turned into None; any other exception from the lookup
        // propagates.
        return Dependency_manager::player_from_str(name);
    } catch (std::invalid_argument const&) {
        return None;
    }
}

QColor const obstacle_colour(12, 76, 8);
// Alpha 0, so the object's cells are drawn without any visible mark.
QColor const invisible_colour(0, 0, 0, 0);

} // namespace

// Sentinel values: place -1 and size (-1, -1) mark a view copied from no source.
World_object_view_mini::World_object_view_mini()
    : place_(static_cast<Place>(-1))
    , size_(-1, -1)
{
}

World_object_view_mini::World_object_view_mini(World_object_view_base const& source)
    : id_(source.id())
    , name_(source.name())
    , description_(source.description())
    , place_(source.place())
    , size_(source.size())
    , passability_(std::max(size_.width(), 0), std::vector<Passability>(std::max(size_.height(), 0), yes))
{
    // Every cell is read once here, so passability answers from the copy.
    for (int x = 0; x < size_.width(); ++x)
        for (int y = 0; y < size_.height(); ++y)
            passability_[x][y] = source.passability(QPoint(x, y));
    source.get_dependencies_names(&dependencies_names_);
}

World_object_view_mini::World_object_view_mini(World_object_view_mini const& other) = default;
World_object_view_mini& World_object_view_mini::operator=(World_object_view_mini const& other) = default;
World_object_view_mini::~World_object_view_mini() = default;

QString World_object_view_mini::id() const
{
    return id_;
}

std::string World_object_view_mini::name() const
{
    return name_;
}

std::string World_object_view_mini::description() const
{
    return description_;
}

Place World_object_view_mini::place() const
{
    return place_;
}

QSize World_object_view_mini::size() const
{
    return size_;
}

Passability World_object_view_mini::passability(QPoint const& cell) const
{
    // Indexed column then row, with no bounds check.
    return passability_[cell.x()][cell.y()];
}

void World_object_view_mini::get_dependencies_names(std::vector<QString>* names) const
{
    *names = dependencies_names_;
}

boost::shared_ptr<Animation_base> World_object_view_mini::static_animation(Dependency_values const& values) const
{
    QColor colour = invisible_colour;
    // An object with no "Player" pair uses the None key.
    Player key = None;
    auto const owner = Dependency_manager::find(QStringLiteral("Player"), values);
    if (owner != values.end()) {
        key = owner_named(owner->second);
        colour = owner_colour(key);
    } else if (id_.startsWith(QLatin1String("obstacle"), Qt::CaseInsensitive)) {
        colour = obstacle_colour;
    }
    // The entry is created empty for a new key; the animation is then built with this call's
    // colour, and later calls with the same key get it as built.
    auto& animation = animations_[key];
    if (!animation)
        animation.reset(new World_object_animation_mini(colour, passability_));
    return animation;
}

boost::shared_ptr<Animation_base> World_object_view_mini::movement_animation(Dependency_values const&) const
{
    return boost::shared_ptr<Animation_base>();
}

boost::shared_ptr<Animation_base> World_object_view_mini::rotation_animation(Dependency_values const&) const
{
    return boost::shared_ptr<Animation_base>();
}

} // namespace Korvane
