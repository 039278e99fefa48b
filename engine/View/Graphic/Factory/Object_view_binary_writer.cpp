/*
 * Writes an object view's data as a binary stream. First come the name, description, place, size
 * and one passability byte per footprint cell, then each animation that has pieces, tagged with
 * its type code. Binary_writer walks the frames and pieces. For each piece it drops the dependency
 * entries that list every value of their dependency and writes the rest as byte indexes from the
 * optional dependency table. Texts are written as a 32-bit length followed by their UTF-8 bytes.
 */
#include <engine/View/Graphic/Factory/Object_view_binary_writer.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Object_view_file_writer.h>
#include <engine/Model/Archive_io.h>
#include <engine/Model/Matrix.h>

namespace Korvane {
namespace {

using Frame = World_object_view::Frame;
using Image = World_object_view::Image;
using Image_dependency = World_object_view::Image_dependency;

// The binary twin places pieces with this cell size, whatever the view's tile size.
constexpr int twin_cell_size = 32;

// checked_field checks the length before any byte is written; an empty text is just its zero
// length.
void write_text(boost::archive::binary_oarchive& ar, std::string const& utf8)
{
    write_u32(ar, checked_field<std::uint32_t>(utf8.size(), "text length"));
    if (!utf8.empty())
        ar.save_binary(utf8.data(), utf8.size());
}

class Binary_writer {
public:
    Binary_writer(boost::archive::binary_oarchive& ar, Dependency_manager const* dependencies)
        : ar_(ar)
        , dependencies_(dependencies)
    {
    }

    void write_frames(std::vector<Frame> const& frames)
    {
        write_u32(ar_, std::uint32_t(frames.size()));
        for (Frame const& frame : frames) {
            write_i32(ar_, frame.delay);
            // Each cell's pieces are summed first, so the piece count comes before the pieces and
            // a reader knows how many to expect.
            std::uint32_t pieces = 0;
            for (auto const& column : frame.images)
                for (auto const& cell : column)
                    pieces += std::uint32_t(cell.size());
            write_u32(ar_, pieces);
            // Cells go x outer and y inner, and each piece is given its cell's position so that
            // its offset can be made absolute.
            for (std::size_t x = 0; x < frame.images.size(); ++x)
                for (std::size_t y = 0; y < frame.images[x].size(); ++y)
                    for (Image const& image : frame.images[x][y])
                        write_image(image, QPoint(int(x), int(y)));
        }
    }

private:
    std::size_t values_count(QString const& name) const
    {
        // Without a table there are no values. Then an entry that lists at least one value
        // restricts, and one that lists none is dropped.
        std::vector<QString> values;
        if (dependencies_)
            dependencies_->get_values(name, &values, nullptr);
        return values.size();
    }

    // An entry listing every value of its dependency restricts nothing.
    bool restricts(Image_dependency const& entry) const { return entry.values.size() != values_count(entry.name); }

    void write_image(Image const& image, QPoint const& cell)
    {
        write_text(ar_, image.path.toStdString());
        write_u8(ar_, image.mirror ? 1 : 0);
        write_i32(ar_, image.rect.left());
        write_i32(ar_, image.rect.top());
        write_i32(ar_, image.rect.width());
        write_i32(ar_, image.rect.height());
        // Offsets become whole-picture pixels: a piece at cell (2, 1) with offset (4, -3) is
        // written at (68, 29).
        write_i32(ar_, image.offset.x() + twin_cell_size * cell.x());
        write_i32(ar_, image.offset.y() + twin_cell_size * cell.y());
        // The restricting entries are counted in a first pass so that their count comes before
        // them; both passes use the same test, so the count matches what follows.
        std::uint32_t restricting = 0;
        for (Image_dependency const& entry : image.dependencies)
            restricting += restricts(entry) ? 1 : 0;
        write_u32(ar_, restricting);
        for (Image_dependency const& entry : image.dependencies)
            if (restricts(entry))
                write_entry(entry);
    }

    // Indexes go as their low byte: -1 for a name or value the table lacks is 0xff.
    void write_entry(Image_dependency const& entry)
    {
        write_u8(ar_, std::uint8_t(name_index(entry.name)));
        write_u32(ar_, std::uint32_t(entry.values.size()));
        for (QString const& value : entry.values)
            write_u8(ar_, std::uint8_t(value_index(entry.name, value)));
    }

    int name_index(QString const& name) const
    {
        int index = -1;
        if (dependencies_)
            dependencies_->get_name_index(name, &index);
        return index;
    }

    int value_index(QString const& name, QString const& value) const
    {
        int index = -1;
        if (dependencies_)
            dependencies_->get_value_index(name, value, &index);
        return index;
    }

    boost::archive::binary_oarchive& ar_;
    Dependency_manager const* dependencies_;
};

} // namespace

void write_object_view_binary(boost::archive::binary_oarchive& ar, World_object_view::Data const& data,
                              Dependency_manager const* dependencies)
{
    write_text(ar, data.name);
    write_text(ar, data.description);
    // The place is narrowed to one byte.
    write_u8(ar, std::uint8_t(data.place));
    write_i32(ar, data.size.width());
    write_i32(ar, data.size.height());
    // One byte per cell, x outer and y inner: a 2 x 3 footprint writes (0,0), (0,1), (0,2), (1,0)
    // and so on.
    for (int x = 0; x < data.size.width(); ++x)
        for (int y = 0; y < data.size.height(); ++y)
            write_u8(ar, std::uint8_t(get(data.passability, QPoint(x, y))));

    // Type codes: 0 static, 1 rotation, 2 movement, written in that order; an
    // animation without any piece is left out, as in the object view file.
    std::vector<std::pair<std::uint8_t, std::vector<Frame> const*>> animations;
    for (auto const& [code, frames] : {std::make_pair(std::uint8_t(0), &data.static_frames),
                                       std::make_pair(std::uint8_t(1), &data.rotation_frames),
                                       std::make_pair(std::uint8_t(2), &data.movement_frames)})
        if (has_images(*frames))
            animations.emplace_back(code, frames);
    // Only the animations kept are counted, and each carries its own code, so gaps are allowed:
    // static and movement frames write a count of 2, then codes 0 and 2.
    write_u32(ar, std::uint32_t(animations.size()));
    Binary_writer writer(ar, dependencies);
    for (auto const& [code, frames] : animations) {
        write_u8(ar, code);
        writer.write_frames(*frames);
    }
}

} // namespace Korvane
