#include <tovrik_qt/Images.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <boost/filesystem/exception.hpp>

#include <cstdint>
#include <string>

// Refusing a damaged picture of the graphics catalogue whose header claims far more
// pixels than its data holds: 89 bytes of a BMP in the old OS/2 header claiming 5,700 x
// 5,700 pixels of four bits, which Qt's reader would make and fill whole before the
// data is found short. Mark: at most 50 µs.
namespace {

std::string little_endian(std::int64_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string claiming_bmp()
{
    std::string const header = little_endian(12, 4) + little_endian(5700, 2) + little_endian(5700, 2)
                               + little_endian(1, 2) + little_endian(4, 2);
    std::string palette;
    for (int i = 0; i < 16; ++i)
        palette += std::string(3, char(i * 16));
    std::int64_t const offset = 14 + std::int64_t(header.size() + palette.size());
    std::string const pixels(15, '\x55');
    return "BM" + little_endian(offset + std::int64_t(pixels.size()), 4) + little_endian(0, 4)
           + little_endian(offset, 4) + header + palette + pixels;
}

void BM_refuse_a_bmp_claiming_more_pixels_than_it_holds(benchmark::State& state)
{
    QTemporaryDir folder;
    QString const file = QDir(folder.path()).filePath("claiming.bmp");
    QFile out(file);
    std::string const bytes = claiming_bmp();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    out.close();
    boost::filesystem::path const path(file.toStdString());
    for (auto _ : state) {
        QImage image;
        try {
            Tovrik::Qt::load(path, &image);
            state.SkipWithError("the picture was accepted");
            return;
        } catch (boost::filesystem::filesystem_error const&) {
        }
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_refuse_a_bmp_claiming_more_pixels_than_it_holds)->Unit(benchmark::kMicrosecond);

}
