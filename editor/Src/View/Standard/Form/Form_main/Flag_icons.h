#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

#include <boost/filesystem/path.hpp>

// The flag pictures of the languages, one icon per country code, read from the
// flags folder on first request and kept.
class Flag_icons
{
public:
    explicit Flag_icons(boost::filesystem::path flags_folder);

    Flag_icons(Flag_icons const&) = delete;
    Flag_icons& operator=(Flag_icons const&) = delete;

private:
    friend QIcon make_flag_icon(Flag_icons& icons, QString const& country_code);

    QIcon load(QString const& country_code) const;

    boost::filesystem::path const flags_folder_;
    // Transparent in every size a flag comes in, so that lists of languages
    // without a picture keep their alignment.
    QIcon default_icon_;
    QHash<QString, QIcon> cache_;
};

// The icon of a country code; an empty code stands for mixed or unknown ("MIX").
// A code without readable pictures gets the transparent default icon.
QIcon make_flag_icon(Flag_icons& icons, QString const& country_code);
