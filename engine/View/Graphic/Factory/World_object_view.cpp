#include <engine/View/Graphic/Factory/World_object_view.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Lasting_failures.h>
#include <engine/View/Graphic/Factory/Object_view_binary_writer.h>
#include <engine/View/Graphic/Factory/Object_view_file_reader.h>
#include <engine/View/Graphic/Factory/Object_view_file_writer.h>
#include <engine/View/Graphic/Factory/Object_view_rules.h>
#include <engine/View/Graphic/Factory/World_object_animation.h>
#include <engine/Model/Matrix.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>
#include <tovrik_qt/Images.h>
#include <tovrik_qt/Xml_documents.h>

#include <QBitmap>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QXmlParseException>

#include <boost/archive/binary_oarchive.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Korvane {
namespace {

using Data = World_object_view::Data;
using Frame = World_object_view::Frame;
using Image = World_object_view::Image;

// The catalogue's BMP colour key: magenta and the darkest blue clear, the three
// shadow blues translucent black.
Tovrik::Qt::Colour_pairs const bmp_colour_key = {
    {0xFFFF00FF, 0x00000000}, {0xFFACB8F0, 0x60000000}, {0xFF6878D0, 0x60000000},
    {0xFF3440AC, 0x60000000}, {0xFF142488, 0x00000000},
};

bool is_drawn(Image const& image, Dependency_values const& values)
{
    return std::all_of(image.dependencies.begin(), image.dependencies.end(), [&](auto const& entry) {
        auto const pair = Dependency_manager::find(entry.name, values);
        return pair != values.end()
            && std::find(entry.values.begin(), entry.values.end(), pair->second) != entry.values.end();
    });
}

// The values joined in the order of their names: requests that differ only in
// their names' spelling or order share one animation.
QString animation_key(Dependency_values const& values)
{
    // Asked for every object view the scene takes: the pairs are ordered by reference.
    std::vector<Dependency_values::value_type const*> by_name;
    by_name.reserve(values.size());
    for (auto const& pair : values)
        by_name.push_back(&pair);
    std::stable_sort(by_name.begin(), by_name.end(), [](auto const* a, auto const* b) { return a->first < b->first; });
    QString key;
    for (auto const* pair : by_name) {
        if (pair != by_name.front())
            key += QLatin1Char('_');
        key += pair->second;
    }
    return key;
}

// Everything an animation draws with, copied, so the animation does not depend on
// the view that made it.
struct Frame_drawing {
    QSizeF tile_size;
    QSize size;
    std::vector<Frame> frames;
    Dependency_values values;
    World_object_view::Pixmaps_cache cache;

