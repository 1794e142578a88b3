/*
 * Shows the ten best totals in a single window that is reused for as long as it exists. Each call
 * of ShowBestResults() and each change of the player filter runs refresh(), which reads the file
 * again, filters, ranks and refills the table, so nothing is cached between two showings. Two
 * other sources add to a row: the game history gives a computer seat's strength, and
 * LastGameResults() tells which rows to highlight.
 */
#include "results/BestResultsWindow.h"

#include "platform/Messages.h"
#include "platform/WindowKeys.h"
#include "results/BestResults.h"
#include "stats/History.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor NewEntry(255, 236, 140);

class BestResultsWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(BestResultsWindow)
public:
    BestResultsWindow()
        : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("BestResultsWindow"));
        setWindowTitle(QCoreApplication::translate("BestResultsWindow", "Best Results"));
        // An open list does not keep the application running once the main window is closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        m_caption = new QLabel(this);
        m_caption->setWordWrap(true);
        // Computer seats play many games: people may want their own list.
        m_show = new QComboBox(this);
        m_show->setObjectName(QStringLiteral("BestResultsShow"));
        m_show->addItems({tr("Everyone"), tr("People"), tr("Computer seats")});
        m_show->setAccessibleName(tr("Show"));
        auto *showLabel = new QLabel(tr("&Show:"), this);
        showLabel->setBuddy(m_show);
        // Connected only after addItems(): adding the first item moves the index from -1 to 0, and
        // a refresh() at that point would use m_table before it is made.
        connect(m_show, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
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
        auto *top = new QHBoxLayout;
        top->addWidget(m_caption, 1);
        top->addWidget(showLabel);
        top->addWidget(m_show);
        layout->addLayout(top);
        layout->addWidget(m_table);
        layout->addWidget(close, 0, Qt::AlignRight);
        resize(520, 360);
        CloseOnEscape(this);
    }

    void refresh()
    {
        QList<BestResult> all;
        QString notice;
        // The returned bool needs no branch: when it is false the list is empty and notice holds
        // the reason.
        BestResultsStore().load(&all, &notice);
        if (!notice.isEmpty())
            ShowMessage(notice, this);
        const int shown = m_show->currentIndex();
        // Index 0 keeps everyone. For 1 (people) the test shown == 2 is false, so entries with
        // computer true go; for 2 it is true, so those with computer false go. This runs before
        // top(), which would otherwise pick ten of all players and leave fewer of the chosen kind.
        if (shown > 0)
            all.erase(std::remove_if(all.begin(), all.end(),
                                     [shown](const BestResult &r) { return r.computer != (shown == 2); }),
                      all.end());
        const QList<BestResult> best = BestResultsStore::top(all);
        // A computer seat's strength is known from the game history.
        history::Database games;
        QString unreadable;
        bool historyOpen = false;
        // The history is opened only when a computer seat is among the rows. After a success the
        // left side of || stops further attempts; after a failure the next computer row tries
        // again. If none succeeds, the rows simply show "computer".
        for (const BestResult &r : best)
            historyOpen = historyOpen || (r.computer && games.openForReading(&unreadable));
        // A copy, because the loop below takes out each entry it has matched.
        QList<BestResult> fresh = LastGameResults();
        int highlighted = 0;
        m_table->setRowCount(int(best.size()));
        for (int row = 0; row < best.size(); ++row) {
            const BestResult &r = best[row];
            // Each entry of the last game marks one row, even when two seats tie.
            const bool isNew = fresh.removeOne(r);
            highlighted += isNew ? 1 : 0;
            QString player = r.computer ? QCoreApplication::translate("BestResultsWindow", "computer")
                                        : QCoreApplication::translate("BestResultsWindow", "human");
            // Any answer other than the two strengths below, an empty one included, leaves the
            // plain "computer" text.
            const QString strength = r.computer && historyOpen ? games.strengthOf(r.name, r.when) : QString();
            if (strength == QLatin1String("optimal"))
                player = tr("computer, Optimal");
            else if (strength == QLatin1String("casual"))
                player = tr("computer, Casual");
            const QStringList cells = {QString::number(row + 1), r.name, QString::number(r.total), player,
                                       QString::number(r.seats),
                                       QLocale().toString(r.when.toLocalTime(), QLocale::ShortFormat)};
            for (int col = 0; col < cells.size(); ++col) {
                auto *item = new QTableWidgetItem(cells[col]);
                // Rank, total and seats are numbers and line up at the right.
                if (col == 0 || col == 2 || col == 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (isNew) {
                    item->setBackground(NewEntry);
                    // The fill is a fixed light colour, so the text colour is fixed too; a dark
                    // theme's light text would be hard to read on it.
                    item->setForeground(Qt::black);
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                    item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("BestResultsWindow", "new, from the last game"));
                }
                // The table owns the item from here and deletes the one it replaces, so refilling
                // the same rows leaks nothing.
                m_table->setItem(row, col, item);
            }
        }
        // Measured after filling, since the widths come from the new texts. Column 1 is left out
        // because it stretches over the remaining space.
        m_table->resizeColumnToContents(0);
        m_table->resizeColumnToContents(2);
        m_table->resizeColumnToContents(3);
        m_table->resizeColumnToContents(5);
        // The filtered case comes first: an empty list under a filter does not mean that no game
        // was ever finished.
        if (best.isEmpty() && m_show->currentIndex() > 0)
            m_caption->setText(tr("No results of these players yet."));
        else if (best.isEmpty())
            m_caption->setText(QCoreApplication::translate(
                "BestResultsWindow", "No finished games yet. Every finished game adds each player's result here."));
        else if (highlighted > 0)
            m_caption->setText(QCoreApplication::translate("BestResultsWindow", "The ten best totals. Highlighted: results of the game just played."));
        else
            m_caption->setText(QCoreApplication::translate("BestResultsWindow", "The ten best totals."));
    }

private:
    QLabel *m_caption;
    QComboBox *m_show;
    QTableWidget *m_table;
};

// The QPointer turns null when the window is deleted, so the next call builds a new one instead of
// using a dangling pointer.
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
        // The window has no Qt parent that would delete it, so its life is tied to the caller's by
        // this connection. It is made only when the window is built: a different parent passed
        // later has no effect on it.
        if (parent)
            QObject::connect(parent, &QObject::destroyed, w.data(), &QObject::deleteLater);
    }
    w->refresh();
    w->show();
    w->raise();
    w->activateWindow();
}
