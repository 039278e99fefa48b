#ifndef KORVANE_OBJECT_EVENT_H
#define KORVANE_OBJECT_EVENT_H

#include <engine/Model/Hero_event.h>
#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// A place on the map that fires a hero event when a hero steps on it.
class KORVANE_ENGINE_EXPORT Object_event : public Object_base {
public:
    Object_event(QSize const& size, Passability_matrix matrix);
    Object_event(Object_event const& other);
    Object_event(Object_event&& other) noexcept;
    ~Object_event() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_event* clone() const override;

    bool operator==(Object_event const& other) const;
    bool operator!=(Object_event const& other) const;

    // Replaces the target with the object's event.
    void get_event(Hero_event* event) const;
    void set_event(Hero_event const& event);

private:
    // The record writer and reader code the event in place, without a copy.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_event const* object,
                                    unsigned int version);
    friend void load_construct_data(boost::archive::binary_iarchive& ar, Object_event* storage,
                                    unsigned int version);
    Hero_event event_;
};

} // namespace Korvane

#endif
