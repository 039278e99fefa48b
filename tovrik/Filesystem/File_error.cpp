/*
 * Builds boost filesystem_error values that carry the failing helper, the path and a reason. A
 * reason is either an errno value in the system category or one of two codes from a private
 * category for failures no system call reports. file_reason keeps one static instance of that
 * category, so the codes it returns compare equal across calls.
 */
#include <tovrik/Filesystem/File_error.h>

#include <string>

namespace Tovrik::Filesystem {

namespace {

// The values start at 1 because an error_code whose value is 0 means no error.
enum File_reason { undecodable = 1, not_regular };

// The reasons that no system call gives.
class File_category : public boost::system::error_category {
public:
    char const* name() const noexcept override { return "tovrik.file"; }
    std::string message(int reason) const override
    {
        // Any value other than not_regular gets the cannot-be-read message.
        return reason == not_regular ? "It is not a regular file." : "The file cannot be read.";
    }
};

boost::system::error_code file_reason(File_reason reason)
{
    static File_category const category;
    return boost::system::error_code(reason, category);
}

}

boost::filesystem::filesystem_error file_error(char const* helper, wpath const& path,
                                               boost::system::error_code const& reason)
{
    return boost::filesystem::filesystem_error(helper, path, reason);
}

boost::filesystem::filesystem_error file_error(char const* helper, wpath const& path, int system_error)
{
    return file_error(helper, path, boost::system::error_code(system_error, boost::system::system_category()));
}

boost::system::error_code undecodable_content()
{
    return file_reason(undecodable);
}

boost::system::error_code not_a_regular_file()
{
    return file_reason(not_regular);
}

}
