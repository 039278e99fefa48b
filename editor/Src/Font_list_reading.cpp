#include <editor/Src/Font_list_reading.h>

#include <QFontDatabase>
#include <QGuiApplication>

#include <system_error>

Font_list_reading::Font_list_reading()
{
    // The application's font first, on this thread: a platform may make its font database
    // when it is first asked for one, and only one thread may do that.
    QGuiApplication::font();
    try {
        done_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
    } catch (std::system_error const&) {
        // No thread to be had: the list is read when text is first measured, as without this.
    }
}

Font_list_reading::~Font_list_reading()
{
    if (done_.valid())
        done_.wait();
}
