#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

// An item takes a click anywhere on its row, as the group's items do on
// Windows, not only on its circle and its text.
class GroupItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
    , m_columns(qMax(1, columns))
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new GroupItem(items[i], this);
        m_group->addButton(button, i);
        m_items << button;
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int) { emit clicked(); });
    layoutItems();
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= m_items.size()) {
        if (QAbstractButton *checked = m_group->checkedButton()) {
            m_group->setExclusive(false);
            checked->setChecked(false);
            m_group->setExclusive(true);
        }
        return;
    }
    m_items[index]->setChecked(true);
}

QRadioButton *RadioGroup::item(int index) const
{
    return m_items.value(index);
}

int RadioGroup::count() const
{
    return int(m_items.size());
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

// Items share the space below the caption evenly, column by column.
void RadioGroup::layoutItems()
{
    if (m_items.isEmpty())
        return;
    // From the font's pixel size rather than its metrics: measuring would load
    // the font files while the window is still being built.
    const int pixels = font().pixelSize() > 0 ? font().pixelSize() : qRound(font().pointSizeF() * 4 / 3);
    const int top = pixels + 7;
    const int rowsPerColumn = (int(m_items.size()) + m_columns - 1) / m_columns;
    const int columnWidth = (width() - 8) / m_columns;
    const int rowHeight = qMax(16, (height() - top - 4) / qMax(1, rowsPerColumn));
    for (int i = 0; i < m_items.size(); ++i) {
        const int col = i / rowsPerColumn;
        const int row = i % rowsPerColumn;
        m_items[i]->setGeometry(4 + col * columnWidth, top + row * rowHeight, columnWidth, qMin(rowHeight, 20));
    }
}
