/*
 * Sorts a failed catalogue read into lasting or passing by unwrapping nested exceptions down to a
 * filesystem or XML error. Lasting_failures keeps only the lasting ones, by file name, so a caller
 * checks holds or rethrow_if_held before reading and calls keep after a failure.
 */
#include <engine/View/Graphic/Factory/Lasting_failures.h>

#include <tovrik/Filesystem/File_error.h>

#include <QXmlParseException>

#include <boost/filesystem/exception.hpp>

#include <cerrno>

namespace Korvane {
namespace {

// Tovrik's decoding and not-a-regular-file codes count as lasting. Of the system's codes only the
// listed errno values do, so EMFILE, ENOMEM or EINTR let the read be tried again.
bool is_lasting_reason(boost::system::error_code const& reason)
{
    if (reason == Tovrik::Filesystem::undecodable_content() || reason == Tovrik::Filesystem::not_a_regular_file())
        return true;
    if (reason.category() != boost::system::system_category())
        return false;
    switch (reason.value()) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    case EACCES:
        return true;
    default:
        return false;
    }
}

} // namespace

bool is_lasting_failure(std::exception_ptr const& error)
{
    try {
        std::rethrow_exception(error);
    } catch (std::nested_exception const& wrapper) {
        // A wrapper without a cause is not lasting; otherwise each level is unwrapped until a
        // cause that is not a wrapper decides.
        return wrapper.nested_ptr() && is_lasting_failure(wrapper.nested_ptr());
    } catch (boost::filesystem::filesystem_error const& failure) {
        return is_lasting_reason(failure.code());
    } catch (QXmlParseException const&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool Lasting_failures::holds(QString const& name) const
{
    return errors_.count(name) != 0;
}

void Lasting_failures::rethrow_if_held(QString const& name) const
{
    auto const held = errors_.find(name);
    if (held != errors_.end())
        std::rethrow_exception(held->second);
}

void Lasting_failures::keep(QString const& name, std::exception_ptr const& error)
{
    // emplace keeps the first error stored for a name and ignores a later one.
    if (is_lasting_failure(error))
        errors_.emplace(name, error);
}

} // namespace Korvane
