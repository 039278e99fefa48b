#pragma once

#include <editor/Src/Language_entry.h>
#include <editor/Src/Object_view_group.h>
#include <editor/Src/Program_folders.h>
#include <editor/Src/Translation_service.h>

#include <tovrik/Filesystem/Wpath.h>

#include <boost/optional.hpp>

#include <QDomDocument>
#include <QString>

#include <string>
#include <vector>

// The user's settings file Config.xml and every folder and file the editor uses.
//
// Everything is read at construction. Every key is required: a key that is missing or
// malformed raises Config_error naming the file and the key, so that no setting is ever
// left without a value. At first start the default settings file shipped beside the
// program is read and checked, and copied into place only when it reads whole; until
// then its errors name it. The parsed document is kept, so that writing the
// interface language or the recent maps back keeps comments and elements the editor
// does not know.
class Config {
public:
    using wpath = Tovrik::Filesystem::wpath;

    // The running program's folders.
    Config();
    explicit Config(Program_folders const& folders);
    // Reads the settings from source, the file that settings_source_of(folders) gave.
    Config(Program_folders const& folders, wpath const& source);

    // Where the settings of these folders lie.
    static wpath settings_file_of(Program_folders const& folders);
    // The file the settings of these folders are read from: the user's own, or at first
    // start the defaults shipped beside the program. Raises Config_error when neither
    // is there.
    static wpath settings_source_of(Program_folders const& folders);

    // "major.minor" of the editor's own version.
    QString const& version() const { return version_; }
    QString const& app_style() const { return app_style_; }
    int app_font_point_size() const { return app_font_point_size_; }
    int max_undo_stack_size() const { return max_undo_stack_size_; }
    int map_screenshot_preview_size() const { return map_screenshot_preview_size_; }
    // The interface language as read at start; set_ui_language takes effect at the next start.
    int ui_language() const { return ui_language_; }
    int max_recent_maps_count() const { return max_recent_maps_count_; }
    // The optional TranslationService element; its Port is 80 when not given.
    boost::optional<Translation_service> const& translation_service() const { return translation_service_; }

    // True when the program runs from a build folder named Debug, Release or Profile.
    bool development_layout() const { return development_layout_; }
    wpath const& program_folder() const { return program_folder_; }
    wpath const& base_folder() const { return base_folder_; }
    wpath const& app_data_folder() const { return app_data_folder_; }
    wpath const& settings_file() const { return settings_file_; }
    wpath maps_folder() const;
    wpath screenshots_folder() const;
    wpath archives_folder() const;
    wpath localization_folder() const;
    wpath documentation_folder() const;
    // The help viewer beside the editor, else Qt's own, else the bare program name,
    // searched on PATH.
    wpath help_viewer() const;
    wpath graphics_root() const;
    wpath dependencies_file() const;
    wpath flags_folder() const;

    // A language the list lacks gives a placeholder: its number as its name, no codes.
    Language_entry get_language(int id) const;
    void get_language(int id, std::string* name, QString* iso_code, QString* country_code,
                      QString* google_code) const;
    boost::optional<Language_entry> language_by_iso_code(QString const& iso_code) const;
    // index in [0, language_count()).
    Language_entry const& language_at(int index) const;
    int language_count() const;

    // Read from the document on every call.
    void get_object_view_groups(std::vector<Object_view_group>* groups) const;
    boost::optional<Object_view_group> object_view_group(std::string const& name) const;

    // Each writes the settings file at once; a failed write raises the file error. The
    // recent maps serve the session even so; a language not written is forgotten.
    void set_ui_language(int id);
    std::vector<wpath> recent_maps() const { return recent_maps_; }
    void set_recent_maps(std::vector<wpath> const& maps);

private:
    void locate_folders(Program_folders const& folders);
    void provide_settings_file(wpath const& source) const;
    // file: the file the document was read from, which errors name.
    void read_settings(wpath const& file);
    void read_languages(QDomElement const& list, wpath const& file);
    void read_recent_maps(QDomElement const& list, wpath const& file);
    static Translation_service read_translation_service(QDomElement const& element);
    QDomElement key_element(QString const& key) const;
    wpath catalogue_path(char const* last) const;
    void write() const;

    bool development_layout_ = false;
    wpath settings_file_;
    QDomDocument document_;
    QString version_;
    QString app_style_;
    int app_font_point_size_ = 0;
    int max_undo_stack_size_ = 0;
    int map_screenshot_preview_size_ = 0;
    wpath program_folder_;
    wpath base_folder_;
    wpath app_data_folder_;
    std::vector<Language_entry> languages_;
    int ui_language_ = 0;
    int max_recent_maps_count_ = 0;
    std::vector<wpath> recent_maps_;
    boost::optional<Translation_service> translation_service_;
};
