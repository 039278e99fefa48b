#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>

namespace Editor_test {

// The system's environment without the editor's own switches (KORVANE_*), for a
// program the test starts: the test sets the switches it means, and one left set in
// the calling shell must not change what the program does.
inline QProcessEnvironment environment_without_editor_switches()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (QString const& name : environment.keys()) {
        if (name.startsWith(QLatin1String("KORVANE_")))
            environment.remove(name);
    }
    return environment;
}

// A variable of the test's own environment, as the shell that runs the tests may have
// left it, for as long as the object lives.
class Shell_variable {
public:
    Shell_variable(char const* name, QByteArray const& value)
        : name_(name)
    {
        qputenv(name, value);
    }

    ~Shell_variable() { qunsetenv(name_); }

    Shell_variable(Shell_variable const&) = delete;
    Shell_variable& operator=(Shell_variable const&) = delete;

private:
    char const* name_;
};

}
