#pragma once

// What the localisation dialogs are handed by the main window: the settings of the
// test data (the fourteen sample languages) and the flags of the sample data set.

#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/tests/support/Settings_fixture.h>

#include <QIcon>
#include <QImage>

#include <memory>
#include <string>

namespace Editor_test {

inline boost::filesystem::path sample_flags_folder()
{
    return boost::filesystem::path(KORVANE_SAMPLE_ROOT) / "Data" / "View" / "Graphic" / "Flags";
}

// The 32 x 32 picture a label shows for a flag.
inline QImage flag_image(Flag_icons& flags, QString const& country_code)
{
    return make_flag_icon(flags, country_code).pixmap(32, 32).toImage();
}

struct Dialog_fixture {
    // settings_text: the settings file's text; empty for the test data's Config.xml.
    explicit Dialog_fixture(std::string const& settings_text = std::string())
        : settings(settings_text.empty() ? "config/Config.xml" : "")
    {
        if (!settings_text.empty())
            write_text(settings.shipped_file(), settings_text);
        config = settings.read();
    }

    Settings_fixture settings;
    std::unique_ptr<Config> config;
    Flag_icons flags{sample_flags_folder()};
};

}
