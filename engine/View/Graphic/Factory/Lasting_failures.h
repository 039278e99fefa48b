#ifndef KORVANE_LASTING_FAILURES_H
#define KORVANE_LASTING_FAILURES_H

#include <korvaneengine_export.h>

#include <QString>

#include <exception>
#include <map>

namespace Korvane {

// Whether reading a file of the catalogue failed because of the catalogue itself: the
// file is missing, lies behind a name that leads nowhere, is a folder or anything else
// but a regular file, may not be read, or holds what cannot be decoded (cut short, no
// picture, malformed or refused by its reader). Such a failure comes back until the
// catalogue changes. Any other is taken to be of the moment (too many open files, no
// memory, an interrupted call, a failing device): reading again may succeed. An error
// with a nested cause is judged by its cause.
KORVANE_ENGINE_EXPORT bool is_lasting_failure(std::exception_ptr const& error);

// The errors of the files that could not be read for a lasting reason, by name, so
// that such a file is read once and each later request raises the same error again.
class KORVANE_ENGINE_EXPORT Lasting_failures {
public:
    bool holds(QString const& name) const;
    // Raises the error kept for name, if there is one.
    void rethrow_if_held(QString const& name) const;
    // Keeps the error only if it is lasting: after any other, the file is read again.
    void keep(QString const& name, std::exception_ptr const& error);

private:
    std::map<QString, std::exception_ptr> errors_;
};

} // namespace Korvane

#endif
