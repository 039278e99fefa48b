/*
 * Loads the id-to-code pairs of a catalogue's Codes.xml into two maps kept as inverses of each
 * other. save and load use them to write and read an object view reference in a map file. The
 * reference is a 32-bit code when the catalogue has codes, and the id text through ovyx_save and
 * ovyx_load otherwise.
 */
#include <engine/View/Graphic/Factory/Object_view_codes.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Format_error.h>
#include <engine/Model/Value_coding.h>
#include <engine/View/Graphic/Factory/Object_view_id.h>

#include <tovrik_qt/Conversions.h>
#include <tovrik_qt/Xml_documents.h>

#include <QDomDocument>
#include <QDomElement>

#include <boost/filesystem/operations.hpp>

#include <string>

namespace Korvane {

Object_view_codes::Object_view_codes(Tovrik::Filesystem::wpath const& root)
{
    auto const path = root / "Codes.xml";
    // Without the file both maps stay empty, and references are written as text.
    if (!boost::filesystem::exists(path))
        return;
    QDomDocument document;
    Tovrik::Qt::load(path, &document);
    for (QDomElement entry = document.documentElement().firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        QString const id = entry.attribute(QStringLiteral("Id"));
        // A missing or non-numeric Code reads as 0, so all such entries claim code 0 and only the
        // first is kept.
        int const code = entry.attribute(QStringLiteral("Code")).toInt(nullptr, 10);
        // A duplicate on either side is skipped, which keeps the two maps exact inverses.
        if (codes_.count(id) != 0 || ids_.count(code) != 0)
            continue;
        codes_.emplace(id, code);
        ids_.emplace(code, id);
    }
}

bool Object_view_codes::empty() const
{
    return codes_.empty();
}

void Object_view_codes::save(boost::archive::binary_oarchive& ar, QString const& id, unsigned int version) const
{
    // The id is checked before anything is written, so a refused id leaves the archive untouched.
    check_object_view_id(id);
    if (codes_.empty()) {
        ovyx_save(ar, id, version);
        return;
    }
    auto const found = codes_.find(id);
    if (found == codes_.end())
        throw Format_error("the object view \"" + Tovrik::Qt::to_utf8(id) + "\" has no code in Codes.xml");
    write_i32(ar, found->second);
}

QString Object_view_codes::load(boost::archive::binary_iarchive& ar, unsigned int version) const
{
    QString id;
    if (codes_.empty()) {
        ovyx_load(ar, id, version);
    } else {
        std::int32_t const code = read_i32(ar);
        auto const found = ids_.find(code);
        if (found == ids_.end())
            throw Format_error("the object view code " + std::to_string(code) + " is not in Codes.xml");
        id = found->second;
    }
    // The id is checked after loading too, so an id reached through a code is refused in the same
    // way as one read as text.
    check_object_view_id(id);
    return id;
}

} // namespace Korvane