    void operator()(int frame, QPainter* painter, QRectF const& rect)
    {
        painter->drawPixmap(rect.topLeft(),
                            World_object_view::build(tile_size, size, frames[std::size_t(frame)], values, cache));
    }
};

// Every piece of every frame: the static frames, then the movement and the rotation
// frames, cell by cell, bottom layer first.
template <class Visit>
void for_each_image(Data const& data, Visit visit)
{
    for (auto const* frames : {&data.static_frames, &data.movement_frames, &data.rotation_frames}) {
        for (Frame const& frame : *frames) {
            for (auto const& column : frame.images) {
                for (auto const& cell : column) {
                    for (Image const& image : cell)
                        visit(image);
                }
            }
        }
    }
}

// A picture that cannot be read, or a rectangle outside its picture, stops the view
// when it is loaded rather than when it is first drawn. The picture's own file error
// names the picture and says why; a rectangle is an error of the view's file.
void check_pictures(Object_view_file_reader const& reader, Data const& data, World_object_view::Pixmaps_cache& cache)
{
    for_each_image(data, [&](Image const& image) {
        QPixmap const& picture = cache.get(image.path, false);
        if (!Object_view_rules::rect_fits(image.rect, picture.size()))
            reader.fail(QString("rectangle (%1, %2, %3, %4) lies outside picture \"%5\"")
                                      .arg(image.rect.left())
                                      .arg(image.rect.top())
                                      .arg(image.rect.width())
                                      .arg(image.rect.height())
                                      .arg(image.path));
    });
}

// Reads a picture of the catalogue as the cache keeps it: a ".bmp" colour-keyed, in
// the premultiplied form a pixmap would convert it to. Touches nothing but the image,
// so that pictures can be decoded on several threads.
void decode_picture(QString const& folder, QString const& path, QImage* image)
{
    bool const keyed = path.endsWith(".bmp", Qt::CaseInsensitive);
    Tovrik::Qt::load_and_replace(Tovrik::Filesystem::from_qt_path(folder + "/" + path),
                                 keyed ? bmp_colour_key : Tovrik::Qt::Colour_pairs(), image);
    image->convertTo(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// A picture handed to Qt's global pool to be decoded. The first thread to come, one of
// the pool's or the one that asks for the picture, decodes it; the other waits, so a
// picture is ready even when the pool has no thread to spare.
class World_object_view::Pixmaps_cache::Pending_picture {
public:
    Pending_picture(QString const& folder, QString const& path)
        : folder_(folder)
        , path_(path)
    {
    }

    void decode()
    {
        {
            std::lock_guard<std::mutex> const lock(mutex_);
            if (state_ != State::waiting)
                return;
            state_ = State::decoding;
        }
        QImage image;
        std::exception_ptr error;
        try {
            decode_picture(folder_, path_, &image);
        } catch (...) {
            // Raised on the cache's own thread, where the picture is asked for.
            error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> const lock(mutex_);
            image_ = std::move(image);
            error_ = error;
            state_ = State::done;
        }
        done_.notify_all();
    }

    // Raises the error that stopped the decoding, when the picture could not be read.
    QImage take()
    {
        decode();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return state_ == State::done; });
        if (error_)
            std::rethrow_exception(error_);
        return std::move(image_);
    }

private:
    enum class State { waiting, decoding, done };

    QString const folder_;
    QString const path_;
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::waiting;
    QImage image_;
    std::exception_ptr error_;
};

struct World_object_view::Pixmaps_cache::Store {
    QString folder;
    // (as loaded, mirrored or null until first asked for)
    std::map<QString, std::pair<QPixmap, QPixmap>> pixmaps;
    // Handed to the pool by decode, until get asks for them.
    std::map<QString, std::shared_ptr<Pending_picture>> pending;
    // Many objects show one picture: one that cannot be read because of its file is read
    // once, and every later request gets its error again.
    Lasting_failures failures;

