#pragma once

#include <QByteArray>

namespace Sample_data {

struct View_spec;

// The bytes of xml/<id>.xml: only cells that are not "yes" and only cells that
// hold pieces are listed, x outer and y inner; Mirror is always written, since a
// missing one means mirrored.
QByteArray view_file(View_spec const& view);

}
