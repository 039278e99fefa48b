/*
 * Routes every editor message through one replaceable reporter, and turns exceptions into text a
 * user can read. The default reporter prints to stderr and, when a GUI application is running,
 * opens a message box that does not block and deletes itself on close. current_exception_text
 * rethrows the active exception and picks its wording by type. File errors and missing object
 * views get sentences of their own.
 */
#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Message_box.h>

#include <engine/View/Graphic/Factory/Object_view_error.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <boost/filesystem/exception.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QXmlParseException>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

namespace {

QMessageBox::Icon icon_of(Message_kind kind)
{
    // Warning is returned after the switch rather than in its case, so any value not matched also
    // gets the warning icon.
    switch (kind) {
    case Message_kind::critical:
        return QMessageBox::Critical;
    case Message_kind::information:
        return QMessageBox::Information;
    case Message_kind::warning:
        break;
    }
    return QMessageBox::Warning;
}

void show_message(QWidget* parent, QString const& message, Message_kind kind)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    // Without a QGuiApplication no widget can be made, so the message only goes to stderr.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* box = new Message_box(icon_of(kind), QCoreApplication::applicationName(), message, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box window-modal and returns at once; WA_DeleteOnClose frees the box when
    // the user dismisses it.
    box->open();
}

// A plain sentence where there is one, else the system's own words.
QString file_error_reason(boost::system::error_code const& reason)
{
    if (reason == Tovrik::Filesystem::undecodable_content())
        return QCoreApplication::translate("Message_reporter", "The file cannot be read.");
    if (reason == Tovrik::Filesystem::not_a_regular_file())
        return QCoreApplication::translate("Message_reporter", "It is not a regular file.");
    // The full-disk numbers are only trusted in the system category; for example, ENOSPC from a
    // write gives "The disk is full."
    bool const full = reason.category() == boost::system::system_category()
                      && (reason.value() == ENOSPC || reason.value() == EDQUOT || reason.value() == EFBIG);
    if (full)
        return QCoreApplication::translate("Message_reporter", "The disk is full.");
    return QString::fromLocal8Bit(reason.message());
}

// Says what is wrong with the view's file: missing, or why it cannot be read. A
// picture of the view that is missing or cannot be read is named with its own reason.
QString object_view_error_text(Korvane::Object_view_error const& error)
{
    QString const file = Tovrik::Filesystem::qt_path(error.file());
    QString cause;
    try {
        std::rethrow_if_nested(error);
    } catch (boost::filesystem::filesystem_error const& reading) {
        // Only a missing file that is the view's own file gets the short sentence; any other
        // nested failure falls through to its own text as the cause.
        if (reading.path1() == error.file()
            && reading.code() == boost::system::error_code(ENOENT, boost::system::system_category()))
            return QCoreApplication::translate("Message_reporter",
                                               "The object view %1 is missing: its file %2 does not exist.")
                .arg(error.id(), file);
        // current_exception_text works here because the nested exception is the one being handled.
        cause = current_exception_text();
    } catch (...) {
        cause = current_exception_text();
    }
    return QCoreApplication::translate("Message_reporter", "The object view %1 cannot be read from its file %2.\n%3")
        .arg(error.id(), file, cause);
}

Message_reporter& reporter()
{
    // A function-local static, made on first use; set_message_reporter swaps the std::function
    // held here.
    static Message_reporter current = &show_message;
    return current;
}

}

Message_reporter set_message_reporter(Message_reporter replacement)
{
    // The old reporter is handed back, so a caller can put it back in place later.
    return std::exchange(reporter(), std::move(replacement));
}

Message_reporter set_message_reporter(std::function<void(QWidget* parent, QString const& message)> replacement)
{
    return set_message_reporter(
        [replacement = std::move(replacement)](QWidget* parent, QString const& message, Message_kind) {
            replacement(parent, message);
        });
}

void report_message(QWidget* parent, QString const& message, Message_kind kind)
{
    // A reporter that throws must not lose the message: it still reaches stderr.
    try {
        reporter()(parent, message, kind);
    } catch (...) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
}

QString current_exception_text()
{
    try {
        // A bare throw rethrows the exception being handled; outside a catch block it calls
        // std::terminate.
        throw;
    } catch (Korvane::Object_view_error const& error) {
        return object_view_error_text(error);
    } catch (boost::filesystem::filesystem_error const& error) {
        QString const path = Tovrik::Filesystem::qt_path(error.path1());
        return path.isEmpty() ? QString::fromLocal8Bit(error.what())
                              : path + QStringLiteral(": ") + file_error_reason(error.code());
    } catch (QXmlParseException const& error) {
        // A fault of a file's content, found after it was read, has no place in it.
        if (error.lineNumber() < 0)
            return error.message();
        return QCoreApplication::translate("Message_reporter", "%1 (line %2, column %3)")
            .arg(error.message(), QString::number(error.lineNumber()), QString::number(error.columnNumber()));
    } catch (std::bad_alloc const&) {
        // bad_alloc is caught before std::exception, so it gets a translated sentence instead of
        // what().
        return QCoreApplication::translate("Message_reporter", "There is not enough memory.");
    } catch (std::exception const& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString nested_exception_text(std::exception const& error)
{
    try {
        // rethrow_if_nested does nothing when error holds no nested exception, and the empty
        // string is then returned.
        std::rethrow_if_nested(error);
    } catch (...) {
        return current_exception_text();
    }
    return QString();
}
