#include "results/BestResultsWindow.h"

#include "platform/Messages.h"
#include "platform/WindowKeys.h"
#include "results/BestResults.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor NewEntry(255, 236, 140);

class BestResultsWindow : public QWidget {
public:
    BestResultsWindow()
        : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("BestResultsWindow"));
        setWindowTitle(QCoreApplication::translate("BestResultsWindow", "Best Results"));
        setAttribute(Qt::WA_QuitOnClose, false);
        m_caption = new QLabel(this);
        m_caption->setWordWrap(true);
        m_table = new QTableWidget(0, 6, this);
        m_table->setObjectName(QStringLiteral("BestResultsTable"));
        m_table->setAccessibleName(QCoreApplication::translate("BestResultsWindow", "Best results"));
        m_table->setHorizontalHeaderLabels({QCoreApplication::translate("BestResultsWindow", "Rank"), QCoreApplication::translate("BestResultsWindow", "Name"), QCoreApplication::translate("BestResultsWindow", "Total"),
                                            QCoreApplication::translate("BestResultsWindow", "Player"), QCoreApplication::translate("BestResultsWindow", "Seats"), QCoreApplication::translate("BestResultsWindow", "Date")});
        m_table->verticalHeader()->hide();
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        auto *close = new QPushButton(QCoreApplication::translate("BestResultsWindow", "Close"), this);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_caption);
        layout->addWidget(m_table);
        layout->addWidget(close, 0, Qt::AlignRight);
        resize(520, 360);
        CloseOnEscape(this);
    }

    void refresh()
    {
        QList<BestResult> all;
        QString notice;
        BestResultsStore().load(&all, &notice);
        if (!notice.isEmpty())
            ShowMessage(notice, this);
        const QList<BestResult> best = BestResultsStore::top(all);
        QList<BestResult> fresh = LastGameResults();
        int highlighted = 0;
        m_table->setRowCount(int(best.size()));
        for (int row = 0; row < best.size(); ++row) {
            const BestResult &r = best[row];
            // Each entry of the last game marks one row, even when two seats tie.
            const bool isNew = fresh.removeOne(r);
            highlighted += isNew ? 1 : 0;
            const QStringList cells = {QString::number(row + 1), r.name, QString::number(r.total),
                                       r.computer ? QCoreApplication::translate("BestResultsWindow", "computer") : QCoreApplication::translate("BestResultsWindow", "human"),
                                       QString::number(r.seats),
                                       QLocale().toString(r.when.toLocalTime(), QLocale::ShortFormat)};
            for (int col = 0; col < cells.size(); ++col) {
                auto *item = new QTableWidgetItem(cells[col]);
                if (col == 0 || col == 2 || col == 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (isNew) {
                    item->setBackground(NewEntry);
                    item->setForeground(Qt::black);
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                    item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("BestResultsWindow", "new, from the last game"));
                }
                m_table->setItem(row, col, item);
            }
        }
        m_table->resizeColumnToContents(0);
        m_table->resizeColumnToContents(2);
        m_table->resizeColumnToContents(5);
        if (best.isEmpty())
            m_caption->setText(QCoreApplication::translate("BestResultsWindow", "No finished games yet. Every finished game adds each player's result here."));
        else if (highlighted > 0)
            m_caption->setText(QCoreApplication::translate("BestResultsWindow", "The ten best totals. Highlighted: results of the game just played."));
        else
            m_caption->setText(QCoreApplication::translate("BestResultsWindow", "The ten best totals."));
    }

private:
    QLabel *m_caption;
    QTableWidget *m_table;
};

QPointer<BestResultsWindow> &window()
{
    static QPointer<BestResultsWindow> w;
    return w;
}

} // namespace

void ShowBestResults(QWidget *parent)
{
    QPointer<BestResultsWindow> &w = window();
    if (!w) {
        w = new BestResultsWindow;
        if (parent)
            QObject::connect(parent, &QObject::destroyed, w.data(), &QObject::deleteLater);
    }
    w->refresh();
    w->show();
    w->raise();
    w->activateWindow();
}
