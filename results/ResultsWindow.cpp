#include "results/ResultsWindow.h"

#include "platform/IcmpEcho.h"
#include "platform/Messages.h"
#include "platform/ScreenFit.h"
#include "platform/Settings.h"
#include "platform/WindowKeys.h"
#include "results/CentredPanel.h"
#include "results/StatisticsLauncher.h"
#include "results/UploadWindow.h"
#include "rules/Ranking.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int ClientWidth = 407;
const int ClientHeight = 286;
const int GridLeft = 68;
const int GridTop = 54;
const int RowHeight = 24;

// A disabled grid still shows its texts and its selected cell in the
// normal colours.
void keepEnabledColours(QWidget *w)
{
    QPalette pal = w->palette();
    const QPalette::ColorRole roles[] = {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                                         QPalette::Highlight, QPalette::HighlightedText};
    // Copies the active colours over the disabled ones, as the grid is disabled for good and would
    // otherwise be greyed out.
    for (QPalette::ColorRole role : roles)
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    // With the window colour as its base, the grid blends into the panel around it.
    pal.setColor(QPalette::All, QPalette::Base, pal.color(QPalette::Active, QPalette::Window));
    w->setPalette(pal);
}
} // namespace

ResultsWindow::ResultsWindow(const MainWindowLink &link, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
    , m_window(link.window)
{
    setWindowTitle(QStringLiteral(" DOBRAN"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the game
    // A connection check still running as the program quits is waited for
    // (at most the echo's timeout) before the program's statics go.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ResultsWindow::endAtQuit);

    m_panel = new CentredPanel(QSize(ClientWidth, ClientHeight));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel->wrapInScrollArea(this));

    resultsGrid = new QTableWidget(m_panel);
    resultsGrid->setColumnCount(3);
    resultsGrid->setFrameShape(QFrame::NoFrame);
    resultsGrid->setShowGrid(false);
    resultsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultsGrid->verticalHeader()->hide();
    resultsGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultsGrid->verticalHeader()->setMinimumSectionSize(RowHeight);
    resultsGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView *header = resultsGrid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(90);
    header->setFixedHeight(RowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: transparent; border: none; padding-left: 2px; color: palette(window-text); }"));
    resultsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsGrid->setFocusPolicy(Qt::NoFocus);
    keepEnabledColours(resultsGrid);
    resultsGrid->setEnabled(false);

    okButton = new QPushButton(tr("OK"), m_panel);
    uploadButton = new QPushButton(tr("Upload Results"), m_panel);
    connect(okButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { okClicked(); }); });
    connect(uploadButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { uploadClicked(); }); });
    statisticsButton = new QPushButton(tr("Statistics"), m_panel);
    statisticsButton->setObjectName(QStringLiteral("StatisticsButton"));
    connect(statisticsButton, &QPushButton::clicked, this, [this] { ShowStatistics(this); });

    resultsGrid->setAccessibleName(tr("Results"));
    CloseOnEscape(this);
    ShowResults();
}

void ResultsWindow::ShowResults()
{
    if (m_window)
        m_window->setEnabled(false);

    const int n = int(m_link.names.size());
    const QStringList lines = ResultLinesOf(RankSeats(m_link.totals, m_link.names));
    resultsGrid->setRowCount(n);
    resultsGrid->setHorizontalHeaderLabels(
        {tr("Place"), tr("Name"), tr("Result")});
    for (int i = 0; i < n; ++i) {
        QString rest = i < lines.size() ? lines[i] : QString();
        for (int c = 0; c < 3; ++c) {
            const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
            const QString field = semicolon < 0 ? rest : rest.left(semicolon);
            rest = semicolon < 0 ? QString() : rest.mid(semicolon + 1);
            resultsGrid->setItem(i, c, new QTableWidgetItem(field));
        }
    }
    if (n > 0)
        resultsGrid->setCurrentCell(0, 0); // the first place, shown highlighted

    const int gridHeight = (n + 1) * RowHeight;
    const int okTop = GridTop + gridHeight + 20;
    const int uploadTop = GridTop + gridHeight + 50;
    // Grow with the number of seats so that both buttons stay reachable.
    const int designHeight = qMax(ClientHeight, uploadTop + 25 + 20);
    m_panel->setDesignSize(QSize(ClientWidth, designHeight));
    m_panel->place(resultsGrid, QRect(GridLeft, GridTop, 270, gridHeight));
    m_panel->place(okButton, QRect(166, okTop, 75, 25));
    m_panel->place(uploadButton, QRect(161, uploadTop, 85, 25));
    m_panel->place(statisticsButton, QRect(252, uploadTop, 85, 25));

    int height = designHeight;
    if (const QScreen *s = screen())
        height = qMin(height, s->availableGeometry().height() - 40);
    resize(ClientWidth, qMax(height, 100));
    move(0, 0);
    KeepOnScreen(this); // the available area may not start at the screen's corner
}

void ResultsWindow::windowClosed()
{
    // The link's callback works on the main window: skip it once that is gone.
    if (m_link.disableThrowAndUndo && (m_window || !m_link.window))
        m_link.disableThrowAndUndo();
    if (m_window)
        m_window->setEnabled(true);
}

void ResultsWindow::okClicked()
{
    close(); // the close handler dismisses; closing only hides this window
}

void ResultsWindow::closeEvent(QCloseEvent *event)
{
    RunGuarded(this, [this] { windowClosed(); });
    event->accept();
    if (m_deleteWhenDone && !checking())
        deleteLater();
}

ResultsWindow::~ResultsWindow()
{
    // The thread works with this object, and destroying a std::thread that is still joinable would
    // terminate the program.
    if (m_check.joinable())
        m_check.join(); // at most the echo's timeout
}

void ResultsWindow::endAtQuit()
{
    if (m_check.joinable())
        m_check.join();
    if (m_deleteWhenDone)
        deleteLater(); // still delivered as the event loop's exec returns
}

int ResultsWindow::CheckInternetConnection()
{
    return CheckConnectionTo(Settings::PingHost());
}

// Runs on the worker thread when called from Btn_UplResClick(), so it must not touch widgets or
// settings; the host comes in as an argument for that reason. Returns 0 to go on and -1 when the
// echo throws.
int ResultsWindow::CheckConnectionTo(const QString &host)
{
    try {
        IcmpEcho(host, 5000);
        return 0; // a reply, a timeout or an unreachable report all pass
    } catch (const std::exception &) {
        return -1;
    }
}

void ResultsWindow::uploadClicked()
{
    if (checking())
        return; // the running check answers this click too
    // The echo may wait 5 s for its answer: the windows keep answering meanwhile.
    setCursor(Qt::BusyCursor);
    const QString host = Settings::PingHost(); // settings are read on this thread only
    m_check = std::thread([this, host] {
        const int result = CheckConnectionTo(host);
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                if (m_check.joinable()) // not when the program's end joined it already
                    m_check.join();
                unsetCursor();
                if (result == -1)
                    ShowMessage(tr("No Internet Connection Present!"), this);
                else if (UploadWindow *upload = ShowUploadWindow(m_link); m_deleteWhenDone)
                    upload->DeleteWhenDone();
                emit checkEnded();
                if (m_deleteWhenDone && isHidden())
                    deleteLater(); // closed while the check ran
            },
            Qt::QueuedConnection);
    });
}
