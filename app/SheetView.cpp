// The score sheet's look and its tooltips.
#include "app/SheetView.h"

#include "app/MainWindow.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"
#include "rules/Scoring.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

namespace {

const QColor LightYellow(249, 255, 225);
const QColor LightBlue(223, 235, 255);
const QColor SelectedBlue(0, 0, 255);

// Paints one sheet cell: labels and names as fixed cells, category rows in
// alternating colours, sum rows white, a selected cell blue while the sheet
// does not have the focus.
class SheetDelegate : public QStyledItemDelegate {
public:
    // The view is also the parent, so the delegate is deleted with it and m_view stays valid while
    // cells are painted.
    explicit SheetDelegate(QTableView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int col = index.column();
        const int row = index.row();
        const QString text = index.data().toString();
        const QRect r = option.rect;
        const QPalette &pal = m_view->palette();
        painter->save();
        painter->setFont(m_view->font());
        if (col <= 1 || row == 0) {
            // Colours come from the Active group by name, so the cells look the same when the
            // window loses activation. Light lines above and left with dark ones below and right
            // make the cell look raised.
            painter->fillRect(r, pal.color(QPalette::Active, QPalette::Button));
            painter->setPen(pal.color(QPalette::Active, QPalette::Light));
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(pal.color(QPalette::Active, QPalette::Dark));
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->setPen(pal.color(QPalette::Active, QPalette::ButtonText));
        } else {
            const bool selected = option.state & QStyle::State_Selected;
            const bool focused = m_view->hasFocus() && m_view->currentIndex() == index;
            QColor fill = Qt::white;
            QColor ink = pal.color(QPalette::Active, QPalette::WindowText);
            if (IsCategoryRow(row))
                fill = row % 2 == 0 ? LightYellow : LightBlue;
            // The current cell of a focused sheet keeps its row colour and gets the dotted frame
            // instead, so the blue shows only on a selection without focus.
            if (selected && !focused) {
                fill = SelectedBlue;
                ink = pal.color(QPalette::Active, QPalette::HighlightedText);
            }
            painter->fillRect(r, fill);
            painter->setPen(QColor(192, 192, 192));
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->setPen(ink);
            if (focused) {
                QPen dotted(Qt::black, 1, Qt::DotLine);
                painter->save();
                painter->setPen(dotted);
                // drawRect covers one pixel more than the width and height given. In a 76 by 25
                // cell the frame runs from 1 to 74 across and 1 to 23 down, just inside the grid
                // line at 75 and 24.
                painter->drawRect(r.adjusted(1, 1, -2, -2));
                painter->restore();
            }
        }
        // Text is drawn from a point, not into a rectangle, so without the clip a long name would
        // run into the next cell.
        painter->setClipRect(r);
        const QFontMetrics fm(m_view->font());
        // Two pixels below the top in the usual row; in a taller row the
        // room it adds beyond a larger font's is shared above and below.
        const int usualText = QFontMetrics(QApplication::font()).height();
        // A row of 35 with a font 4 pixels taller than the application's leaves 10 - 4 = 6, which
        // moves the text down 3. A negative result, as with a larger font in a row of 25, counts
        // as 0 and the text stays 2 below the top.
        const int spare = (r.height() - SheetRowPitch) - (fm.height() - usualText);
        painter->drawText(QPoint(r.left() + 2, r.top() + 2 + qMax(0, spare / 2) + fm.ascent()), text);
        painter->restore();
    }

private:
    QTableView *m_view;
};

} // namespace

// Repeats the tests paint makes for an unselected cell, so a change of row colours there has to be
// made here too. Callers can tell a fixed cell by isValid() being false.
QColor SheetCellColour(int col, int row)
{
    if (col <= 1 || row == 0)
        return QColor();
    if (IsCategoryRow(row))
        return row % 2 == 0 ? LightYellow : LightBlue;
    return QColor(Qt::white);
}

void ConfigureSheetView(QTableView *view)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // A header's own minimum depends on the style and would override smaller sizes; with 1,
    // SizeSheetCells can narrow the last column as far as it needs.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    // Each cell carries the 1-pixel line after it, as the grid's widths and
    // its height of 504 assume: 24 + 1 per row, 75 + 1 per column.
    view->horizontalHeader()->setDefaultSectionSize(SheetColumnPitch);
    view->verticalHeader()->setDefaultSectionSize(SheetRowPitch);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setShowGrid(false);
    view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame takes 2 pixels on each side: 504 less 4 leaves 500, which is 20 rows of 25.
    view->setLineWidth(2);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Without tracking, move events arrive only while a mouse button is held.
    view->setMouseTracking(true);
    view->setWordWrap(false);
    // setItemDelegate does not take ownership; the parent passed to the constructor does.
    view->setItemDelegate(new SheetDelegate(view));
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192)); // silver
    view->setPalette(pal);
}

void SizeSheetCells(QTableView *view, int columnPitch, int rowPitch, int columnsRoom)
{
    // The width allowance leaves the last column's line 1 pixel short for
    // some seat counts: that column gives up its line rather than scroll.
    QHeaderView *header = view->horizontalHeader();
    header->setDefaultSectionSize(columnPitch);
    const int count = header->count();
    // Sections sized one by one need not follow a new default, so each is set here. This also
    // gives a last column narrowed by an earlier call its full pitch back.
    for (int i = 0; i < count; ++i)
        header->resizeSection(i, columnPitch);
    if (columnsRoom > 0 && count > 0) {
        // With 8 columns of 76 and a room of 607, the other seven take 532 and the last gets 75. A
        // larger room is capped at the pitch, and one already used up still leaves 1 pixel. A
        // columnsRoom of 0 skips this.
        const int room = columnsRoom - columnPitch * (count - 1);
        header->resizeSection(count - 1, qBound(1, room, columnPitch));
    }
    QHeaderView *rows = view->verticalHeader();
    rows->setDefaultSectionSize(rowPitch);
    for (int i = 0; i < rows->count(); ++i)
        rows->resizeSection(i, rowPitch);
}

void MainWindow::ShowCellHint(int x, int y)
{
    if (!sheetView)
        return;
    if (!m_hintsOn)
        m_hintsOn = true;
    // indexAt expects viewport coordinates, so x and y must be relative to the viewport. A point
    // outside the cells gives -1 for both column and row.
    const QModelIndex cell = sheetView->indexAt(QPoint(x, y));
    const int col = cell.isValid() ? cell.column() : -1;
    const int row = cell.isValid() ? cell.row() : -1;
    const Game &game = theGame();
    if (col >= 0 && row >= 0) {
        // Seats start at column 2 after the two label columns: with 3 seats, columns 2 to 4
        // qualify.
        if (col > 1 && col < game.seatCount() + 2) {
            if (IsCategoryRow(row))
                m_hintText = tr("Sum: %1").arg(game.scoreFor(row));
        } else {
            // Lasts for this call only, since the next one switches hints on again; the empty text
            // set below means no tooltip appears here.
            m_hintsOn = false;
        }
    }
    sheetView->viewport()->setToolTip(m_hintsOn ? m_hintText : QString());
    if (col != m_lastHintCol || row != m_lastHintRow) {
        // A tooltip already on screen belongs to the cell just left, and setting new text does not
        // replace it. Remembering the last cell keeps small moves within one cell from hiding its
        // tooltip.
        QToolTip::hideText();
        m_lastHintCol = col;
        m_lastHintRow = row;
    }
}
