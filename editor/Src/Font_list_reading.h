#pragma once

#include <future>

// Qt reads the list of the system's fonts when text is first measured, at the window's
// first widgets: a fifth of the start on a new map. While one of these lives, the list is
// read on a thread of its own, so that the start does other work meanwhile (every function
// of QFontDatabase is thread-safe); it waits for the list when it goes. Needs the
// application.
class Font_list_reading {
public:
    Font_list_reading();
    Font_list_reading(Font_list_reading const&) = delete;
    Font_list_reading& operator=(Font_list_reading const&) = delete;
    ~Font_list_reading();

private:
    std::future<void> done_;
};
