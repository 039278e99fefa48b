#pragma once

#include <QItemDelegate>

// The item delegate of the editor's icon lists and tables. With both options off
// it paints as QItemDelegate does, except that a selection keeps its active
// colours when the view loses the focus.
class ItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // focus_frame: the focused cell gets a frame in the inverse of the highlight
    // colour. decoration_only: only the item's picture is painted, centred.
    ItemDelegate(QObject* parent, bool focus_frame, bool decoration_only);

    void paint(QPainter* painter, QStyleOptionViewItem const& option,
               QModelIndex const& index) const override;

protected:
    void drawFocus(QPainter* painter, QStyleOptionViewItem const& option,
                   QRect const& rect) const override;

private:
    void paint_decoration(QPainter* painter, QStyleOptionViewItem const& option,
                          QModelIndex const& index) const;

    bool const focus_frame_;
    bool const decoration_only_;
};
