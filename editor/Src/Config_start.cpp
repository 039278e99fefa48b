#include <editor/Src/Config_start.h>

#include <editor/Src/Config_error.h>
#include <editor/Src/Message_reporter.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <boost/filesystem/exception.hpp>

#include <QXmlParseException>

std::unique_ptr<Config> read_config_or_fail(Program_folders const& folders, Config_failure const& fail)
{
    int const failure_code = 1;
    QString const settings_file = Tovrik::Filesystem::qt_path(Config::settings_file_of(folders));
    try {
        return std::make_unique<Config>(folders);
    } catch (Config_error const& error) {
        fail(QString::fromStdString(error.what()), failure_code);
    } catch (QXmlParseException const&) {
        fail("The settings file is not well-formed:\n" + current_exception_text(), failure_code);
    } catch (boost::filesystem::filesystem_error const&) {
        fail(QString("The settings file %1 cannot be read or copied into place.\n%2")
                 .arg(settings_file, current_exception_text()),
             failure_code);
    }
    return nullptr;
}
