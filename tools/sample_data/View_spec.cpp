/*
 * Maps one footprint character to the passability name that the view file writes.
 */
#include "View_spec.h"

namespace Sample_data {

QString View_spec::passability(int x, int y) const
{
    // Row y is the y-th '/'-separated part, and x indexes into it. For example, footprint "X./.T"
    // at (1,1) reads 'T' and gives "trigger", while any character other than 'X' or 'T' gives
    // "yes".
    QChar const c = footprint.split(QLatin1Char('/')).value(y).at(x);
    return c == QLatin1Char('X') ? QStringLiteral("no") : c == QLatin1Char('T') ? QStringLiteral("trigger")
                                                                             : QStringLiteral("yes");
}

}
