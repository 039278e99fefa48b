/*
 * Lays out a single preview picture from the object views, the own terrain and streams, and the
 * classic ground and stream frames. contact_sheet first asks Flow for each block's position and
 * collects the blocks, and only then sizes the sheet by the flow's final bottom and paints them
 * all on a dark background. The order of the add calls is therefore the reading order on the
 * sheet, with new_section starting each group on a fresh row.
 */
#include "Contact_sheet.h"

#include "Classic_streams.h"
#include "Object_catalogue.h"
#include "Own_terrain.h"

#include <QPainter>

namespace Sample_data {

namespace {

int const sheet_width = 1536;
int const gap = 8;
QColor const background(40, 38, 36);

bool shows_owner(View_spec const& view)
{
    // Only the first frame of the first animation is looked at. A view shows its owner if any
    // piece there depends on Player.
    for (Cell_pieces const& cell : view.animations.front().frames.front().cells)
        for (Piece const& piece : cell.pieces)
            for (auto const& dependency : piece.dependencies)
                if (dependency.first == QLatin1String("Player"))
                    return true;
    return false;
}

// Places blocks left to right, in rows.
class Flow
{
public:
    explicit Flow(int top) : y_(top) {}

    QPoint place(QSize size)
    {
        // A block that would pass the right margin starts a new row below the tallest block of the
        // current one. A block wider than the sheet is still placed, alone, at the left margin.
        if (x_ + size.width() > sheet_width - gap) {
            x_ = gap;
            y_ += row_height_ + gap;
            row_height_ = 0;
        }
        QPoint const at(x_, y_);
        x_ += size.width() + gap;
        row_height_ = std::max(row_height_, size.height());
        return at;
    }

    int bottom() const { return y_ + row_height_ + gap; }
    // A full-width empty block always forces a wrap, which closes the current row; the extra 2 *
    // gap then separates the sections.
    void new_section() { place(QSize(sheet_width, 0)); x_ = gap; y_ += 2 * gap; }

private:
    int x_ = gap;
    int y_;
    int row_height_ = 0;
};

struct Block
{
    QPoint at;
    QImage image;
};

}

QImage contact_sheet(Own_terrain const& terrain, Object_catalogue const& objects, QImage const& own_streams,
                     std::vector<Ground_file> const& classic_ground)
{
    std::vector<Block> blocks;
    Flow flow(gap);
    auto add = [&](QImage const& image) { blocks.push_back({flow.place(image.size()), image}); };

    QStringList const players = {"None", "Red", "Blue", "Green", "Yellow", "Random", "Orange", "Purple"};
    for (View_spec const& view : objects.views()) {
        bool const water = view.place == QLatin1String("ocean");
        // Ocean views stand on own-terrain row 5, all others on row 0, the same rows the editor
        // uses for the ocean and grass icons.
        QImage const ground = terrain.cell(water ? 5 : 0, 0);
        QStringList const owners = shows_owner(view) ? players : QStringList{"None"};
        for (QString const& owner : owners) {
            QImage tile(32 * view.width, 32 * view.height, QImage::Format_ARGB32);
            QPainter p(&tile);
            for (int x = 0; x < view.width; ++x)
                for (int y = 0; y < view.height; ++y)
                    p.drawImage(32 * x, 32 * y, ground);
            // TownHasCastle is set to Yes so that towns show their castle.
            p.drawImage(0, 0, objects.static_frame(view, {{"Player", owner}, {"TownHasCastle", "Yes"}}));
            p.end();
            add(tile);
        }
    }
    flow.new_section();
    add(terrain.land().scaled(512, 512));
    add(terrain.outlines().scaled(1024, 64));
    flow.new_section();
    for (Ground_file const& file : classic_ground)
        add(file.picture);
    flow.new_section();
    // The own stream strip is cut at i = 0, 22 and 44 into three runs of 22 frames of 32 pixels,
    // each doubled in both directions.
    for (int i = 0; i < 66; i += 22)
        add(own_streams.copy(32 * i, 0, 32 * 22, 32).scaled(32 * 22 * 2, 64));
    flow.new_section();
    for (Classic_stream_set const& set : classic_stream_sets()) {
        int const frames = classic_stream_frames(set);
        QImage row(32 * frames, 32, QImage::Format_ARGB32);
        QPainter p(&row);
        for (int n = 0; n < frames; ++n) {
            // Each classic frame is drawn over a row-0 cell, so its transparent parts show ground.
            p.drawImage(32 * n, 0, terrain.cell(0, 0));
            p.drawImage(32 * n, 0, classic_stream_frame(set, n));
        }
        p.end();
        add(row.scaled(row.width() * 2, 64));
    }

    // Sized only now, once every block has been placed and the flow's bottom is known.
    QImage sheet(sheet_width, flow.bottom(), QImage::Format_ARGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    for (Block const& block : blocks)
        painter.drawImage(block.at, block.image);
    return sheet;
}

}
