#ifndef KORVANE_OBJECT_VIEW_CODES_H
#define KORVANE_OBJECT_VIEW_CODES_H

#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QString>

#include <map>

namespace boost {
namespace archive {
class binary_iarchive;
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// The compact numbers that a catalogue's Codes.xml gives its object views, and the
// view reference of a map file that follows from them: the id's number when the
// catalogue has codes, the id text otherwise. A map file therefore has to be read
// with the codes it was written with.
class KORVANE_ENGINE_EXPORT Object_view_codes {
public:
    // Reads root/Codes.xml when it exists; the first entry for an id or a code wins.
    // Malformed XML raises QXmlParseException.
    explicit Object_view_codes(Tovrik::Filesystem::wpath const& root);

    bool empty() const;

    // Raises Format_error, with nothing written, for an id that is not a safe file
    // name or, when the catalogue has codes, that has none.
    void save(boost::archive::binary_oarchive& ar, QString const& id, unsigned int version) const;
    // Raises Format_error for a code the catalogue does not know and for an id that
    // is not a safe file name; a short read raises the archive's stream error.
    QString load(boost::archive::binary_iarchive& ar, unsigned int version) const;

private:
    std::map<QString, int> codes_;
    std::map<int, QString> ids_;
};

} // namespace Korvane

#endif
