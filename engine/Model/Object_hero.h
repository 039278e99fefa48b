#ifndef KORVANE_OBJECT_HERO_H
#define KORVANE_OBJECT_HERO_H

#include <engine/Model/MLString.h>
#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

#include <utility>
#include <vector>

namespace Korvane {

// A hero unit: an identity of its race's roster (250 for a random hero), an army of
// six creature slots, primary skills, spells, secondary skills and a biography.
class KORVANE_ENGINE_EXPORT Object_hero : public Object_base {
public:
    static constexpr int creature_slot_count = 6;
    using Secondary_skills = std::vector<std::pair<Secondary_skill, Secondary_skill_level>>;

    // Raises std::invalid_argument for a race without default primary skills
    // (anything but the four races).
    Object_hero(QSize const& size, Passability_matrix matrix, Race race);
    Object_hero(Object_hero const& other);
    Object_hero(Object_hero&& other) noexcept;
    ~Object_hero() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_hero* clone() const override;

    // The race takes no part: heroes are equal when the dialogs would show them alike.
    bool operator==(Object_hero const& other) const;
    bool operator!=(Object_hero const& other) const;

    Race race() const;
    Player player() const;
    void set_player(Player player);
    int identity() const;
    void set_identity(int identity);

    // Slots 0 to 5, any other raises std::out_of_range; creature id -1 marks an empty slot.
    void get_creature(int slot, int* id, int* count) const;
    void set_creature(int slot, int id, int count);

    // A value of -1 means the hero lacks the skill.
    void get_primary_skill(Primary_skill skill, int* value) const;
    void set_primary_skill(Primary_skill skill, int value);

    // The getters replace the target's contents.
    void get_spells(std::vector<Spell>* spells) const;
    void set_spells(std::vector<Spell> const& spells);
    void get_secondary_skills(Secondary_skills* skills) const;
    void set_secondary_skills(Secondary_skills const& skills);

    MLString biography() const;
    void set_biography(MLString const& biography);

private:
    Race race_;
    Player player_;
    int identity_;
    std::vector<std::pair<int, int>> creatures_;
    std::vector<int> primary_skills_;
    std::vector<Spell> spells_;
    Secondary_skills secondary_skills_;
    MLString biography_;
};

} // namespace Korvane

#endif
