#pragma once

#include <QByteArray>

namespace Sample_data {

// Dependencies.xml: the picture parameters of map objects and their defaults.
QByteArray dependency_table();

}
