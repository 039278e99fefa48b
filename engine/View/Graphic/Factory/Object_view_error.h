#ifndef KORVANE_OBJECT_VIEW_ERROR_H
#define KORVANE_OBJECT_VIEW_ERROR_H

#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QString>

#include <stdexcept>

namespace Korvane {

// Raised when the object view of an id cannot be loaded: its file is missing, cannot
// be read or is refused by the reader. It names the view and its file; the error that
// stopped the reading (Tovrik's file error with the system's reason, or the reader's
// QXmlParseException) is nested in it, for std::rethrow_if_nested. Callers that can do
// without one view catch this and go on.
class KORVANE_ENGINE_EXPORT Object_view_error : public std::runtime_error {
public:
    Object_view_error(QString const& id, Tovrik::Filesystem::wpath const& file);

    QString const& id() const { return id_; }
    Tovrik::Filesystem::wpath const& file() const { return file_; }

private:
    QString id_;
    Tovrik::Filesystem::wpath file_;
};

} // namespace Korvane

#endif
