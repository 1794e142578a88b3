/*
 * Lays out a note above a splitter that holds a chart view over a table of numbers. The panel
 * computes nothing: its caller hands a finished chart to setChart and a line to setNote, and fills
 * the model it gets from table(). The child widgets belong to the panel through Qt's parent links.
 */
#include "ChartPanel.h"

#include "NumberTable.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

ChartPanel::ChartPanel(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(name);
    m_view->setFocusPolicy(Qt::StrongFocus); // reachable with Tab, so its description can be read
    m_view->setMinimumHeight(180);
    m_model = new NumberTable(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(QCoreApplication::translate("StatisticsWindow", "%1 as a table").arg(name));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Sized from the first rows, not all of them: thousands of games would make it slow.
    m_table->horizontalHeader()->setResizeContentsPrecision(50);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_view);
    split->addWidget(m_table);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    // The starting heights, about three to one; the stretch factors above govern how later
    // resizing is shared out.
    split->setSizes({1000, 320});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_note);
    layout->addWidget(split, 1);
}

void ChartPanel::setChart(QChart *chart, const QString &description)
{
    QChart *old = m_view->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_view->setChart(chart);
    // The view takes ownership of the new chart but gives the old one back to the caller, so it is
    // deleted here, once the view has let go of it. A new QChartView starts with an empty chart,
    // which goes the same way.
    delete old;
    m_view->setAccessibleDescription(description);
    m_view->setToolTip(description);
}

void ChartPanel::setNote(const QString &text)
{
    m_note->setText(text);
    // An empty note is hidden so that it takes no room in the layout.
    m_note->setVisible(!text.isEmpty());
}