    // Only the thread of the cache makes a pixmap.
    QImage read(QString const& path)
    {
        failures.rethrow_if_held(path);
        try {
            auto const found = pending.find(path);
            if (found == pending.end()) {
                QImage image;
                decode_picture(folder, path, &image);
                return image;
            }
            std::shared_ptr<Pending_picture> const picture = found->second;
            pending.erase(found);
            return picture->take();
        } catch (...) {
            failures.keep(path, std::current_exception());
            throw;
        }
    }
};

World_object_view::Pixmaps_cache::Pixmaps_cache(boost::filesystem::path const& folder)
    : store_(new Store{Tovrik::Filesystem::qt_path(folder), {}, {}, {}})
{
}

World_object_view::Pixmaps_cache::~Pixmaps_cache() = default;

QPixmap const& World_object_view::Pixmaps_cache::get(QString const& path, bool mirror) const
{
    auto found = store_->pixmaps.find(path);
    if (found == store_->pixmaps.end()) {
        QImage image = store_->read(path);
        QPixmap mirrored = mirror ? QPixmap::fromImage(image.mirrored(true, false)) : QPixmap();
        found = store_->pixmaps.emplace(path, std::make_pair(QPixmap::fromImage(std::move(image)), std::move(mirrored))).first;
    }
    auto& [picture, mirrored] = found->second;
    if (!mirror)
        return picture;
    if (mirrored.isNull() && !picture.isNull())
        mirrored = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    return mirrored;
}

void World_object_view::Pixmaps_cache::decode(std::vector<QString> const& paths) const
{
    for (QString const& path : paths) {
        if (store_->pixmaps.count(path) || store_->pending.count(path) || store_->failures.holds(path))
            continue;
        auto const picture = std::make_shared<Pending_picture>(store_->folder, path);
        store_->pending.emplace(path, picture);
        QThreadPool::globalInstance()->start([picture] { picture->decode(); });
    }
}

World_object_view::World_object_view()
    : tile_size_(-1, -1)
{
}

World_object_view::~World_object_view() = default;

void World_object_view::set_tile_size(QSizeF const& tile_size)
{
    tile_size_ = tile_size;
}

void World_object_view::set_pixmaps_cache(Pixmaps_cache* cache)
{
    pixmaps_cache_ = cache;
}

void World_object_view::load(boost::filesystem::path const& path)
{
    load(path, Object_view_file_reader(path).read());
}

void World_object_view::load(boost::filesystem::path const& path, Data&& data)
{
    if (!pixmaps_cache_)
        throw std::logic_error("an object view needs its pixmap cache before it is loaded");
    check_pictures(Object_view_file_reader(path), data, *pixmaps_cache_);
    data_ = std::move(data);
}

void World_object_view::load(boost::filesystem::path const& path, Data* data)
{
    *data = Object_view_file_reader(path).read();
}

void World_object_view::get_picture_paths(Data const& data, std::vector<QString>* paths)
{
    for_each_image(data, [&](Image const& image) { paths->push_back(image.path); });
}

QString World_object_view::id() const
{
    return data_.id;
}

std::string World_object_view::name() const
{
    return data_.name;
}

std::string World_object_view::description() const
{
    return data_.description;
}

Place World_object_view::place() const
{
    return data_.place;
}

QSize World_object_view::size() const
{
    return data_.size;
}

Passability World_object_view::passability(QPoint const& cell) const
{
    return get(data_.passability, cell);
}

void World_object_view::get_dependencies_names(std::vector<QString>* names) const
{
    *names = data_.dependencies_names;
}

boost::shared_ptr<Animation_base> World_object_view::static_animation(Dependency_values const& values) const
{
    return animation(static_animations_, data_.static_frames, values);
}

boost::shared_ptr<Animation_base> World_object_view::movement_animation(Dependency_values const& values) const
{
    return animation(movement_animations_, data_.movement_frames, values);
}

boost::shared_ptr<Animation_base> World_object_view::rotation_animation(Dependency_values const& values) const
{
    return animation(rotation_animations_, data_.rotation_frames, values);
}

boost::shared_ptr<Animation_base> World_object_view::animation(Animations& animations, std::vector<Frame> const& frames,
                                                               Dependency_values const& values) const
{
    if (frames.empty())
        return boost::shared_ptr<Animation_base>();
    QString const key = animation_key(values);
    auto const found = animations.find(key);
    if (found != animations.end())
        return found->second;

    // Shared by the draw and mask functions and the copies they make of themselves, so
    // that the frames are copied once.
    auto const drawing = boost::make_shared<Frame_drawing>(
        Frame_drawing{tile_size_, data_.size, frames, values, *pixmaps_cache_});
    boost::shared_ptr<World_object_animation> made(new World_object_animation);
    for (Frame const& frame : frames)
        made->frames.push_back({frame.delay, std::nullopt});
    made->draw_function = [drawing](int frame, QPainter* painter, QRectF const& rect) {
        (*drawing)(frame, painter, rect);
    };
    // The opaque pixels of the frame's picture.
    made->mask_function = [drawing](int frame) {
        QImage const picture = build(drawing->tile_size, drawing->size, drawing->frames[std::size_t(frame)],
                                     drawing->values, drawing->cache)
                                   .toImage();
        QImage const opaque = picture.createMaskFromColor(QColor(Qt::transparent).rgba(), Qt::MaskInColor);
        return QRegion(QBitmap::fromImage(opaque));
    };
    animations.emplace(key, made);
    return made;
}

QPixmap World_object_view::build(QSizeF const& tile_size, QSize const& size, Frame const& frame,
                                 Dependency_values const& values, Pixmaps_cache& cache)
{
    QSize const tile = tile_size.toSize();
    QPixmap picture(size.width() * tile.width(), size.height() * tile.height());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (std::size_t x = 0; x < frame.images.size(); ++x) {
        for (std::size_t y = 0; y < frame.images[x].size(); ++y) {
            for (Image const& image : frame.images[x][y]) {
                if (!is_drawn(image, values))
                    continue;
                QPoint const at(tile.width() * int(x) + image.offset.x(), tile.height() * int(y) + image.offset.y());
                painter.drawPixmap(at, cache.get(image.path, image.mirror), image.rect);
            }
        }
    }
    return picture;
}

void World_object_view::save(boost::filesystem::path const& path, Data const& data)
{
    Object_view_rules::check(data);
    Tovrik::Qt::save(path, object_view_document(data));
}

void World_object_view::save_bin(boost::filesystem::path const& path, Data const& data,
                                 Dependency_manager const* dependencies)
{
    Object_view_rules::check(data);
    std::ostringstream bytes;
    {
        boost::archive::binary_oarchive ar(bytes, boost::archive::no_header);
        write_object_view_binary(ar, data, dependencies);
    }
    Tovrik::Filesystem::save_file(path, bytes.str());
}

} // namespace Korvane
