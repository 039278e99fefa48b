#include <editor/Src/Config.h>

#include <editor/Src/Config_error.h>

#include <tovrik/Filesystem/Paths.h>
#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>
#include <tovrik_qt/Xml_documents.h>

#include <boost/filesystem/operations.hpp>

#include <QFileInfo>
#include <QLibraryInfo>

#include <algorithm>
#include <set>

namespace {

using Tovrik::Filesystem::from_qt_path;
using Tovrik::Filesystem::qt_path;

char const settings_file_name[] = "Config.xml";
char const app_data_folder_name[] = "Quenmar Map Editor";

// A build tree: the program lies in a folder named after its build configuration.
bool is_development_layout(Program_folders const& folders)
{
    std::string const name = folders.program_folder.filename().string();
    return name == "Debug" || name == "Release" || name == "Profile";
}

Tovrik::Filesystem::wpath base_folder_of(Program_folders const& folders)
{
    return is_development_layout(folders) ? folders.program_folder.parent_path() : folders.program_folder;
}

Tovrik::Filesystem::wpath app_data_folder_of(Program_folders const& folders)
{
    return is_development_layout(folders) ? base_folder_of(folders) : folders.user_data_folder / app_data_folder_name;
}

// The keys in the order the shipped file lists them; every one is required.
char const* const required_keys[] = {
    "AppStyle", "UILanguage", "AppFontPointSize", "MaxUndoStackSize", "MapScreenshotPreviewSize",
    "MaxRecentMapsCount", "LanguageList", "ObjectViewGroupList", "RecentMaps",
};

std::vector<QDomElement> child_elements(QDomElement const& parent)
{
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

std::string utf8_attribute(QDomElement const& element, QString const& name)
{
    return element.attribute(name).toStdString();
}

Object_view_group read_group(QDomElement const& element)
{
    Object_view_group group;
    group.name = utf8_attribute(element, "Name");
    group.status_tip = utf8_attribute(element, "StatusTip");
    group.icon_path = ":/Images/Images/" + element.attribute("Icon");
    for (QDomElement const& view : child_elements(element))
        group.view_ids.push_back(view.attribute("Id"));
    return group;
}

}

Config::Config()
    : Config(Program_folders::of_running_program())
{
}

Config::Config(Program_folders const& folders)
    : Config(folders, settings_source_of(folders))
{
}

Config::Config(Program_folders const& folders, wpath const& source)
    : version_(QString("%1.%2").arg(KORVANE_VERSION_MAJOR).arg(KORVANE_VERSION_MINOR))
{
    locate_folders(folders);
    Tovrik::Qt::load(source, &document_);
    read_settings(source);
    provide_settings_file(source);
}

Config::wpath Config::settings_file_of(Program_folders const& folders)
{
    return app_data_folder_of(folders) / settings_file_name;
}

void Config::locate_folders(Program_folders const& folders)
{
    program_folder_ = folders.program_folder;
    development_layout_ = is_development_layout(folders);
    base_folder_ = base_folder_of(folders);
    app_data_folder_ = app_data_folder_of(folders);
    settings_file_ = settings_file_of(folders);
}

// At first start the user has no settings of their own yet (a link of theirs that
// leads nowhere gets them at its end, as every save through a link does): they begin
// as the defaults shipped beside the program. Those are read and checked where they
// lie, so that damaged or missing defaults are named as such and never become the
// user's own. They are missing only when nothing at all has their name: whatever else
// does (a folder, a FIFO, a link that leads nowhere) is read, and the reader gives
// its reason.
Config::wpath Config::settings_source_of(Program_folders const& folders)
{
    namespace fs = boost::filesystem;
    wpath const own = settings_file_of(folders);
    if (fs::exists(own))
        return own;
    wpath const shipped = folders.program_folder / settings_file_name;
    boost::system::error_code left_to_the_reader;
    if (fs::symlink_status(shipped, left_to_the_reader).type() == fs::file_not_found)
        throw Config_error(shipped, std::string());
    return shipped;
}

// The defaults, once read whole, become the user's own settings.
void Config::provide_settings_file(wpath const& source) const
{
    if (source == settings_file_)
        return;
    boost::filesystem::create_directories(app_data_folder_);
    // Written whole or not at all: a cut copy would stop every later start as a
    // damaged settings file.
    Tovrik::Filesystem::copy_whole_file(source, settings_file_);
}

void Config::read_settings(wpath const& file)
{
    std::set<QString> found;
    for (QDomElement const& element : child_elements(document_.documentElement())) {
        QString const key = element.tagName();
        bool number = true;
        if (key == "AppStyle")
            app_style_ = element.text();
        else if (key == "UILanguage")
            ui_language_ = element.attribute("Id").toInt(&number);
        else if (key == "AppFontPointSize")
            app_font_point_size_ = element.text().toInt();
        else if (key == "MaxUndoStackSize")
            max_undo_stack_size_ = element.text().toInt();
        else if (key == "MapScreenshotPreviewSize")
            map_screenshot_preview_size_ = element.text().toInt();
        else if (key == "MaxRecentMapsCount")
            max_recent_maps_count_ = element.text().toInt();
        else if (key == "LanguageList")
            read_languages(element, file);
        else if (key == "RecentMaps")
            read_recent_maps(element, file);
        else if (key == "TranslationService")
            translation_service_ = read_translation_service(element);
        if (!number)
            throw Config_error(file, key.toStdString());
        found.insert(key);
    }
    for (char const* key : required_keys) {
        if (!found.count(key))
            throw Config_error(file, key);
    }
}

// An entry without a numeric id would alias another language, so it makes the list malformed.
void Config::read_languages(QDomElement const& list, wpath const& file)
{
    languages_.clear();
    for (QDomElement const& element : child_elements(list)) {
        Language_entry entry;
        bool number = false;
        entry.id = element.attribute("Id").toInt(&number);
        if (!number)
            throw Config_error(file, "LanguageList");
        entry.name = utf8_attribute(element, "Name");
        entry.iso_code = element.attribute("IsoCode");
        entry.country_code = element.attribute("CountryCode");
        entry.google_code = element.attribute("GoogleCode");
        languages_.push_back(entry);
    }
}

void Config::read_recent_maps(QDomElement const& list, wpath const& file)
{
    recent_maps_.clear();
    for (QDomElement const& element : child_elements(list)) {
        if (!element.hasAttribute("Path"))
            throw Config_error(file, "RecentMaps");
        recent_maps_.push_back(from_qt_path(element.attribute("Path")));
    }
}

// Optional and never fatal: a malformed service only keeps machine translation off.
Translation_service Config::read_translation_service(QDomElement const& element)
{
    Translation_service service;
    service.host = element.attribute("Host");
    if (element.hasAttribute("Port")) {
        bool number = false;
        service.port = element.attribute("Port").toInt(&number);
        if (!number)
            service.port = 0;
    }
    return service;
}

Config::wpath Config::maps_folder() const
{
    return app_data_folder_ / "Maps";
}

Config::wpath Config::screenshots_folder() const
{
    return app_data_folder_ / "Screenshots";
}

Config::wpath Config::archives_folder() const
{
    return app_data_folder_ / "Archives";
}

Config::wpath Config::localization_folder() const
{
    return base_folder_ / "Localization";
}

Config::wpath Config::documentation_folder() const
{
    return base_folder_ / "Documentation";
}

Config::wpath Config::help_viewer() const
{
    wpath const beside_editor = base_folder_ / "assistant";
    if (QFileInfo(qt_path(beside_editor)).isExecutable())
        return beside_editor;
    QString const beside_qt = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/assistant";
    if (QFileInfo(beside_qt).isExecutable())
        return from_qt_path(beside_qt);
    return wpath("assistant");
}

// In a build tree the catalogue lies beside the base folder, not inside it.
Config::wpath Config::catalogue_path(char const* last) const
{
    wpath path = base_folder_;
    if (development_layout_)
        path /= "..";
    path = path / "Data" / "View" / "Graphic" / last;
    Tovrik::Filesystem::normalize(&path);
    return path;
}

Config::wpath Config::graphics_root() const
{
    return catalogue_path("Ovyx");
}

Config::wpath Config::dependencies_file() const
{
    return catalogue_path("Dependencies.xml");
}

Config::wpath Config::flags_folder() const
{
    return catalogue_path("Flags");
}

Language_entry Config::get_language(int id) const
{
    auto const entry = std::find_if(languages_.begin(), languages_.end(),
                                    [id](Language_entry const& e) { return e.id == id; });
    if (entry != languages_.end())
        return *entry;
    Language_entry placeholder;
    placeholder.id = id;
    placeholder.name = std::to_string(id);
    return placeholder;
}

void Config::get_language(int id, std::string* name, QString* iso_code, QString* country_code,
                          QString* google_code) const
{
    Language_entry const entry = get_language(id);
    *name = entry.name;
    *iso_code = entry.iso_code;
    *country_code = entry.country_code;
    *google_code = entry.google_code;
}

boost::optional<Language_entry> Config::language_by_iso_code(QString const& iso_code) const
{
    for (Language_entry const& entry : languages_) {
        if (entry.iso_code == iso_code)
            return entry;
    }
    return boost::none;
}

Language_entry const& Config::language_at(int index) const
{
    return languages_.at(static_cast<std::size_t>(index));
}

int Config::language_count() const
{
    return static_cast<int>(languages_.size());
}

void Config::get_object_view_groups(std::vector<Object_view_group>* groups) const
{
    groups->clear();
    for (QDomElement const& element : child_elements(key_element("ObjectViewGroupList")))
        groups->push_back(read_group(element));
}

boost::optional<Object_view_group> Config::object_view_group(std::string const& name) const
{
    std::vector<Object_view_group> groups;
    get_object_view_groups(&groups);
    for (Object_view_group const& group : groups) {
        if (group.name == name)
            return group;
    }
    return boost::none;
}

// A language that could not be written is not left in the document either, where the
// next write of the recent maps would keep it after all.
void Config::set_ui_language(int id)
{
    QDomElement element = key_element("UILanguage");
    QString const written = element.attribute("Id");
    element.setAttribute("Id", id);
    try {
        write();
    } catch (...) {
        element.setAttribute("Id", written);
        throw;
    }
}

void Config::set_recent_maps(std::vector<wpath> const& maps)
{
    recent_maps_ = maps;
    QDomElement list = key_element("RecentMaps");
    for (QDomElement const& child : child_elements(list))
        list.removeChild(child);
    for (wpath const& map : maps) {
        QDomElement entry = document_.createElement("RecentMap");
        entry.setAttribute("Path", qt_path(map));
        list.appendChild(entry);
    }
    write();
}

// The last element of that name, the one whose value was read.
QDomElement Config::key_element(QString const& key) const
{
    return document_.documentElement().lastChildElement(key);
}

void Config::write() const
{
    Tovrik::Qt::save(settings_file_, document_);
}
