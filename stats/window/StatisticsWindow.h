#pragma once

#include "stats/Figures.h"
#include "stats/Reference.h"
#include "stats/StatisticsApi.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class NumberTable;
class ChartPanel;

// The statistics of the game history: a list of players (people first,
// computer seats behind a switch), and for the chosen one the figures, the
// totals against the optimal strategy's, the totals over time, the
// categories, and skill and luck. Every chart has a table of its numbers.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(const StatisticsHooks &hooks, QWidget *parent);

public slots:
    // Reads the history again (off the GUI thread).
    void reload();

signals:
    // The history has been read and the list filled.
    void loaded();

private:
    void historyRead(const QVector<history::SeatRow> &rows, const QString &error);
    void referenceReady(const history::Reference &reference);
    void fillPlayerList();
    void showPlayer();
    void showTab();
    void exportCsv();

    void showFigures(const history::Player &p, const QVector<history::SeatRow> &rows);
    void showHistogram(const history::Player &p, const QVector<history::SeatRow> &rows);
    void showOverTime(const history::Player &p, const QVector<history::SeatRow> &rows);
    void showCategories(const history::Player &p, const QVector<history::SeatRow> &rows);
    void showSkillAndLuck(const history::Player &p, const QVector<history::SeatRow> &rows);

    StatisticsHooks m_hooks;
    QVector<history::SeatRow> m_rows;
    QVector<history::Player> m_players;
    std::optional<history::Reference> m_reference;
    history::Player m_player;
    QVector<history::SeatRow> m_playerRows;
    std::array<bool, 5> m_stale{};

    QListWidget *m_playerList;
    QCheckBox *m_showComputers;
    QLabel *m_status;
    QTabWidget *m_tabs;
    QTableView *m_figuresView;
    NumberTable *m_figures;
    ChartPanel *m_histogram;
    ChartPanel *m_overTime;
    ChartPanel *m_categories;
    ChartPanel *m_skill;
    QLabel *m_skillWords;
    QPushButton *m_export;
};
