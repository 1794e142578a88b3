/*
 * Moves controls in proportion to the panel without resizing them. Registering a control, changing
 * the design size and resizing the panel all end in layoutControls(), which starts from the design
 * rectangles each time, so rounding never adds up.
 */
#include "results/CentredPanel.h"

#include <QScrollArea>

CentredPanel::CentredPanel(const QSize &designSize, QWidget *parent)
    : QWidget(parent)
{
    setDesignSize(designSize);
}

void CentredPanel::setDesignSize(const QSize &size)
{
    m_design = size;
    setMinimumSize(size);
    layoutControls();
}

void CentredPanel::place(QWidget *w, const QRect &designRect)
{
    m_items.append({w, designRect});
    layoutControls();
}

QScrollArea *CentredPanel::wrapInScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(this);
    return area;
}

void CentredPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void CentredPanel::layoutControls()
{
    if (m_design.isEmpty())
        return;
    const QSize now = size().expandedTo(m_design);
    for (const Item &item : std::as_const(m_items)) {
        // Null once the control has been deleted; its entry stays in the list.
        if (!item.widget)
            continue;
        // Doubled coordinates keep the centres of odd sizes exact.
        const int cx2 = 2 * item.rect.x() + item.rect.width();
        const int cy2 = 2 * item.rect.y() + item.rect.height();
        // With a design width of 400, a control at x 100 and 50 wide has cx2 = 250. At a width of
        // 800 that gives (500 - 50) / 2 = 225.
        const int x = int((qint64(cx2) * now.width() / m_design.width() - item.rect.width()) / 2);
        const int y = int((qint64(cy2) * now.height() / m_design.height() - item.rect.height()) / 2);
        item.widget->setGeometry(x, y, item.rect.width(), item.rect.height());
    }
    if (afterLayout)
        afterLayout();
}
