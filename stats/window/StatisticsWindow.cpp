/*
 * Shows one player's finished games as a table of figures and four charts, and exports them as
 * CSV. Two worker jobs feed the window, one reading the history and one fetching the optimal
 * strategy's reference; they may finish in either order, and the window draws with what it has.
 * The rows of all seats give the player list, and the selected entry gives the rows that the tabs
 * draw from. A new player or reference marks the five tabs stale, and showTab rebuilds a stale tab
 * when it is in front.
 */
#include "StatisticsWindow.h"

#include "ChartPanel.h"
#include "NumberTable.h"
#include "Workers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

using namespace history;

namespace {

constexpr int BinWidth = 20;
// Ten games show a trend; over thousands, a twentieth of them does.
int movingWindow(int games)
{
    // 150 games give a window of 10, since 150 / 20 is 7; 1000 games give 50.
    return std::max(10, games / 20);
}
const QColor PlayerColour(38, 110, 190);
const QColor OptimalColour(150, 150, 150);
const QColor AverageColour(220, 120, 20);

QString kindText(const Player &p)
{
    // A human gets an empty text, which fillPlayerList takes as the sign to leave the kind out of
    // the entry.
    switch (p.kind) {
    case Kind::Computer:
        return QCoreApplication::translate("StatisticsWindow", "computer");
    case Kind::Remote:
        return QCoreApplication::translate("StatisticsWindow", "over the network");
    case Kind::Human:
        break;
    }
    return QString();
}

QFont smallFont(QFont f)
{
    f.setPixelSize(10);
    return f;
}

QString fixed(double v, int decimals = 1)
{
    return QLocale().toString(v, 'f', decimals);
}

// Takes a share from 0 to 1: 0.253 becomes 25.3%, with the locale's decimal sign.
QString percent(double share)
{
    return QLocale().toString(share * 100, 'f', 1) + QLatin1Char('%');
}

QString dateText(const QDateTime &when)
{
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

// Games are numbered on the x axis, ticks at round numbers of games.
void setGameAxis(QValueAxis *axis, int games)
{
    axis->setLabelFormat(QStringLiteral("%d"));
    // A single game gets the range 0 to 2, so its point sits in the middle instead of on an axis
    // without width.
    axis->setRange(games > 1 ? 1 : 0, std::max(games, 2));
    int step = 1;
    // Tries steps of 1, 2, 5, 10, 20, 50 and so on until eight of them cover the games. For 100
    // games 10 is too small (80) and 20 is enough (160), so the ticks stand 20 apart. The inner
    // break leaves step as it is, which then ends the outer loop too.
    for (int factor = 1; step * 8 < games; factor *= 10) {
        for (int m : {1, 2, 5}) {
            step = m * factor;
            if (step * 8 >= games)
                break;
        }
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, the ticks fall on multiples of the step although the axis starts at 1.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
}

} // namespace

StatisticsWindow::StatisticsWindow(const StatisticsHooks &hooks, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_hooks(hooks)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    // Qt leaves this window out when it decides whether the last window has closed, so an open
    // statistics window does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *listLabel = new QLabel(tr("&Players"), this);
    m_playerList = new QListWidget(this);
    m_playerList->setObjectName(QStringLiteral("PlayerList"));
    m_playerList->setAccessibleName(tr("Players"));
    listLabel->setBuddy(m_playerList);
    m_showComputers = new QCheckBox(tr("Show &computer seats"), this);
    m_showComputers->setObjectName(QStringLiteral("ShowComputers"));
    auto *left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(m_playerList, 1);
    left->addWidget(m_showComputers);

    // The order of the addTab calls gives the tab numbers that showTab's switch and m_stale go by;
    // a tab added or moved here needs the same change there.
    m_tabs = new QTabWidget(this);
    m_figures = new NumberTable(this);
    m_figuresView = new QTableView(this);
    m_figuresView->setObjectName(QStringLiteral("FiguresTable"));
    m_figuresView->setModel(m_figures);
    m_figuresView->setAccessibleName(tr("Figures"));
    m_figuresView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_figuresView->verticalHeader()->hide();
    m_figuresView->horizontalHeader()->setStretchLastSection(true);
    m_tabs->addTab(m_figuresView, tr("&Figures"));
    m_histogram = new ChartPanel(tr("Totals"), this);
    m_tabs->addTab(m_histogram, tr("&Totals"));
    m_overTime = new ChartPanel(tr("Totals over time"), this);
    m_tabs->addTab(m_overTime, tr("&Over time"));
    m_categories = new ChartPanel(tr("Categories"), this);
    m_tabs->addTab(m_categories, tr("C&ategories"));
    m_skill = new ChartPanel(tr("Skill and luck"), this);
    m_tabs->addTab(m_skill, tr("&Skill and luck"));

    m_status = new QLabel(tr("Reading the game history..."), this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_status->setWordWrap(true);
    m_export = new QPushButton(tr("&Export CSV..."), this);
    m_export->setObjectName(QStringLiteral("ExportButton"));
    // Stays off until showPlayer finds a selected player.
    m_export->setEnabled(false);
    auto *close = new QPushButton(tr("Close"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_export);
    bottom->addWidget(close);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 0);
    top->addWidget(m_tabs, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    m_playerList->setMinimumWidth(180);
    m_playerList->setMaximumWidth(220);
    resize(960, 640);

    // Connected after the tabs and the list are built, so that filling the tab widget does not
    // call showTab halfway through the constructor.
    connect(m_playerList, &QListWidget::currentRowChanged, this, &StatisticsWindow::showPlayer);
    connect(m_tabs, &QTabWidget::currentChanged, this, &StatisticsWindow::showTab);
    // Showing or hiding computer seats refilters the players already known; the history is not
    // read again.
    connect(m_showComputers, &QCheckBox::toggled, this, &StatisticsWindow::fillPlayerList);
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    // The window may be deleted while the job runs. The job itself leaves the window alone and
    // passes its result to post; the posted function looks at the guarded pointer before it calls
    // in.
    QPointer<StatisticsWindow> self(this);
    Workers::instance().run([self](Workers::Post post) {
        const Reference r = LoadOrBuildReference();
        post([self, r] {
            if (self)
                self->referenceReady(r);
        });
    });
    reload();
}

// Reads the whole history afresh on a worker. The window keeps showing its old rows until
// historyRead swaps them.
void StatisticsWindow::reload()
{
    QPointer<StatisticsWindow> self(this);
    // A copy of the path, so that the job does not reach into the window's members.
    const QString path = m_hooks.historyPath;
    Workers::instance().run([self, path](Workers::Post post) {
        QVector<SeatRow> rows;
        QString error;
        {
            // The inner block closes the database before the result is posted. Opening and reading
            // share one error string, and historyRead takes an empty one to mean success.
            Database db(path);
            if (db.openForReading(&error))
                db.seats(&rows, &error);
        }
        post([self, rows = std::move(rows), error] {
            if (self)
                self->historyRead(rows, error);
        });
    });
}

void StatisticsWindow::historyRead(const QVector<SeatRow> &rows, const QString &error)
{
    m_rows = rows;
    // The list items hold indexes into m_players, so the list must be filled again whenever this
    // vector is replaced.
    m_players = PlayersOf(m_rows);
    // The error comes first: a history that cannot be read may also have no rows, and must not
    // pass for one without games.
    if (!error.isEmpty())
        m_status->setText(tr("The game history cannot be read: %1").arg(error));
    else if (m_rows.isEmpty())
        m_status->setText(tr("No finished games yet. Every finished game is kept here."));
    else
        m_status->clear();
    fillPlayerList();
    // Sent last, when the list is filled and the tab in front is drawn.
    emit loaded();
}

void StatisticsWindow::referenceReady(const Reference &reference)
{
    m_reference = reference;
    // Figures, totals and categories use the reference; the other two tabs do not, and being
    // marked as well costs them one more build when next looked at.
    m_stale = {true, true, true, true, true};
    showTab();
    // A dynamic property, set after the redraw, which can be read by name without knowing this
    // class.
    setProperty("referenceShown", true);
}

void StatisticsWindow::fillPlayerList()
{
    // The selection is remembered by key and not by row, because rows shift when computer seats
    // come or go.
    const QString current = m_playerList->currentItem() ? m_playerList->currentItem()->data(Qt::UserRole).toString()
                                                         : QString();
    // clear() and setCurrentRow() would each set off showPlayer, at first with a half-built list.
    // The one call at the end replaces them, and it also redraws when the row number stays the
    // same but the games behind it are new.
    const QSignalBlocker quiet(m_playerList);
    m_playerList->clear();
    int select = -1;
    for (int i = 0; i < m_players.size(); ++i) {
        const Player &p = m_players[i];
        if (p.kind == Kind::Computer && !m_showComputers->isChecked())
            continue;
        const QString kind = kindText(p);
        const QString games = p.games == 1 ? tr("1 game") : tr("%1 games").arg(p.games);
        auto *item = new QListWidgetItem(kind.isEmpty() ? tr("%1 (%2)").arg(p.name, games)
                                                        : tr("%1 (%2, %3)").arg(p.name, kind, games));
        // Kind and name together, so that a computer seat and a person of the same name stay two
        // entries.
        const QString key = QString::number(int(p.kind)) + QLatin1Char(':') + p.name;
        item->setData(Qt::UserRole, key);
        // The index into m_players, which differs from the list row as soon as a computer seat is
        // skipped.
        item->setData(Qt::UserRole + 1, i);
        m_playerList->addItem(item);
        // With an earlier selection its own entry is looked for; without one the first entry is
        // taken, and select < 0 keeps later entries from replacing it.
        if (key == current || (select < 0 && current.isEmpty()))
            select = m_playerList->count() - 1;
    }
    // The player chosen before may now be hidden or gone, and then the first entry steps in. In an
    // empty list select stays -1, which means no current row.
    if (select < 0 && m_playerList->count() > 0)
        select = 0;
    m_playerList->setCurrentRow(select);
    showPlayer();
}

void StatisticsWindow::showPlayer()
{
    QListWidgetItem *item = m_playerList->currentItem();
    m_export->setEnabled(item != nullptr);
    // Without a selection the player is blank and has no rows, and the tabs draw their empty state
    // from that.
    m_player = item ? m_players[item->data(Qt::UserRole + 1).toInt()] : Player();
    m_playerRows = item ? RowsOf(m_rows, m_player.name, m_player.kind) : QVector<SeatRow>();
    m_stale = {true, true, true, true, true};
    showTab();
}

void StatisticsWindow::showTab()
{
    // Only the tab in front is built: a chart of thousands of games costs its time and memory when it is looked at.
    const int tab = m_tabs->currentIndex();
    // A tab that is already built for the present player and reference is left alone, so going
    // back and forth between tabs costs nothing.
    if (tab < 0 || tab >= int(m_stale.size()) || !m_stale[tab])
        return;
    m_stale[tab] = false;
    switch (tab) {
    case 0:
        showFigures(m_player, m_playerRows);
        break;
    case 1:
        showHistogram(m_player, m_playerRows);
        break;
    case 2:
        showOverTime(m_player, m_playerRows);
        break;
    case 3:
        showCategories(m_player, m_playerRows);
        break;
    case 4:
        showSkillAndLuck(m_player, m_playerRows);
        break;
    }
}

// Fills the first tab with name and value pairs. Without games the table keeps its headers but
// gets no lines, as a mean or a worst game of 0 would look like a result.
void StatisticsWindow::showFigures(const Player &p, const QVector<SeatRow> &rows)
{
    const Figures f = FiguresOf(rows);
    QVector<QVector<QVariant>> lines;
    // The value's type decides its look in NumberTable: a double gets two decimals and an int
    // none, both on the right, while percent() gives text on the left.
    const auto add = [&lines](const QString &name, const QVariant &value) { lines.append({name, value}); };
    if (f.games > 0) {
        add(tr("Games played"), f.games);
        add(tr("Mean"), f.mean);
        add(tr("Median"), f.median);
        add(tr("Best"), f.best);
        add(tr("Worst"), f.worst);
        add(tr("Bonus rate"), percent(f.bonusRate));
        for (int c = 0; c < Categories; ++c)
            add(tr("Zero in \"%1\"").arg(CategoryLabel(c)), percent(f.zeroRate[c]));
        // Skill and luck need recorded choices, so both lines are left out when no game has them.
        if (f.gamesWithSkill > 0) {
            add(tr("Points lost to own choices, per game"), f.meanPointsLost);
            add(tr("Luck, per game"), f.meanLuck);
        }
        if (m_reference)
            add(tr("Optimal strategy's mean"), m_reference->mean);
        // Goes by the last row, the latest game, as rows run from the oldest on. Any strength but
        // "casual" reads as Optimal, and an empty one gets no line.
        if (p.kind == Kind::Computer && !rows.isEmpty() && !rows.last().strength.isEmpty())
            add(tr("Strength"), rows.last().strength == QLatin1String("casual") ? tr("Casual") : tr("Optimal"));
    }
    m_figures->setContents({tr("Figure"), tr("Value")}, lines);
    m_figuresView->resizeColumnToContents(0);
}

// Sorts the totals into bars of 20 points and sets them beside the optimal strategy's shares. It
// also works before the reference is there: the optimal bars are then left out, and referenceReady
// has the tab drawn again.
void StatisticsWindow::showHistogram(const Player &p, const QVector<SeatRow> &rows)
{
    // 375 / 20 + 1 makes 19 bars, the last one starting at 360.
    const int bins = Reference::MaxTotal / BinWidth + 1;
    QVector<int> counts(bins, 0);
    // A total of 187 goes to bar 187 / 20 = 9, which covers 180 to 199. The clamp keeps an odd
    // total from the history inside the vector.
    for (const SeatRow &r : rows)
        ++counts[std::clamp(r.total, 0, Reference::MaxTotal) / BinWidth];
    QVector<double> optimal(bins, 0);
    if (m_reference && m_reference->games > 0)
        for (int t = 0; t <= Reference::MaxTotal; ++t)
            optimal[t / BinWidth] += double(m_reference->totals.value(t)) / m_reference->games;
    // Only the stretch where either has games worth a bar.
    int first = bins;
    int last = -1;
    for (int b = 0; b < bins; ++b) {
        // 0.002 is 0.2% of the optimal strategy's games, or 40 in 20000; rarer totals do not
        // stretch the chart unless the player has a game there. Bars between first and last are
        // kept even when empty. If nothing qualifies, last stays below first and no bars are
        // drawn.
        if (counts[b] > 0 || optimal[b] >= 0.002) {
            first = std::min(first, b);
            last = std::max(last, b);
        }
    }
    auto *chart = new QChart;
    chart->setTitle(rows.isEmpty() ? tr("Totals") : tr("Totals of %1").arg(p.name));
    QVector<QVector<QVariant>> table;
    QString description = tr("No games to show.");
    if (last >= first) {
        auto *mine = new QBarSet(tr("%1, share of games (%)").arg(p.name.isEmpty() ? tr("Player") : p.name));
        mine->setColor(PlayerColour);
        auto *best = new QBarSet(tr("Optimal strategy (%)"));
        best->setColor(OptimalColour);
        QStringList labels;
        int peak = first;
        for (int b = first; b <= last; ++b) {
            // The reference alone can open the stretch, so there may be bars but no rows to divide
            // by.
            const double share = rows.isEmpty() ? 0 : double(counts[b]) / rows.size();
            *mine << share * 100;
            *best << optimal[b] * 100;
            const QString label = QStringLiteral("%1-%2").arg(b * BinWidth).arg(b * BinWidth + BinWidth - 1);
            // The axis has room for the first number of the range; the table shows the whole
            // range, such as 180-199.
            labels << QString::number(b * BinWidth);
            table.append({label, counts[b], share * 100, optimal[b] * 100});
            // Of equally frequent bars the lowest is named in the description.
            if (counts[b] > counts[peak])
                peak = b;
        }
        auto *series = new QBarSeries;
        series->append(mine);
        // The series owns the sets it is given, so the set that is not appended has to be deleted
        // here.
        if (m_reference)
            series->append(best);
        else
            delete best;
        // Series and axes must be in the chart before attachAxis can join them. The y axis gets
        // its range from the series at that point, which is why applyNiceNumbers comes after it.
        chart->addSeries(series);
        auto *x = new QBarCategoryAxis;
        x->append(labels);
        x->setTitleText(tr("Total (each bar: %1 points from its number)").arg(BinWidth));
        x->setLabelsFont(smallFont(x->labelsFont()));
        auto *y = new QValueAxis;
        y->setTitleText(tr("Share of games (%)"));
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        y->applyNiceNumbers();
        description = tr("Bar chart of %1's %2 totals in steps of %3 points; most often %4 to %5.")
                          .arg(p.name)
                          .arg(rows.size())
                          .arg(BinWidth)
                          .arg(peak * BinWidth)
                          .arg(peak * BinWidth + BinWidth - 1);
        if (m_reference)
            description += QLatin1Char(' ') + tr("Beside each bar, the share of the optimal strategy's games (mean %1).")
                                                  .arg(fixed(m_reference->mean));
    }
    m_histogram->setNote(m_reference ? tr("How often each total came, beside how often the optimal strategy scores it.")
                                     : tr("How often each total came. Working out the optimal strategy's totals..."));
    m_histogram->setChart(chart, description);
    m_histogram->table()->setContents({tr("Totals"), tr("Games"), tr("Share (%)"), tr("Optimal strategy (%)")}, table);
}

void StatisticsWindow::showOverTime(const Player &p, const QVector<SeatRow> &rows)
{
    auto *chart = new QChart;
    chart->setTitle(rows.isEmpty() ? tr("Totals over time") : tr("Totals of %1 over time").arg(p.name));
    const int span = movingWindow(int(rows.size()));
    // Read in step with the rows: average[i] belongs to game i, so there must be one value per
    // row.
    const QVector<double> average = MovingAverage(rows, span);
    QVector<QVector<QVariant>> table;
    table.reserve(rows.size());
    QString description = tr("No games to show.");
    if (!rows.isEmpty()) {
        auto *totals = new QLineSeries;
        totals->setName(tr("Total"));
        // Many games: each total faint behind the trend, which is what is read there.
        totals->setColor(rows.size() > 200 ? QColor(150, 185, 225) : PlayerColour);
        // Dots help while games can be told apart; beyond 60 they would run into each other.
        totals->setPointsVisible(rows.size() <= 60);
        totals->setMarkerSize(7);
        auto *moving = new QLineSeries;
        moving->setName(tr("Average of the last %1 games").arg(span));
        QPen pen(AverageColour);
        pen.setWidth(3);
        moving->setPen(pen);
        // The points are collected first and handed over with replace(), which tells the chart
        // once instead of once per point.
        QList<QPointF> points;
        QList<QPointF> averagePoints;
        points.reserve(rows.size());
        averagePoints.reserve(rows.size());
        int low = rows.front().total;
        int high = low;
        for (int i = 0; i < rows.size(); ++i) {
            points << QPointF(i + 1, rows[i].total);
            averagePoints << QPointF(i + 1, average[i]);
            low = std::min(low, rows[i].total);
            high = std::max(high, rows[i].total);
            table.append({i + 1, dateText(rows[i].finished), rows[i].total, average[i]});
        }
        totals->replace(points);
        moving->replace(averagePoints);
        chart->addSeries(totals);
        chart->addSeries(moving);
        auto *x = new QValueAxis;
        x->setTitleText(tr("Game"));
        setGameAxis(x, int(rows.size()));
        auto *y = new QValueAxis;
        y->setTitleText(tr("Total"));
        // Ten points of air on both sides, but not below zero: totals from 180 to 260 ask for 170
        // to 270, which applyNiceNumbers then widens to round ticks.
        y->setRange(std::max(0, low - 10), high + 10);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QLineSeries *s : {totals, moving}) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        description = tr("Line chart of %1's totals game by game, oldest first, from %2 to %3, with the average of "
                         "the last %4 games; the latest average is %5.")
                          .arg(p.name, dateText(rows.front().finished), dateText(rows.back().finished))
                          .arg(span)
                          .arg(fixed(average.back()));
    }
    m_overTime->setNote(tr("Each game's total, and the average of the last %1 games, which shows the trend.")
                            .arg(movingWindow(int(rows.size()))));
    m_overTime->setChart(chart, description);
    m_overTime->table()->setContents(
        {tr("Game"), tr("Date"), tr("Total"), tr("Average of the last %1").arg(movingWindow(int(rows.size())))}, table);
}

// Compares the player's average per category with the optimal strategy's. The chart's sets are
// filled from the bottom up and the table from the top down, so both read in the order of the
// sheet.
void StatisticsWindow::showCategories(const Player &p, const QVector<SeatRow> &rows)
{
    const Figures f = FiguresOf(rows);
    auto *chart = new QChart;
    chart->setTitle(rows.isEmpty() ? tr("Categories") : tr("Average per category of %1").arg(p.name));
    QVector<QVector<QVariant>> table;
    QString description = tr("No games to show.");
    if (!rows.isEmpty()) {
        auto *mine = new QBarSet(p.name);
        mine->setColor(PlayerColour);
        auto *best = new QBarSet(tr("Optimal strategy"));
        best->setColor(OptimalColour);
        QStringList labels;
        // The sheet's order from the top: a horizontal chart draws its first category at the bottom.
        for (int c = Categories - 1; c >= 0; --c) {
            labels << CategoryLabel(c);
            *mine << f.categoryMean[c];
            *best << (m_reference ? m_reference->categoryMean[c] : 0.0);
        }
        int weakest = 0;
        for (int c = 0; c < Categories; ++c) {
            const double expected = m_reference ? m_reference->categoryMean[c] : 0.0;
            // Without a reference the cell is an empty text, since a 0 would read as an average of
            // zero.
            table.append({CategoryLabel(c), f.categoryMean[c], m_reference ? QVariant(expected) : QVariant(QString()),
                          f.zeroRate[c] * 100});
            // Finds the category with the lowest difference from the reference: 18 against 22 is
            // -4 and comes before 2 against 3, which is -1. If the player is ahead everywhere, it
            // is the one with the smallest lead. Ties keep the earlier category.
            if (m_reference
                && f.categoryMean[c] - expected < f.categoryMean[weakest] - m_reference->categoryMean[weakest])
                weakest = c;
        }
        auto *series = new QHorizontalBarSeries;
        series->append(mine);
        if (m_reference)
            series->append(best);
        else
            delete best;
        chart->addSeries(series);
        auto *y = new QBarCategoryAxis;
        y->append(labels);
        y->setLabelsFont(smallFont(y->labelsFont()));
        auto *x = new QValueAxis;
        x->setTitleText(tr("Average points"));
        x->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(y, Qt::AlignLeft);
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        series->attachAxis(y);
        // Set before the rounding, so that the bars' lengths are measured from zero.
        x->setMin(0);
        x->applyNiceNumbers();
        description = tr("Bar chart of %1's average score in each of the 13 categories").arg(p.name);
        if (m_reference)
            description += tr(", beside the optimal strategy's; furthest below it: \"%1\" (%2 against %3).")
                               .arg(CategoryLabel(weakest), fixed(f.categoryMean[weakest]),
                                    fixed(m_reference->categoryMean[weakest]));
        else
            description += QLatin1Char('.');
    }
    m_categories->setNote(tr("The average score in each category, beside what the optimal strategy averages there."));
    m_categories->setChart(chart, description);
    m_categories->table()->setContents({tr("Category"), tr("Average"), tr("Optimal strategy"), tr("Zero (%)")}, table);
}

void StatisticsWindow::showSkillAndLuck(const Player &p, const QVector<SeatRow> &rows)
{
    auto *chart = new QChart;
    chart->setTitle(tr("Skill and luck"));
    QVector<QVector<QVariant>> table;
    QString description = tr("No games with recorded choices to show.");
    // Games without recorded choices have no skill figures and are left out. The x axis therefore
    // numbers the known games, and game 3 here may be a later one on the tab of totals over time.
    QVector<SeatRow> known;
    for (const SeatRow &r : rows)
        if (r.hasSkill)
            known.append(r);
    const Figures f = FiguresOf(known);
    if (!known.isEmpty()) {
        auto *lost = new QLineSeries;
        lost->setName(tr("Points lost"));
        lost->setColor(QColor(200, 60, 60));
        auto *luck = new QLineSeries;
        luck->setName(tr("Luck"));
        luck->setColor(QColor(40, 150, 70));
        for (QLineSeries *s : {lost, luck}) {
            s->setPointsVisible(known.size() <= 60);
            s->setMarkerSize(7);
        }
        QList<QPointF> lostPoints;
        QList<QPointF> luckPoints;
        // Both start at 0 and not at the first value, which keeps the zero line in view, where
        // luck turns from bad to good.
        double low = 0;
        double high = 0;
        // Over many games each game's figures are noise: the chart shows their
        // running averages then (the table keeps every game).
        const int span = known.size() > 200 ? movingWindow(int(known.size())) : 1;
        if (span > 1) {
            lost->setName(tr("Points lost, average of the last %1 games").arg(span));
            luck->setName(tr("Luck, average of the last %1 games").arg(span));
        }
        double lostSum = 0;
        double luckSum = 0;
        for (int i = 0; i < known.size(); ++i) {
            const SeatRow &r = known[i];
            lostSum += r.pointsLost;
            luckSum += r.luck();
            // The sums slide along: with a span of 10, game 0 drops out when i reaches 10. Before
            // that there are fewer games than the span, and n divides by those there are.
            if (i >= span) {
                lostSum -= known[i - span].pointsLost;
                luckSum -= known[i - span].luck();
            }
            const double n = std::min(i + 1, span);
            lostPoints << QPointF(i + 1, lostSum / n);
            luckPoints << QPointF(i + 1, luckSum / n);
            low = std::min({low, luckSum / n, lostSum / n});
            high = std::max({high, luckSum / n, lostSum / n});
            // The row holds the game's own figures and not the averages drawn in the chart.
            table.append({i + 1, dateText(r.finished), r.total, r.pointsLost, r.luck()});
        }
        lost->replace(lostPoints);
        luck->replace(luckPoints);
        chart->addSeries(lost);
        chart->addSeries(luck);
        auto *x = new QValueAxis;
        x->setTitleText(tr("Game"));
        setGameAxis(x, int(known.size()));
        auto *y = new QValueAxis;
        y->setTitleText(tr("Points"));
        y->setRange(low - 5, high + 5);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QLineSeries *s : {lost, luck}) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        description = tr("Line chart of %1's points lost to own choices and luck, game by game; on average %2 points "
                         "lost and luck %3.")
                          .arg(p.name, fixed(f.meanPointsLost), fixed(f.meanLuck));
    }
    // By the formula in the text, with a mean of 245, say, a total of 240 and 15 points lost give
    // a luck of 240 - (245 - 15) = 10. One arg() fills both places marked %1. The closing sentence
    // is left out when no game has recorded choices.
    m_skill->setNote(
        tr("Skill: the points your own choices gave away against the best play, added up over a game; lower is better.")
        + QLatin1Char('\n')
        + tr("Luck: what the dice gave beyond the best play's average of %1, once the points you gave away are counted "
             "(total - (%1 - points lost)); above zero, the dice were kind.")
              .arg(QLocale().toString(OptimalMean, 'f', 2))
        + (known.isEmpty() ? QString()
                           : QLatin1Char('\n')
                                 + tr("On average %1 lost %2 points a game to their choices, and the dice gave %3.")
                                       .arg(p.name, fixed(f.meanPointsLost), fixed(f.meanLuck))));
    m_skill->setChart(chart, description);
    m_skill->table()->setContents({tr("Game"), tr("Date"), tr("Total"), tr("Points lost"), tr("Luck")}, table);
}

// Writes the selected player's games as last read from the history, whichever tab is in front.
// Without a selection or a save dialog from the hooks it does nothing.
void StatisticsWindow::exportCsv()
{
    QListWidgetItem *item = m_playerList->currentItem();
    if (!item || !m_hooks.chooseSaveFile)
        return;
    const Player &p = m_players[item->data(Qt::UserRole + 1).toInt()];
    QString suggested = p.name;
    // Makes a file name of the player's name: each run of other characters becomes one hyphen, so
    // "Ann & Bo" gives Ann-Bo. Here \w covers plain ASCII letters, digits and the underscore, so
    // accented letters are replaced too.
    suggested.replace(QRegularExpression(QStringLiteral("[^\\w-]+")), QStringLiteral("-"));
    const QString path = m_hooks.chooseSaveFile(this, tr("CSV files (*.csv)"),
                                                QStringLiteral("dobrant-%1.csv").arg(suggested.isEmpty() ? QStringLiteral("player") : suggested));
    // An empty path means that no file was chosen, and nothing is written or reported.
    if (path.isEmpty())
        return;
    QString error;
    // Success goes to the status line; a failure is worth a message of its own, if the program has
    // supplied a way to show one.
    if (WriteCsv(path, RowsOf(m_rows, p.name, p.kind), &error))
        m_status->setText(tr("The games of %1 were written to %2.").arg(p.name, path));
    else if (m_hooks.showMessage)
        m_hooks.showMessage(tr("The statistics could not be written to %1: %2").arg(path, error), this);
}
