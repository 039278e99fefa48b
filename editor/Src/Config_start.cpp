#include <editor/Src/Config_start.h>

#include <editor/Src/Config_error.h>
#include <editor/Src/Message_reporter.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <boost/filesystem/exception.hpp>

#include <QXmlParseException>

#include <new>

std::unique_ptr<Config> read_config_or_fail(Program_folders const& folders, Config_failure const& fail)
{
    int const failure_code = 1;
    // The file at fault is the one being read: the user's own, or at first start the
    // shipped defaults. Until that is known, it is the user's own that cannot be had.
    Tovrik::Filesystem::wpath read_from = Config::settings_file_of(folders);
    // Only inside a catch block: the reason is the exception being handled.
    auto const fail_to_read = [&] {
        fail(QString("The settings file %1 cannot be read or copied into place.\n%2")
                 .arg(Tovrik::Filesystem::qt_path(read_from), current_exception_text()),
             failure_code);
    };
    try {
        read_from = Config::settings_source_of(folders);
        return std::make_unique<Config>(folders, read_from);
    } catch (Config_error const& error) {
        fail(QString::fromStdString(error.what()), failure_code);
    } catch (QXmlParseException const&) {
        fail("The settings file is not well-formed:\n" + current_exception_text(), failure_code);
    } catch (boost::filesystem::filesystem_error const&) {
        fail_to_read();
    } catch (std::bad_alloc const&) {
        fail_to_read();
    }
    return nullptr;
}
