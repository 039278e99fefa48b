#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace Editor_test {

// The bytes of a hex fixture: pairs of hex digits, '#' comments to the end of the line.
inline std::string hex_file_bytes(std::string const& path)
{
    std::ifstream file(path);
    std::string bytes;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word)
            bytes.push_back(static_cast<char>(std::stoi(word, nullptr, 16)));
    }
    return bytes;
}

inline std::string hex_bytes(std::string const& text)
{
    std::istringstream words(text);
    std::string bytes;
    std::string word;
    while (words >> word)
        bytes.push_back(static_cast<char>(std::stoi(word, nullptr, 16)));
    return bytes;
}

}
