/*
 * Runs the help viewer as a child QProcess that is created on the first show and reused
 * afterwards. The destructor first asks a running viewer to terminate and kills it only if it has
 * not finished within three seconds.
 */
#include <editor/Src/Help_viewer.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

int const start_timeout_ms = 30000;
int const stop_timeout_ms = 3000;

}

Help_viewer::Help_viewer(QString program, QString collection_file)
    : program_(std::move(program)), collection_file_(std::move(collection_file))
{
}

Help_viewer::~Help_viewer()
{
    if (running()) {
        process_->terminate();
        if (!process_->waitForFinished(stop_timeout_ms)) {
            process_->kill();
            process_->waitForFinished(stop_timeout_ms);
        }
    }
}

bool Help_viewer::running() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

bool Help_viewer::show()
{
    if (running())
        return true;
    if (!process_)
        process_ = std::make_unique<QProcess>();
    // The arguments are passed as a list, so spaces in the collection path need no quoting.
    process_->start(program_, {"-collectionFile", collection_file_});
    // Blocks the caller for up to thirty seconds.
    return process_->waitForStarted(start_timeout_ms);
}

bool Help_viewer::program_exists() const
{
    // A name containing a slash is treated as a path; a bare name is looked up on the PATH.
    if (program_.contains(QLatin1Char('/')))
        return QFileInfo::exists(program_);
    return !QStandardPaths::findExecutable(program_).isEmpty();
}

QString Help_viewer::start_error() const
{
    return process_ ? process_->errorString() : QString();
}
