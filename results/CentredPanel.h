#pragma once

#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>
#include <functional>

class QScrollArea;

// The body of the results and upload windows. Controls get their place for
// the panel's design size; when the panel grows, each keeps its size and its
// centre keeps the same fraction of the panel's width and height. The panel
// never shrinks below its design size: the scroll area around it scrolls.
class CentredPanel : public QWidget {
    Q_OBJECT
public:
    explicit CentredPanel(const QSize &designSize, QWidget *parent = nullptr);

    void setDesignSize(const QSize &size);
    QSize designSize() const { return m_design; }

    // Registers w with its place at the design size and places it now.
    void place(QWidget *w, const QRect &designRect);

    // Runs after every placement, for controls that follow another one.
    std::function<void()> afterLayout;

    // A frameless scroll area around the panel, which fills it when larger.
    QScrollArea *wrapInScrollArea(QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutControls();

    QSize m_design;
    struct Item {
        QPointer<QWidget> widget;
        QRect rect;
    };
    QVector<Item> m_items;
};
