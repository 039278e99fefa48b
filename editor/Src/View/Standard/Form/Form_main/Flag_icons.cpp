/*
 * Gives each language's country code an icon built from the picture files in its own subfolder;
 * each icon is made once and then served from the cache.
 */
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>

#include <tovrik_qt/Images.h>

#include <QImage>
#include <QPixmap>

#include <boost/filesystem/operations.hpp>

#include <utility>

namespace {

constexpr int flag_sizes[] = {16, 24, 32, 48};

}

Flag_icons::Flag_icons(boost::filesystem::path flags_folder)
    : flags_folder_(std::move(flags_folder))
{
    // One transparent pixmap per size, 16 to 48, so the default has every size a flag has.
    for (int size : flag_sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        default_icon_.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
}

QIcon Flag_icons::load(QString const& country_code) const
{
    QIcon icon;
    boost::system::error_code error;
    boost::filesystem::path const folder = flags_folder_ / country_code.toStdString();
    // Every regular file of the folder is tried as a picture and unreadable ones are skipped; a
    // missing or unreadable folder ends the loop at once.
    for (boost::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!boost::filesystem::is_regular_file(it->status()))
            continue;
        QImage const picture = Tovrik::Qt::load_or_null(it->path());
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal, QIcon::Off);
    }
    return icon.availableSizes().isEmpty() ? default_icon_ : icon;
}

QIcon make_flag_icon(Flag_icons& icons, QString const& country_code)
{
    // Defaults are cached too, so a code without pictures reads its folder only once.
    QString const code = country_code.isEmpty() ? QStringLiteral("MIX") : country_code;
    auto const cached = icons.cache_.constFind(code);
    if (cached != icons.cache_.constEnd())
        return *cached;
    QIcon const icon = icons.load(code);
    icons.cache_.insert(code, icon);
    return icon;
}
