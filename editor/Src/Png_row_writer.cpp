#include <editor/Src/Png_row_writer.h>

#include <QIODevice>
#include <QtGlobal>

#include <png.h>

#include <csetjmp>

// libpng reports its errors by longjmp into the operation that called it: every
// operation below holds only plain data across the setjmp.
struct Png_row_writer::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
};

namespace {

void write_bytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* const device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<char const*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void flush_bytes(png_structp) {}

}

Png_row_writer::Png_row_writer(QIODevice* device, QSize const& size) : state_(new State)
{
    state_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state_->png)
        state_->info = png_create_info_struct(state_->png);
    if (!state_->info) {
        failed_ = true;
        return;
    }
    png_set_write_fn(state_->png, device, write_bytes, flush_bytes);
    failed_ = !start(size);
}

Png_row_writer::~Png_row_writer()
{
    png_destroy_write_struct(&state_->png, &state_->info);
    delete state_;
}

bool Png_row_writer::start(QSize const& size)
{
    if (setjmp(png_jmpbuf(state_->png)))
        return false;
    png_set_IHDR(state_->png, state_->info, png_uint_32(size.width()), png_uint_32(size.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Map pictures are large: fast compression with one cheap filter keeps a whole map
    // within a couple of seconds at a modest cost in file size.
    png_set_compression_level(state_->png, 1);
    png_set_filter(state_->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(state_->png, state_->info);
    // A Format_RGB32 pixel is one 32-bit word 0xffRRGGBB: its bytes lie in machine order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(state_->png);
    png_set_filler(state_->png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(state_->png, 0, PNG_FILLER_BEFORE);
#endif
    return true;
}

bool Png_row_writer::write_row(unsigned char const* pixels)
{
    if (failed_)
        return false;
    if (setjmp(png_jmpbuf(state_->png))) {
        failed_ = true;
        return false;
    }
    png_write_row(state_->png, pixels);
    return true;
}

bool Png_row_writer::finish()
{
    if (failed_)
        return false;
    if (setjmp(png_jmpbuf(state_->png))) {
        failed_ = true;
        return false;
    }
    png_write_end(state_->png, state_->info);
    return true;
}
