/*
 * Writes Dependencies.xml: a DependencyTable with one Dependency element per picture parameter,
 * each listing its Value elements in the order given. dependency writes one such element, and the
 * Default attribute appears only where a value carries a flag string. Each flag is written exactly
 * as given, so the defaults depend on how the reader interprets those strings.
 */
#include "Dependency_table.h"

#include "Xml_text.h"

namespace Sample_data {

namespace {

struct Value
{
    char const* name;
    char const* default_flag; // nullptr: no Default attribute
};

// Values become empty elements inside the Dependency element, which the final writeEndElement
// closes.
void dependency(QXmlStreamWriter& xml, char const* name, std::initializer_list<Value> values)
{
    xml.writeStartElement("Dependency");
    xml.writeAttribute("Name", QString::fromLatin1(name));
    for (Value const& value : values) {
        xml.writeEmptyElement("Value");
        xml.writeAttribute("Name", QString::fromLatin1(value.name));
        if (value.default_flag)
            xml.writeAttribute("Default", QString::fromLatin1(value.default_flag));
    }
    xml.writeEndElement();
}

}

QByteArray dependency_table()
{
    Xml_text text;
    QXmlStreamWriter& xml = text.writer();
    xml.writeStartElement("DependencyTable");
    xml.writeComment(" Picture parameters of map objects. ");
    xml.writeStartElement("Dependencies");
    // Only None carries a Default flag.
    dependency(xml, "Player",
               {{"None", "1"}, {"Red", nullptr}, {"Blue", nullptr}, {"Green", nullptr},
                {"Yellow", nullptr}, {"Random", nullptr}, {"Orange", nullptr}, {"Purple", nullptr}});
    // The same terrain order as the classic terrain code and the editor's terrain rows; no value
    // has a Default.
    dependency(xml, "Terrain",
               {{"Grass", nullptr}, {"Dirt", nullptr}, {"Wasteland", nullptr}, {"Swamp", nullptr},
                {"Snow", nullptr}, {"Ocean", nullptr}, {"Desert", nullptr}, {"Lava", nullptr},
                {"Beach", nullptr}});
    // "yes" counts as set and "0" does not, so No is the default.
    dependency(xml, "TownHasCastle", {{"No", "yes"}, {"Yes", "0"}});
    // A hero faces south unless told otherwise.
    dependency(xml, "Direction",
               {{"N_CW", "0"}, {"N_CCW", nullptr}, {"NE_CW", nullptr}, {"NE_CCW", nullptr},
                {"E_CW", nullptr}, {"E_CCW", nullptr}, {"SE_CW", nullptr}, {"SE_CCW", nullptr},
                {"S_CW", "1"}, {"S_CCW", nullptr}, {"SW_CW", nullptr}, {"SW_CCW", nullptr},
                {"W_CW", nullptr}, {"W_CCW", nullptr}, {"NW_CW", nullptr}, {"NW_CCW", nullptr}});
    // These two calls close Dependencies, then DependencyTable, before the text is finished.
    xml.writeEndElement();
    xml.writeEndElement();
    return text.finish();
}

}
