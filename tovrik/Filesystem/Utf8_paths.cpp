#include <tovrik/Filesystem/Utf8_paths.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/filesystem/path.hpp>

#include <cstdlib>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tovrik::Filesystem {

namespace {

// While it lives, the environment names the classic locale for every category; then
// LC_ALL is as it was.
class Classic_locale_in_environment {
public:
    Classic_locale_in_environment()
    {
        if (char const* const value = std::getenv("LC_ALL"))
            saved_ = value;
        setenv("LC_ALL", "C", 1);
    }

    ~Classic_locale_in_environment()
    {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

    Classic_locale_in_environment(Classic_locale_in_environment const&) = delete;
    Classic_locale_in_environment& operator=(Classic_locale_in_environment const&) = delete;

private:
    std::optional<std::string> saved_;
};

void imbue_utf8()
{
    boost::filesystem::path::imbue(
        std::locale(std::locale::classic(), new boost::filesystem::detail::utf8_codecvt_facet));
}

}

// Before it takes the locale it is given, boost makes the one the environment names,
// and that throws when this system lacks it (the LANG an ssh client sends, a locale
// never generated). That locale is dropped at once, so the classic one serves as well.
// The environment is put back before anything else reads it: Qt, the system's own
// messages and the programs this one starts see it as the user set it.
void use_utf8_paths()
{
    try {
        imbue_utf8();
    } catch (std::runtime_error const&) {
        Classic_locale_in_environment const classic;
        imbue_utf8();
    }
}

}
