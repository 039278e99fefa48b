#pragma once

#include <QSize>

class QIODevice;

// Writes an opaque RGB picture as PNG into a device, one row at a time, so that a
// picture never has to be whole in memory. Rows come as 32-bit 0xffRRGGBB pixels
// (QImage::Format_RGB32). Every operation answers false once anything failed.
class Png_row_writer {
public:
    Png_row_writer(QIODevice* device, QSize const& size);
    ~Png_row_writer();
    Png_row_writer(Png_row_writer const&) = delete;
    Png_row_writer& operator=(Png_row_writer const&) = delete;

    bool write_row(unsigned char const* pixels);
    // After the last row.
    bool finish();

private:
    bool start(QSize const& size);

    struct State;
    State* const state_;
    bool failed_ = false;
};
