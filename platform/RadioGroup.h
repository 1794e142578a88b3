#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons with one selected index (-1 for none).
// clicked() follows a click on an item, as a user's choice; setItemIndex()
// selects quietly.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, int columns = 1, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const;
    int count() const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();
    QButtonGroup *m_group;
    QList<QRadioButton *> m_items;
    int m_columns;
};
