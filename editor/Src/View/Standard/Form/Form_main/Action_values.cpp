/*
 * Registers with Qt's meta-type system, under their spelled-out names, each value type that the
 * main window's actions store as data.
 */
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

void register_action_value_types()
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Korvane::Terrain>("Korvane::Terrain");
    qRegisterMetaType<Korvane::Stream>("Korvane::Stream");
    qRegisterMetaType<StreamGroup>("StreamGroup");
    qRegisterMetaType<Korvane::Player>("Korvane::Player");
}
