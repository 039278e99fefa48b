#include <tovrik/Filesystem/File_error.h>

#include <string>

namespace Tovrik::Filesystem {

namespace {

class File_content_category : public boost::system::error_category {
public:
    char const* name() const noexcept override { return "tovrik.file_content"; }
    std::string message(int) const override { return "The file cannot be read."; }
};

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
    static File_content_category const category;
    return boost::system::error_code(1, category);
}

}
