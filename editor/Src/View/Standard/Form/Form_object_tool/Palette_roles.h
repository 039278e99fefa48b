#pragma once

#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <boost/shared_ptr.hpp>

#include <QMetaType>
#include <Qt>

#include <string>

// What a cell of the object palette carries.
namespace Palette_roles {
int const prototype = Qt::UserRole + 1;  // boost::shared_ptr<Korvane::Object_base>
int const view = Qt::UserRole + 2;       // boost::shared_ptr<Korvane::World_object_view_base>
int const icon = Qt::UserRole + 3;       // QPixmap, full size
int const small_icon = Qt::UserRole + 4; // QPixmap, at most 64 x 64
int const message = Qt::UserRole + 5;    // std::string, why it may not be placed; empty when it may
}

Q_DECLARE_METATYPE(boost::shared_ptr<Korvane::Object_base>)
Q_DECLARE_METATYPE(boost::shared_ptr<Korvane::World_object_view_base>)
