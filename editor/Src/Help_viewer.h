#pragma once

#include <QString>

#include <memory>

class QProcess;

// The help viewer: one program at a time, started on the help collection with an
// argument list (never through a shell).
class Help_viewer {
public:
    Help_viewer(QString program, QString collection_file);
    ~Help_viewer();
    Help_viewer(Help_viewer const&) = delete;
    Help_viewer& operator=(Help_viewer const&) = delete;

    // Starts the viewer unless it runs; says whether it runs now. A viewer that cannot
    // start leaves no process behind.
    bool show();
    bool running() const;
    // Whether the program is there to be started: the file, or for a bare name a
    // program of that name on the PATH.
    bool program_exists() const;
    // The system's reason why the last show() could not start the program.
    QString start_error() const;
    QString const& program() const { return program_; }

private:
    QString const program_;
    QString const collection_file_;
    std::unique_ptr<QProcess> process_;
};
