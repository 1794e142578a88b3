#pragma once

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QTableView;
class NumberTable;

// A chart above the table of its numbers, with a line that says what it shows.
// The chart view carries the same words as its accessible description.
class ChartPanel : public QWidget {
public:
    ChartPanel(const QString &name, QWidget *parent);

    // Takes the chart; the description is what a person who cannot see it reads.
    void setChart(QChart *chart, const QString &description);
    void setNote(const QString &text);
    NumberTable *table() const { return m_model; }
    QTableView *tableView() const { return m_table; }
    QChartView *chartView() const { return m_view; }

private:
    QLabel *m_note;
    QChartView *m_view;
    QTableView *m_table;
    NumberTable *m_model;
};
