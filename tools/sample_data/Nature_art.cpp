/*
 * Draws decoration and obstacle pictures by id, one animation frame per call, on a canvas of 32
 * pixels per footprint cell. draw_nature compares the id against each known name in turn,
 * case-sensitively, and paints shapes with the Drawing helpers; frame changes only the animated
 * ids, and random supplies the jitter of rocks, flowers, grass and groves. Keyed pictures get
 * key-ring shadows instead of soft ones. An unknown id draws nothing and returns false, which the
 * object catalogue turns into an error.
 */
#include "Nature_art.h"

#include "Drawing.h"
#include "Palette.h"
#include "Picture_random.h"

#include <QPainter>
#include <QtMath>

namespace Sample_data {

namespace {

using Drawing::ellipse_path;
using Drawing::line_path;
using Drawing::polygon_path;
using Drawing::rect_path;
using Drawing::solid;

QColor const rock(138, 130, 118);
QColor const leaf(62, 128, 52);
QColor const pine(40, 96, 60);
QColor const bark(110, 76, 46);
QColor const water(56, 110, 170);


void shadow(QPainter& p, QRectF const& r, bool keyed)
{
    // The caller's keyed flag picks the style; the catalogue sets it for its BMP pictures.
    if (keyed)
        Drawing::keyed_shadow(p, r);
    else
        Drawing::soft_shadow(p, r);
}

// A boulder with a lit top face.
void boulder(QPainter& p, QRectF const& r, Picture_random& random)
{
    // j lowers two corners by the same amount, so boulders drawn in the same rectangle still
    // differ.
    qreal const j = random.between(0, 3);
    // Six corners: bottom left, a shoulder at 40% height, a peak 35% across, a second peak a
    // quarter short of the right edge, the right side at half height, and bottom right.
    solid(p, polygon_path({{r.left(), r.bottom()}, {r.left() + 2, r.top() + r.height() * 0.4 + j},
                           {r.left() + r.width() * 0.35, r.top()}, {r.right() - r.width() * 0.25, r.top() + j},
                           {r.right(), r.top() + r.height() * 0.5}, {r.right() - 1, r.bottom()}}),
          rock);
}

void tree_crown(QPainter& p, QPointF trunk_foot, qreal size, bool conifer)
{
    // The trunk rises half a size from the foot. For size 28 at (16, 58) it spans y 44 to 58, and
    // a round crown spans y 23 to 48.2, covering the trunk top.
    solid(p, rect_path(trunk_foot.x() - 2, trunk_foot.y() - size * 0.5, 4, size * 0.5), bark);
    if (conifer)
        solid(p, polygon_path({{trunk_foot.x() - size * 0.45, trunk_foot.y() - size * 0.35},
                               {trunk_foot.x(), trunk_foot.y() - size * 1.3},
                               {trunk_foot.x() + size * 0.45, trunk_foot.y() - size * 0.35}}),
              pine);
    else
        solid(p, ellipse_path(trunk_foot.x() - size * 0.5, trunk_foot.y() - size * 1.25, size, size * 0.9), leaf);
}

void mountain(QPainter& p, QPolygonF const& outline)
{
    QPainterPath shape;
    shape.addPolygon(outline);
    shape.closeSubpath();
    solid(p, shape, QColor(120, 108, 96));
    QRectF const b = outline.boundingRect();
    // The snow cap is the shape cut to the top 30% of its bounding box: for the volcano's outline,
    // y 16 to 94, the cap reaches down to y 39.4.
    QPainterPath cap = shape.intersected(rect_path(b.left(), b.top(), b.width(), b.height() * 0.3));
    solid(p, cap, QColor(236, 236, 240), false);
}

}

bool draw_nature(QPainter& p, QString const& id, int frame, bool keyed, Picture_random& random)
{
    if (id == "flowers_01") {
        QColor const colours[3] = {QColor(230, 90, 120), QColor(240, 210, 70), QColor(160, 110, 220)};
        for (int i = 0; i < 7; ++i) {
            // Seven flowers at random spots, coloured in turn from the three colours.
            qreal const x = 5 + random.below(20);
            qreal const y = 8 + random.below(18);
            // The stem starts inside the bloom and runs 4 pixels down.
            solid(p, line_path({x + 2, y + 3}, {x + 2, y + 7}, 1), leaf, false);
            solid(p, ellipse_path(x, y, 5, 5), colours[i % 3]);
        }
    } else if (id == "mushrooms_01") {
        shadow(p, QRectF(8, 22, 20, 6), keyed);
        for (QPointF const c : {QPointF(10, 16), QPointF(19, 12), QPointF(22, 20)}) {
            solid(p, rect_path(c.x() - 1.5, c.y(), 3, 6), QColor(230, 220, 200));
            solid(p, ellipse_path(c.x() - 5, c.y() - 4, 10, 6), QColor(190, 50, 40));
        }
    } else if (id == "bones_01") {
        solid(p, line_path({6, 22}, {24, 14}, 3), QColor(226, 218, 196));
        solid(p, line_path({9, 12}, {22, 24}, 3), QColor(226, 218, 196));
        solid(p, ellipse_path(12, 4, 9, 8), QColor(226, 218, 196));
    } else if (id == "stump_01") {
        shadow(p, QRectF(9, 22, 20, 7), keyed);
        solid(p, rect_path(9, 14, 14, 12), bark);
        solid(p, ellipse_path(9, 10, 14, 8), QColor(200, 160, 110));
    } else if (id == "campfire_01") {
        for (int i = 0; i < 5; ++i)
            solid(p, ellipse_path(6 + 4 * i, 22, 6, 5), rock);
        // Over the three frames the flame tip drops from y 4 to 6 to 8, and the inner flame moves
        // half as much.
        qreal const f = 2.0 * frame;
        solid(p, polygon_path({{16, 4 + f}, {22, 16}, {20, 24}, {12, 24}, {10, 16}}), QColor(236, 110, 30));
        solid(p, polygon_path({{16, 12 + f / 2}, {19, 19}, {18, 24}, {14, 24}, {13, 19}}), QColor(250, 214, 100), false);
    } else if (id == "ruined_wall_01") {
        // The picture is three cells wide, 96 by 32, so the shadow and the wall span nearly all of
        // it.
        shadow(p, QRectF(4, 22, 88, 9), keyed);
        solid(p, polygon_path({{4, 28}, {4, 12}, {20, 8}, {30, 14}, {44, 6}, {56, 16}, {70, 10}, {80, 18}, {92, 14}, {92, 28}}),
              QColor(160, 150, 136));
        for (int i = 0; i < 6; ++i)
            solid(p, rect_path(8 + 14 * i, 18 + (i % 2) * 4, 8, 1), QColor(110, 102, 92), false);
    } else if (id == "pond_01") {
        // Two cells square, 64 by 64: a muddy rim ellipse with the water 3 pixels inside it.
        solid(p, ellipse_path(4, 12, 56, 44), QColor(92, 84, 60));
        solid(p, ellipse_path(7, 15, 50, 38), water);
        solid(p, ellipse_path(18, 24, 8, 5), QColor(90, 160, 70), false);
    } else if (id == "volcano_01") {
        // The cone fills the 3-by-3 footprint of 96 pixels, with the crater on its flat top
        // between y 12 and 22.
        mountain(p, QPolygonF({{2, 94}, {30, 20}, {40, 16}, {56, 16}, {66, 20}, {94, 94}}));
        solid(p, ellipse_path(36, 12, 24, 10), QColor(230, 90, 20));
        for (int i = 0; i < 3; ++i) {
            // Each of the three puffs grows through 0, 4, 8 and 12 pixels over the four frames,
            // one frame out of step with the next, so no two puffs are the same size in any frame.
            qreal const rise = 4.0 * ((frame + i) % 4);
            solid(p, ellipse_path(40 + 6 * i - rise / 2, 2 - rise / 2 + 8, 8 + rise / 2, 6 + rise / 3), QColor(110, 104, 100, 200), false);
        }
    } else if (id == "shipwreck_01") {
        solid(p, polygon_path({{4, 18}, {56, 12}, {60, 22}, {10, 28}}), bark);
        solid(p, line_path({30, 16}, {24, 2}, 2.5), bark);
        solid(p, polygon_path({{25, 5}, {36, 8}, {27, 12}}), QColor(220, 210, 180));
    } else if (id == "jetty_01") {
        solid(p, rect_path(2, 12, 60, 10), QColor(168, 124, 76));
        for (int i = 0; i < 7; ++i)
            solid(p, rect_path(4 + 8.5 * i, 12, 1, 10), QColor(120, 84, 50), false);
        for (qreal x : {10.0, 30.0, 50.0})
            solid(p, rect_path(x, 22, 3, 6), QColor(96, 66, 40));
    } else if (id == "sea_rocks_01") {
        for (QRectF const r : {QRectF(4, 10, 22, 16), QRectF(24, 6, 18, 20), QRectF(42, 14, 18, 12)}) {
            // The surf ring goes first, so the boulder covers its upper part.
            solid(p, ellipse_path(r.x() - 2, r.bottom() - 4, r.width() + 4, 6), QColor(210, 230, 240), false);
            boulder(p, r, random);
        }
    } else if (id == "whirlpool_01") {
        solid(p, ellipse_path(2, 4, 28, 24), QColor(40, 80, 140));
        p.save();
        p.setPen(QPen(QColor(200, 226, 240), 1.5));
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRectF(5 + 4 * i, 7 + 3.5 * i, 22 - 8 * i, 18 - 7 * i), 90 * 16 * frame + 120 * 16 * i, 200 * 16);
        p.restore();
    } else if (id == "obstacle_rock_01") {
        shadow(p, QRectF(6, 22, 24, 8), keyed);
        boulder(p, QRectF(4, 8, 24, 20), random);
    } else if (id == "obstacle_rocks_03") {
        shadow(p, QRectF(6, 22, 56, 8), keyed);
        boulder(p, QRectF(4, 10, 24, 18), random);
        boulder(p, QRectF(26, 6, 32, 22), random);
    } else if (id == "obstacle_boulders_04") {
        shadow(p, QRectF(6, 50, 56, 12), keyed);
        boulder(p, QRectF(6, 10, 28, 26), random);
        boulder(p, QRectF(30, 20, 30, 30), random);
        boulder(p, QRectF(4, 34, 24, 22), random);
    } else if (id == "obstacle_tree_01") {
        shadow(p, QRectF(8, 52, 22, 8), keyed);
        tree_crown(p, {16, 58}, 28, false);
    } else if (id == "obstacle_trees_03") {
        shadow(p, QRectF(34, 52, 58, 9), keyed);
        for (QPointF const c : {QPointF(44, 58), QPointF(64, 54), QPointF(82, 58)})
            tree_crown(p, c, 24, true);
    } else if (id == "obstacle_grove_04") {
        shadow(p, QRectF(6, 82, 86, 10), keyed);
        for (int i = 0; i < 7; ++i) {
            // Seven trees stepping 12 pixels to the right across three rows 14 pixels apart, each
            // nudged at random.
            QPointF const c(12 + 12 * i + random.below(5), 52 + 14 * (i % 3) + random.below(6));
            // i % 2 alternates round and conifer crowns, and the size varies upward from 22.
            tree_crown(p, c, 22 + random.below(6), i % 2);
        }
    } else if (id == "obstacle_grass_05") {
        for (int i = 0; i < 9; ++i) {
            qreal const x = 5 + 2.5 * i;
            // Nine blades rise from the ground at y 28, each with a random lean and height.
            solid(p, line_path({x, 28}, {x + random.between(-3, 3), 10.0 + random.below(8)}, 1.5), QColor(96, 150, 60), false);
        }
    } else if (id == "obstacle_mountain_01") {
        shadow(p, QRectF(6, 52, 86, 10), keyed);
        mountain(p, QPolygonF({{2, 62}, {24, 30}, {40, 4}, {56, 4}, {72, 30}, {94, 62}}));
    } else if (id == "obstacle_ridge_02") {
        shadow(p, QRectF(4, 52, 30, 9), keyed);
        mountain(p, QPolygonF({{2, 62}, {20, 40}, {36, 8}, {52, 2}, {62, 20}, {50, 34}, {30, 62}}));
    } else if (id == "obstacle_cliff_03") {
        shadow(p, QRectF(6, 52, 86, 10), keyed);
        mountain(p, QPolygonF({{2, 62}, {2, 10}, {14, 2}, {30, 8}, {34, 34}, {60, 36}, {80, 40}, {94, 62}}));
    } else if (id == "Obstacle_Crater_01") {
        solid(p, ellipse_path(4, 8, 56, 50), QColor(70, 60, 56));
        solid(p, ellipse_path(14, 18, 36, 30), QColor(150, 50, 20));
        solid(p, ellipse_path(22, 26, 20, 14), QColor(240, 140, 40), false);
    } else if (id == "obstacle_vent_02") {
        solid(p, ellipse_path(6, 18, 20, 10), QColor(80, 72, 68));
        // Frame f draws f + 1 puffs, each higher and narrower than the last: frame 2 shows three.
        for (int i = 0; i <= frame; ++i)
            solid(p, ellipse_path(10 + 2 * i, 12 - 5 * i, 10 - 2 * i, 7), QColor(214, 214, 220), false);
    } else if (id == "obstacle_reeds_01") {
        shadow(p, QRectF(8, 24, 18, 6), keyed);
        for (int i = 0; i < 6; ++i) {
            qreal const x = 8 + 3 * i;
            // Stalks lean left and right in turn, and their tops step through three heights; every
            // other stalk carries a brown head.
            solid(p, line_path({x, 28}, {x + (i % 2 ? 2 : -2), 6.0 + 2 * (i % 3)}, 1.5), QColor(120, 140, 60), false);
            if (i % 2 == 0)
                solid(p, rect_path(x - 2, 6 + 2 * (i % 3), 3, 5), QColor(110, 70, 40), false);
        }
    } else if (id == "obstacle_deadtree_02") {
        shadow(p, QRectF(8, 52, 22, 8), keyed);
        solid(p, line_path({16, 58}, {16, 20}, 4), QColor(96, 82, 70));
        solid(p, line_path({16, 34}, {6, 22}, 2.5), QColor(96, 82, 70));
        solid(p, line_path({16, 28}, {26, 14}, 2.5), QColor(96, 82, 70));
    } else if (id == "obstacle_reef_01") {
        solid(p, ellipse_path(3, 8, 26, 20), QColor(200, 220, 230));
        for (QPointF const c : {QPointF(10, 16), QPointF(18, 12), QPointF(20, 20)})
            solid(p, ellipse_path(c.x() - 4, c.y() - 3, 8, 6), QColor(200, 110, 100));
    } else {
        // Unknown ids paint nothing and leave the decision to the caller.
        return false;
    }
    return true;
}

}
