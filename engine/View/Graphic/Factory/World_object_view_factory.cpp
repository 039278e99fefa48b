/*
 * Loads object views from the root's xml folder on demand and caches each by id, so every caller
 * of create(id) shares one instance. prepare reads view files ahead, hands their picture paths to
 * the shared picture cache for decoding, and parks the parsed data. create(id) later consumes that
 * data once, or reads the file itself. Failed loads are wrapped in Object_view_error and offered
 * to failed_views_, which may hold them so the id is refused without rereading. Map objects are
 * built only from views found in views_, map references go through codes_, minimap views are made
 * once per view, and the game data lookups go to catalogue_.
 */
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Factory/Object_code_table.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/Object_view_id.h>
#include <engine/View/Graphic/Factory/World_object_view_mini.h>

#include <tovrik_qt/Conversions.h>

#include <exception>

namespace Korvane {
namespace {

// The error that create(id) raises for the view of the file whose reading was stopped
// by the exception being handled.
std::exception_ptr view_error(QString const& id, Tovrik::Filesystem::wpath const& file)
{
    // Throws Object_view_error with the exception being handled nested inside it, then catches it
    // at once so it can be stored and rethrown later as the same exception_ptr.
    try {
        std::throw_with_nested(Object_view_error(id, file));
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

// root_, the picture cache, the code table and the catalogue all work from the same root; every
// view gets 32 x 32 pixel tiles.
World_object_view_factory::World_object_view_factory(Tovrik::Filesystem::wpath const& root)
    : root_(root)
    , tile_size_(32.0, 32.0)
    , pixmaps_cache_(root)
    , codes_(root)
    , catalogue_(root)
{
}

World_object_view_factory::~World_object_view_factory() = default;

boost::shared_ptr<Object_base> World_object_view_factory::create(View_ptr const& view) const
{
    // The objects take their footprint from the view's file, so only views read by
    // this factory qualify; a minimap view or a view of another factory does not.
    auto const own = view ? views_.find(view->id()) : views_.end();
    // The pointer must also match, so a different view with the same id is refused, such as a
    // minimap view copied from this one.
    if (own == views_.end() || own->second != view)
        throw Format_error("the object view \"" + (view ? Tovrik::Qt::to_utf8(view->id()) : std::string())
                           + "\" was not loaded by this object view factory");
    QSize const size = view->size();
    // Indexed [x][y]: a 3 x 2 footprint gives 3 columns of 2 cells, each set to yes and then
    // overwritten below.
    Passability_matrix matrix(size.width(), std::vector<Passability>(size.height(), yes));
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            matrix[x][y] = view->passability(QPoint(x, y));
    return create_object_of_view(view->id(), size, matrix);
}

World_object_view_factory::View_ptr World_object_view_factory::create(QString const& id) const
{
    // A view already loaded is returned before any failure record or id check is consulted.
    auto const cached = views_.find(id);
    if (cached != views_.end())
        return cached->second;
    // A held failure is rethrown before the id check or any file access.
    failed_views_.rethrow_if_held(id);
    check_object_view_id(id);
    boost::shared_ptr<World_object_view> view(new World_object_view());
    view->set_tile_size(tile_size_);
    // The view keeps a pointer into this factory's cache, so it must not be drawn after the
    // factory is destroyed.
    view->set_pixmaps_cache(&pixmaps_cache_);
    Tovrik::Filesystem::wpath const file = view_file(id);
    try {
        auto const read = prepared_.find(id);
        if (read == prepared_.end()) {
            view->load(file);
        } else {
            // The prepared entry is moved out and erased before loading, so it is used at most
            // once; if this load throws, a later create reads the file again unless failed_views_
            // holds the error.
            World_object_view::Data data = std::move(read->second);
            prepared_.erase(read);
            view->load(file, std::move(data));
        }
    } catch (...) {
        // failed_views_ decides whether to hold the error; the same exception_ptr is rethrown
        // either way.
        std::exception_ptr const error = view_error(id, file);
        failed_views_.keep(id, error);
        std::rethrow_exception(error);
    }
    // Only a successful load reaches views_, so a failed id is never cached as a view.
    views_.emplace(id, view);
    return view;
}

void World_object_view_factory::save(boost::archive::binary_oarchive& ar, View_ptr const& view,
                                     unsigned int version) const
{
    // Only the id is written; codes_ chooses between the id text and its code.
    codes_.save(ar, view->id(), version);
}

void World_object_view_factory::load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version) const
{
    // view is assigned only after create returns, so any exception from load_id or create leaves
    // it as it was.
    view = create(load_id(ar, version));
}

QString World_object_view_factory::load_id(boost::archive::binary_iarchive& ar, unsigned int version) const
{
    return codes_.load(ar, version);
}

void World_object_view_factory::prepare(std::vector<QString> const& ids) const
{
    for (QString const& id : ids) {
        // create(id) refuses an unsafe id in its turn.
        if (views_.count(id) || prepared_.count(id) || failed_views_.holds(id) || !is_safe_object_view_id(id))
            continue;
        Tovrik::Filesystem::wpath const file = view_file(id);
        World_object_view::Data data;
        try {
            // Parses the file into data without making a view; the view is made later by create.
            World_object_view::load(file, &data);
        } catch (...) {
            // Raised by create(id) in its turn; after a failure of the moment, create
            // reads the file again.
            failed_views_.keep(id, view_error(id, file));
            continue;
        }
        std::vector<QString> paths;
        World_object_view::get_picture_paths(data, &paths);
        // Decoding starts now so that create finds the pictures ready.
        pixmaps_cache_.decode(paths);
        prepared_.emplace(id, std::move(data));
    }
}

Tovrik::Filesystem::wpath World_object_view_factory::view_file(QString const& id) const
{
    // For example, id "tree1" gives root/xml/tree1.xml.
    return root_ / "xml" / (Tovrik::Qt::to_utf8(id) + ".xml");
}

World_object_view_factory::View_ptr World_object_view_factory::create_mini_view(View_ptr const& view) const
{
    // operator[] inserts an empty pointer for a view seen for the first time; the mini view is
    // made then and reused for every later request.
    auto& mini_view = mini_views_[view];
    if (!mini_view)
        mini_view.reset(new World_object_view_mini(*view));
    return mini_view;
}

// This and each lookup below forward to catalogue_ unchanged.
void World_object_view_factory::get_hero_info(Race race, int index, Hero_info* info) const
{
    catalogue_.get_hero_info(race, index, info);
}

void World_object_view_factory::get_towns_names(Race race, std::vector<std::string>* names) const
{
    catalogue_.get_towns_names(race, names);
}

void World_object_view_factory::get_building_info(Race race, std::string const& name, Building_info* info) const
{
    catalogue_.get_building_info(race, name, info);
}

void World_object_view_factory::get_primary_skill_info(Primary_skill skill, Primary_skill_info* info) const
{
    catalogue_.get_primary_skill_info(skill, info);
}

void World_object_view_factory::get_spell_info(Spell spell, Spell_info* info) const
{
    catalogue_.get_spell_info(spell, info);
}

void World_object_view_factory::get_secondary_skill_info(Secondary_skill skill, Secondary_skill_info* info) const
{
    catalogue_.get_secondary_skill_info(skill, info);
}

void World_object_view_factory::get_secondary_skill_level_info(Secondary_skill_level level,
                                                               Secondary_skill_level_info* info) const
{
    catalogue_.get_secondary_skill_level_info(level, info);
}

void World_object_view_factory::get_obstacles(Obstacles* obstacles) const
{
    catalogue_.get_obstacles(obstacles);
}

} // namespace Korvane
