/*
 * Finds the tile that names a placed object and fills an object's name and tile coordinates into
 * message texts.
 */
#include <editor/Src/View/Standard/Trigger_tile.h>

#include <engine/Model/Object_base.h>

QPoint trigger_tile(boost::shared_ptr<Korvane::Object_base> const& object, QPoint const& position)
{
    auto const cell =
        first_trigger_cell(object->size(), [&object](QPoint const& c) { return object->passability(c); });
    // With no trigger cell, the top-left tile stands; for example, a trigger at cell (1, 2) of an
    // object at (10, 5) gives (11, 7).
    return cell ? position + *cell : position;
}

QString object_tile_text(QString const& text, QString const& name, QPoint const& tile)
{
    return text.arg(name, QString::number(tile.x()), QString::number(tile.y()));
}

QString object_tile_text(QString const& text, QString const& name, QPoint const& from, QPoint const& to)
{
    return text.arg(name, QString::number(from.x()), QString::number(from.y()), QString::number(to.x()),
                    QString::number(to.y()));
}
