/*
 * Builds the editor's default settings document in memory through Xml_text and returns its bytes.
 * The Config root holds fixed scalar keys, the interface language set to id 37, the language list
 * from the static table below and the palette groups, each with its view ids. Nothing is read from
 * disk. The output depends only on this table and on what palette_groups() returns.
 */
#include "Settings_file.h"

#include "Palette_groups.h"
#include "Xml_text.h"

namespace Sample_data {

namespace {

// One row of the LanguageList. Each field becomes an attribute of a Language element, decoded as
// UTF-8 so that names in other scripts survive.
struct Language
{
    char const* id;
    char const* name;
    char const* iso_code;
    char const* country_code;
    char const* google_code;
};

// Ids are kept once maps exist; only 37 (English, the source language of the game
// texts) is fixed.
Language const languages[] = {
    {"37", "English", "en", "GB", "en"},
    {"38", "Русский", "ru", "RU", "ru"},
    {"39", "Deutsch", "de", "DE", "de"},
    {"40", "Français", "fr", "FR", "fr"},
    {"41", "Español", "es", "ES", "es"},
    {"42", "Italiano", "it", "IT", "it"},
    {"43", "Polski", "pl", "PL", "pl"},
    {"44", "Українська", "uk", "UA", "uk"},
    {"45", "Čeština", "cs", "CZ", "cs"},
    {"46", "Nederlands", "nl", "NL", "nl"},
    {"47", "Svenska", "sv", "SE", "sv"},
    {"48", "日本語", "ja", "JP", "ja"},
    {"49", "中文", "zh", "CN", "zh-CN"},
    {"50", "Esperanto", "eo", "", "eo"},
};

// Both strings go through fromLatin1, so only plain ASCII or Latin-1 literals may be passed here.
// Language names in other scripts take the fromUtf8 path in the loop below.
void text_element(QXmlStreamWriter& xml, char const* name, char const* text)
{
    xml.writeTextElement(QString::fromLatin1(name), QString::fromLatin1(text));
}

}

QByteArray settings_file()
{
    Xml_text text;
    QXmlStreamWriter& xml = text.writer();
    xml.writeStartElement("Config");
    xml.writeComment(
        " Map editor settings. The editor rewrites this file when the interface language or the\n"
        "      recent maps change; comments and unknown elements are kept. ");
    xml.writeComment(
        " Machine translation stays off until a service of your own is named, for example\n"
        "      <TranslationService Host=\"translate.example.org\" Port=\"80\"/> ");
    text_element(xml, "AppStyle", "Fusion");
    // The editor selects the interface language by id, so "37" must match an Id in the
    // LanguageList written below; here it is the English row.
    xml.writeEmptyElement("UILanguage");
    xml.writeAttribute("Id", "37");
    text_element(xml, "AppFontPointSize", "0");
    text_element(xml, "MaxUndoStackSize", "200");
    text_element(xml, "MapScreenshotPreviewSize", "256");
    text_element(xml, "MaxRecentMapsCount", "8");
    // Languages are written in table order. An empty country code, as for Esperanto, still gives a
    // CountryCode attribute with an empty value rather than leaving it out.
    xml.writeStartElement("LanguageList");
    for (Language const& language : languages) {
        xml.writeEmptyElement("Language");
        xml.writeAttribute("Id", QString::fromUtf8(language.id));
        xml.writeAttribute("Name", QString::fromUtf8(language.name));
        xml.writeAttribute("IsoCode", QString::fromUtf8(language.iso_code));
        xml.writeAttribute("CountryCode", QString::fromUtf8(language.country_code));
        xml.writeAttribute("GoogleCode", QString::fromUtf8(language.google_code));
    }
    xml.writeEndElement();
    xml.writeStartElement("ObjectViewGroupList");
    // Each palette group becomes one Group element, with its View children in view_ids order. A
    // group with no ids gives a Group with no View children.
    for (Palette_group const& group : palette_groups()) {
        xml.writeStartElement("Group");
        xml.writeAttribute("Name", group.name);
        xml.writeAttribute("StatusTip", group.status_tip);
        xml.writeAttribute("Icon", group.icon);
        for (QString const& id : group.view_ids) {
            xml.writeEmptyElement("View");
            xml.writeAttribute("Id", id);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // RecentMaps is written empty, so a fresh install lists no recent maps.
    xml.writeEmptyElement("RecentMaps");
    // Closes Config. finish() then ends the document and hands back the bytes.
    xml.writeEndElement();
    return text.finish();
}

}
