#ifndef KORVANE_OBJECT_TOWN_H
#define KORVANE_OBJECT_TOWN_H

#include <engine/Model/MLString.h>
#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boost {
namespace archive {
class binary_iarchive;
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// A town: its name, a garrison of six creature slots and, for every building of its
// race, whether it may be built and whether it stands at the start.
class KORVANE_ENGINE_EXPORT Object_town : public Object_base {
public:
    static constexpr int creature_slot_count = 6;

    // Raises std::invalid_argument for a race without a building row (anything but
    // the four races and random_race).
    Object_town(QSize const& size, Passability_matrix matrix, Race race);
    Object_town(Object_town const& other);
    Object_town(Object_town&& other) noexcept;
    ~Object_town() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_town* clone() const override;

    // The race takes no part.
    bool operator==(Object_town const& other) const;
    bool operator!=(Object_town const& other) const;

    Race race() const;
    Player player() const;
    void set_player(Player player);
    MLString name() const;
    void set_name(MLString const& name);

    // Slots 0 to 5, any other raises std::out_of_range; creature id -1 marks an empty slot.
    void get_creature(int slot, int* id, int* count) const;
    void set_creature(int slot, int id, int count);

    // Appends the names in the town's order; the target is not cleared.
    void get_building_names(std::vector<std::string>* names) const;
    // Buildings are addressed by their exact name; a name the town does not hold
    // changes nothing and leaves the targets untouched.
    void get_building(std::string const& name, bool* enabled, bool* built) const;
    void set_building(std::string const& name, bool enabled, bool built);

private:
    // The record writer and reader take the buildings' flags by position, as the
    // record holds them.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_town const* object,
                                    unsigned int version);
    friend void load_construct_data(boost::archive::binary_iarchive& ar, Object_town* storage,
                                    unsigned int version);

    struct Building {
        // One of the building table's names, which live as long as the library.
        std::string_view name;
        bool enabled;
        bool built;

        bool operator==(Building const& other) const;
    };

    Race race_;
    Player player_;
    MLString name_;
    std::vector<std::pair<int, int>> creatures_;
    std::vector<Building> buildings_;
};

} // namespace Korvane

#endif
