/*
 * Loads the classic set's adventure-map cursors and route arrows once, at construction, and
 * afterwards only hands out what it stored. Each cursor picture is centred on a transparent
 * 32-pixel square. Each route picture is loaded twice: once as drawn, and once with four colours
 * replaced. Each of the two becomes a one-frame animation. Arrows are kept per (from, to)
 * direction pair, each with an array of route_slots pairs filled from consecutively numbered
 * files, and file 0 gives the route end.
 */
#include <engine/View/Graphic/Factory/World_route_view_factory.h>

#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Factory/Picture_files.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/String/To_str.h>
#include <tovrik_qt/Images.h>

#include <boost/make_shared.hpp>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <iomanip>

namespace Korvane {

namespace {

// Side of the square canvas every cursor is drawn on, and the width used to place the main
// cursor's hotspot.
constexpr int cursor_side = 32;

// For each compass direction: a turn one step one way, straight on, a turn the other way.
constexpr std::pair<int, int> route_pairs[24] = {
    {2, 0},  {4, 2},  {6, 4},  {8, 6},   {10, 8},  {12, 10}, {14, 12}, {0, 14},
    {0, 0},  {2, 2},  {4, 4},  {6, 6},   {8, 8},   {10, 10}, {12, 12}, {14, 14},
    {14, 0}, {0, 2},  {2, 4},  {4, 6},   {6, 8},   {8, 10},  {10, 12}, {12, 14},
};

// Colour pairs handed to Tovrik::Qt::replace on the second copy of every route picture. This gives
// the recoloured arrow used for steps the hero does not reach this turn.
Tovrik::Qt::Colour_pairs const later_step_colours = {
    {0xFF040404, 0xFF480000}, {0xFFACE09C, 0xFFA45810}, {0xFF2C7424, 0xFF480000}, {0xFF509C44, 0xFF540000}};

// Wraps a still picture as an animation with one frame of zero delay, whose region covers the
// whole picture.
boost::shared_ptr<Animation> one_frame(QPixmap const& pixmap)
{
    auto animation = boost::make_shared<Animation>();
    animation->frames.push_back({0, pixmap, QRegion(0, 0, pixmap.width(), pixmap.height())});
    return animation;
}

// Builds the file path for a route picture, with the number zero-padded to four digits, so 7 gives
// ROUTE.ICN/ROUTE_0007.PNG.
Tovrik::Filesystem::wpath route_file(int number)
{
    return Tovrik::Filesystem::wpath("ROUTE.ICN")
        / (L"ROUTE_" + Tovrik::String::to_str(number, std::setw(4), L'0') + L".PNG");
}

} // namespace

World_route_view_factory::World_route_view_factory(Tovrik::Filesystem::wpath const& root)
    : root_(root)
{
    QPixmap pixmap;
    QSize size;
    load_cursor_pixmap("ADVMCO.ICN/ADVMCO_0000.PNG", &pixmap, &size);
    // The picture sits centred on the canvas, so this x is its left edge: a 24-pixel-wide picture
    // gives (32 - 24) / 2 = 4. The hotspot is on the canvas's top row.
    cursor_ = QCursor(pixmap, (cursor_side - size.width()) / 2, 0);
    load_cursor_pixmap("ADVMCO.ICN/ADVMCO_0002.PNG", &pixmap, &size);
    // Qt moves a negative hotspot coordinate to half the pixmap's size, so these cursors point
    // from the canvas centre.
    my_hero_cursor_ = QCursor(pixmap, -1, -1);
    load_cursor_pixmap("ADVMCO.ICN/ADVMCO_0003.PNG", &pixmap, &size);
    my_town_cursor_ = QCursor(pixmap, -1, -1);
    load_cursor_pixmap("ADVMCO.ICN/ADVMCO_0004.PNG", &pixmap, &size);
    ground_cursor_ = QCursor(pixmap, -1, -1);

    // Slot s and table entry i read file 24 * s + i + 1. Slot 0 uses files 1 to 24 and slot 5 uses
    // files 121 to 144. The 24 direction pairs are distinct, so no key is filled twice for one
    // slot.
    for (int slot = 0; slot < route_slots; ++slot)
        for (int i = 0; i < 24; ++i) {
            auto const key = std::make_pair(Direction(route_pairs[i].first), Direction(route_pairs[i].second));
            routes_[key][std::size_t(slot)] = load_route_animations(route_file(24 * slot + i + 1));
        }
    // File 0 is the piece that ends a route, whatever the direction.
    end_ = load_route_animations(route_file(0));
}

World_route_view_factory::~World_route_view_factory() = default;

QCursor World_route_view_factory::cursor() const
{
    return cursor_;
}

QCursor World_route_view_factory::my_hero_cursor() const
{
    return my_hero_cursor_;
}

QCursor World_route_view_factory::my_town_cursor() const
{
    return my_town_cursor_;
}

// The step count is ignored: every ground tile gets the same cursor.
QCursor World_route_view_factory::ground_cursor(int) const
{
    return ground_cursor_;
}

// Direction and cost are ignored; only reachability chooses between the two stored end pieces.
World_route_view_factory::Animation_ptr World_route_view_factory::create(Direction, double, bool reachable) const
{
    return reachable ? end_.first : end_.second;
}

World_route_view_factory::Animation_ptr World_route_view_factory::create(Direction from, Direction to, double,
                                                                         bool reachable) const
{
    // Uses find, because the method is const and because an unknown pair must give an empty
    // pointer rather than a new entry.
    auto const entry = routes_.find({from, to});
    if (entry == routes_.end())
        return Animation_ptr();
    // Only slot 0 is ever read here, whatever the cost.
    Route_pair const& pair = entry->second[0];
    return reachable ? pair.first : pair.second;
}

void World_route_view_factory::load_cursor_pixmap(char const* name, QPixmap* pixmap, QSize* size) const
{
    // A picture that fails to load is null, so nothing is drawn and the canvas stays transparent;
    // its size is then 0 by 0.
    QPixmap const image(Tovrik::Filesystem::qt_path(root_ / name));
    *pixmap = QPixmap(cursor_side, cursor_side);
    pixmap->fill(Qt::transparent);
    QPainter painter(pixmap);
    // Centres the picture: a 24 by 20 picture lands at (4, 6).
    painter.drawPixmap((cursor_side - image.width()) / 2, (cursor_side - image.height()) / 2, image);
    *size = image.size();
}

void World_route_view_factory::load_route_pixmap(Tovrik::Filesystem::wpath const& name, QPixmap* loaded,
                                                 QPixmap* recoloured) const
{
    QImage image;
    // The unchanged copy is taken before the colour replacement below, because replace edits the
    // image in place.
    Picture_files::load(root_ / name, {}, &image);
    *loaded = QPixmap::fromImage(image);
    Tovrik::Qt::replace(later_step_colours, &image);
    *recoloured = QPixmap::fromImage(image);
}

// Returns the pair in the order create expects: the picture as drawn first, the recoloured one
// second.
World_route_view_factory::Route_pair World_route_view_factory::load_route_animations(
    Tovrik::Filesystem::wpath const& name) const
{
    QPixmap loaded;
    QPixmap recoloured;
    load_route_pixmap(name, &loaded, &recoloured);
    return {one_frame(loaded), one_frame(recoloured)};
}

} // namespace Korvane
