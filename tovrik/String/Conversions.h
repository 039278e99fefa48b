#pragma once

#include <tovrik_export.h>

#include <string>

namespace Tovrik::String {

// Decoding stops at the first NUL byte; undecodable bytes become the
// replacement character.
TOVRIK_EXPORT std::wstring from_utf8(std::string const& s);
TOVRIK_EXPORT std::wstring from_latin1(std::string const& s);
TOVRIK_EXPORT std::wstring from_local8bit(std::string const& s);
TOVRIK_EXPORT std::wstring from_ascii(std::string const& s);

// Encoding keeps every character, embedded NULs included; characters the
// encoding lacks become question marks.
TOVRIK_EXPORT std::string to_utf8(std::wstring const& w);
TOVRIK_EXPORT std::string to_latin1(std::wstring const& w);
TOVRIK_EXPORT std::string to_local8bit(std::wstring const& w);
TOVRIK_EXPORT std::string to_ascii(std::wstring const& w);

// Text for the console's code page.
TOVRIK_EXPORT std::string oem(std::string const& s);

}
