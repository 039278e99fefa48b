#include <editor/Src/Config_start.h>

#include <editor/Src/Config_error.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <boost/filesystem/exception.hpp>

#include <QXmlParseException>

#include <cstdio>
#include <cstdlib>

void exit_with_message(QString const& message, int exit_code)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::exit(exit_code);
}

std::unique_ptr<Config> read_config_or_fail(Program_folders const& folders, Config_failure const& fail)
{
    int const failure_code = 1;
    QString const settings_file = Tovrik::Filesystem::qt_path(Config::settings_file_of(folders));
    try {
        return std::make_unique<Config>(folders);
    } catch (Config_error const& error) {
        fail(QString::fromStdString(error.what()), failure_code);
    } catch (QXmlParseException const& error) {
        fail(QString("The settings file %1 is not well-formed: %2 (line %3, column %4).")
                 .arg(settings_file)
                 .arg(error.message())
                 .arg(error.lineNumber())
                 .arg(error.columnNumber()),
             failure_code);
    } catch (boost::filesystem::filesystem_error const&) {
        fail(QString("The settings file %1 cannot be read or copied into place.").arg(settings_file), failure_code);
    }
    return nullptr;
}
