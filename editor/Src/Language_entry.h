#pragma once

#include <QString>

#include <string>

// One language the editor knows: its id is what map files store, the codes choose the
// interface translation (iso_code), the flag picture (country_code) and the machine
// translation's language (google_code).
struct Language_entry {
    int id = 0;
    std::string name; // UTF-8
    QString iso_code;
    QString country_code;
    QString google_code;
};
