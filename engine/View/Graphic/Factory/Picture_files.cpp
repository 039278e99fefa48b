/*
 * Loads catalogue pictures through Tovrik's load_and_replace, which swaps the given colour pairs.
 * A pixmap is loaded as a QImage first and then converted. require_folder reports a missing folder
 * as a filesystem_error with the no-such-file reason.
 */
#include <engine/View/Graphic/Factory/Picture_files.h>

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>

#include <QImage>
#include <QPixmap>

#include <utility>

namespace Korvane {

namespace {

[[noreturn]] void missing(Tovrik::Filesystem::wpath const& path, char const* what)
{
    // The error carries the path and a standard error code, so its message names both the folder
    // and the reason.
    throw boost::filesystem::filesystem_error(what, path,
                                              boost::system::errc::make_error_code(
                                                  boost::system::errc::no_such_file_or_directory));
}

} // namespace

void Picture_files::load(Tovrik::Filesystem::wpath const& path, Tovrik::Qt::Colour_pairs const& pairs,
                         QImage* image)
{
    Tovrik::Qt::load_and_replace(path, pairs, image);
}

void Picture_files::load(Tovrik::Filesystem::wpath const& path, Tovrik::Qt::Colour_pairs const& pairs,
                         QPixmap* pixmap)
{
    // Loading into a QImage first lets the colour replacement work on the image. The result is
    // then moved into the pixmap.
    QImage image;
    load(path, pairs, &image);
    *pixmap = QPixmap::fromImage(std::move(image));
}

void Picture_files::require_folder(Tovrik::Filesystem::wpath const& path)
{
    // The error_code overload keeps a failing status query from throwing its own error. Any
    // failure is reported the same way as a path that is not a folder.
    boost::system::error_code error;
    if (!boost::filesystem::is_directory(path, error))
        missing(path, "Cannot find picture folder");
}

} // namespace Korvane
