/*
 * Strips the forbidden file-name characters with a regex replace; the copying form does the same
 * on a copy and leaves its argument unchanged.
 */
#include <tovrik/Filesystem/File_names.h>

#include <boost/regex.hpp>

namespace Tovrik::Filesystem {

void erase_illegal(std::wstring& name)
{
    static boost::wregex const illegal(L"[\\\\]|[/]|[:]|[*]|[?]|[\"]|[<]|[>]|[|]");
    name = boost::regex_replace(name, illegal, std::wstring());
}

std::wstring erase_illegal_copy(std::wstring const& name)
{
    std::wstring copy = name;
    erase_illegal(copy);
    return copy;
}

}
