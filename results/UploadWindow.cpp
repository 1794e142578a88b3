/*
 * Shows a finished game's seats in a grid, lets the user pick rows, comments and pictures, and
 * sends them to the score board by FTP. A click on the button goes through startUpload, which
 * checks settings and pictures and copies the grid into a plan, then through the password read to
 * launchUpload, which starts a worker thread. The worker touches no widget: its progress and its
 * end come back as queued calls, which run on the window's thread in the order they were posted.
 * uploadFinished joins the worker and reports the outcome. m_cancel and the deadline are how a
 * running upload is stopped, and whatever destroys the window must join the worker first.
 */
#include "results/UploadWindow.h"

#include "net/Ansi.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/ScreenFit.h"
#include "platform/Keyring.h"
#include "platform/Settings.h"
#include "results/CentredPanel.h"
#include "results/ScoreBoardUpload.h"
#include "rules/CellText.h"

#include <QCloseEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {
const int ClientWidth = 549;
const int BodyHeight = 263; // the client area above the progress and status bars
// 17 for the bar, 3 + 3 for its margins and 19 for the status bar make 42. Change it together with
// the fixed heights set in the constructor.
const int BarsHeight = 42;  // progress bar with its margins, and the status bar
const int GridLeft = 46;
const int GridTop = 87;
const int RowHeight = 24;

const QString PagePath = QStringLiteral("/dobran/dobran_data.php");

// Stops the upload's preparation by throwing. The text travels as UTF-8 in what(), so whoever
// shows it must decode it as UTF-8.
[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// Expects a number formatted with '.', which QString::asprintf writes in every locale. Where the
// locale uses a comma, "2.50" becomes "2,50".
QString withLocaleDecimalPoint(QString number)
{
    return number.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
} // namespace

// Label and pattern list alternate, with '|' between them and ';' between patterns. pictureClicked
// passes it through QtFileFilter before the dialog sees it. A file picked here still has to pass
// checkPicture when the upload starts.
const QString UploadWindow::PictureFilter = QStringLiteral(
    "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;*.JPG;*.JPEG|GIF(*.gif)|*.gif;*.GIF|"
    "Alle (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");

// An empty path and a missing file both count as 0 bytes, so the size test in pictureClicked lets
// them through; checkPicture is what refuses them later.
qint64 PictureFileSize(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// Cuts after the last separator of any kind, whatever the platform. In "C:\pics\me.jpg" the last
// '\' is at 7 and the ':' at 1, so the name starts at 8: "me.jpg". Without a separator cut stays
// -1 and the whole text is returned; a path ending in a separator gives an empty name, which
// checkPicture refuses.
QString PictureFileName(const QString &path)
{
    qsizetype cut = -1;
    for (QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = qMax(cut, path.lastIndexOf(separator));
    return path.mid(cut + 1);
}

QString FormatSpeed(double kilobytesPerSecond)
{
    return withLocaleDecimalPoint(QString::asprintf("%.2f", kilobytesPerSecond)) + QCoreApplication::translate("UploadWindow", " KB/s");
}

// The width of 7 counts the point and the three decimals, and zeros fill the front: 3.5 becomes
// "003.500". From 1000 seconds on the text simply grows longer.
QString FormatCompletedIn(double seconds)
{
    return QCoreApplication::translate("UploadWindow", "Completed in: ") + withLocaleDecimalPoint(QString::asprintf("%07.3f", seconds))
        + QCoreApplication::translate("UploadWindow", " s");
}

// The window has no parent, so nothing deletes it on its own. A caller that wants it gone after
// use calls DeleteWhenDone on the returned pointer, as ResultsWindow does; otherwise closing only
// hides it.
UploadWindow *ShowUploadWindow(const MainWindowLink &link)
{
    auto *w = new UploadWindow(link);
    w->show();
    return w;
}

UploadWindow::UploadWindow(const MainWindowLink &link, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
{
    setWindowTitle(tr("Upload Results"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The program may quit while an upload runs: it does not run on into the
    // program's end (its statics, the application object) but is cancelled
    // and its worker joined as the event loop ends.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &UploadWindow::endAtQuit);
    // The smallest outer size, 557 x 241, less the usual window frame.
    setMinimumSize(549, 207);

    m_panel = new CentredPanel(QSize(ClientWidth, BodyHeight));
    uploadButton = new QPushButton(tr("Upload"), m_panel);
    uploadGrid = new QTableWidget(m_panel);
    uploadGrid->setAccessibleName(tr("Results to upload"));
    // Escape cancels a running upload, and otherwise closes the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (sending())
            cancelUpload();
        else
            close();
    });

    progressBar = new QProgressBar;
    progressBar->setFixedHeight(17);
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    auto *progressRow = new QWidget;
    auto *progressLayout = new QHBoxLayout(progressRow);
    progressLayout->setContentsMargins(3, 3, 3, 3);
    progressLayout->addWidget(progressBar);

    statusBar = new QStatusBar;
    statusBar->setFixedHeight(19);
    // Panel 0 shows the state of the upload, panel 1 the speed and panel 2 the time taken. The
    // other methods address them by these indexes.
    for (QLabel *&panel : statusPanels) {
        panel = new QLabel;
        panel->setFixedWidth(150);
        statusBar->addWidget(panel);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel->wrapInScrollArea(this), 1);
    layout->addWidget(progressRow);
    layout->addWidget(statusBar);

    // The client raises its work events on the worker thread; the window
    // handles them on its own, in order. Progress goes a few dozen times a
    // second at most, so a fast transfer cannot flood the event queue.
    ftpClient.onWorkBegin = [this](FtpClient::WorkMode mode, qint64 total) {
        // These two fields are used only inside the client's callbacks. Resetting the time lets
        // the first progress report of a new transfer through instead of measuring it against the
        // previous transfer.
        m_lastWorkPost = {};
        m_workTotal = total;
        QMetaObject::invokeMethod(this, [this, mode, total] { ftpWorkBegan(mode, total); }, Qt::QueuedConnection);
    };
    ftpClient.onWork = [this](FtpClient::WorkMode mode, qint64 count) {
        const auto now = std::chrono::steady_clock::now();
        // Reports less than 30 ms after the last one posted are dropped, except one that reaches
        // the total. Without that exception a quick transfer could leave the bar short of its end.
        if (count < m_workTotal && now - m_lastWorkPost < std::chrono::milliseconds(30))
            return;
        m_lastWorkPost = now;
        QMetaObject::invokeMethod(this, [this, mode, count] { ftpWorkProgressed(mode, count); }, Qt::QueuedConnection);
    };
    ftpClient.onWorkEnd = [this](FtpClient::WorkMode mode) {
        QMetaObject::invokeMethod(this, [this, mode] { ftpWorkEnded(mode); }, Qt::QueuedConnection);
    };
    connect(uploadButton, &QPushButton::clicked, this, [this] { uploadClicked(); });

    // Has to come last: it fills the grid and places the button, so both and the panel must exist
    // by now.
    onCreate();
}

// Fills the grid from the link's names and totals, builds the controls beside it and sizes the
// window. Grid row i, includeBoxes[i], pictureBoxes[i] and pictureEdits[i] all belong to seat i.
// startUpload relies on that match, so the rows must not be sorted or moved.
void UploadWindow::onCreate()
{
    const int n = int(m_link.names.size());

    uploadGrid->setColumnCount(3);
    uploadGrid->setRowCount(n);
    uploadGrid->setHorizontalHeaderLabels({tr("Name"), tr("Score"), tr("Comment")});
    uploadGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    uploadGrid->setLineWidth(1);
    uploadGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uploadGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uploadGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    uploadGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                 | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    uploadGrid->verticalHeader()->hide();
    uploadGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    uploadGrid->verticalHeader()->setMinimumSectionSize(RowHeight);
    uploadGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView *header = uploadGrid->horizontalHeader();
    header->setFixedHeight(RowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive); // the user may widen a column
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: lime; color: black; padding-left: 2px;"
        " border: none; border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid); }"));
    QPalette pal = uploadGrid->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    uploadGrid->setPalette(pal);

    for (int i = 0; i < n; ++i) {
        // Shown as it will be sent: a ';' in a name becomes ','.
        const QString name = FieldText(RemoveBlanks(m_link.names.value(i)));
        // A seat without a total gets an empty cell, so a totals list shorter than the names does
        // no harm here.
        const QString total = i < m_link.totals.size() ? QString::number(m_link.totals[i]) : QString();
        // Only the comment can be typed into; names and totals are read-only.
        auto *nameItem = new QTableWidgetItem(name);
        auto *totalItem = new QTableWidgetItem(total);
        nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
        totalItem->setFlags(totalItem->flags() & ~Qt::ItemIsEditable);
        uploadGrid->setItem(i, 0, nameItem);
        uploadGrid->setItem(i, 1, totalItem);
        uploadGrid->setItem(i, 2, new QTableWidgetItem(QString()));
    }
    uploadGrid->setColumnWidth(0, 150);
    uploadGrid->setColumnWidth(1, 50);
    uploadGrid->setColumnWidth(2, 150);

    // The header takes 24, each row 24, and the frame 1 above and 1 below, hence 26 plus the rows.
    // The button starts 26 below the grid's bottom edge: with 4 seats the grid ends at 87 + 122 =
    // 209 and the button is at 235.
    const int gridHeight = 26 + RowHeight * n;
    const int buttonTop = 139 + RowHeight * n;
    // The grid's items must be filled in before this call, because the accessible names of the row
    // controls are read from column 0.
    CreateRowControls(n, GridLeft, GridTop);

    // Grow with the number of seats, so that no row and not the button hide
    // under the progress bar; a screen too small for it gets scroll bars.
    const int bodyHeight = qMax(BodyHeight, buttonTop + 25 + 12);
    m_panel->setDesignSize(QSize(ClientWidth, bodyHeight));
    m_panel->place(uploadGrid, QRect(GridLeft, GridTop, 356, gridHeight));
    m_panel->place(uploadButton, QRect(236, buttonTop, 75, 25));
    // Set only after both place calls, so their placements did not run it. The direct call that
    // follows gives the row controls their first position beside the placed grid.
    m_panel->afterLayout = [this] { placeRowControls(uploadGrid->x(), uploadGrid->y()); };
    placeRowControls(uploadGrid->x(), uploadGrid->y());

    int height = bodyHeight + BarsHeight;
    if (const QScreen *s = screen())
        height = qMin(height, s->availableGeometry().height() - 40);
    // The height was cut to the screen less 40 for the window's frame; on a very low screen the
    // window's minimum height wins.
    resize(ClientWidth, qMax(height, minimumHeight()));
    move(0, 0);
    KeepOnScreen(this); // the available area may not start at the screen's corner
}

// Makes one set of controls per seat, with every seat included and no picture chosen. The panel is
// their parent and deletes them. They are not registered with the panel's place, since their
// position depends on the grid's and not on the design size.
void UploadWindow::CreateRowControls(int count, int gridLeft, int gridTop)
{
    includeBoxes.resize(count);
    pictureBoxes.resize(count);
    pictureEdits.resize(count);
    for (int i = 0; i < count; ++i) {
        const QString name = uploadGrid->item(i, 0) ? uploadGrid->item(i, 0)->text() : QString();
        pictureBoxes[i] = new QCheckBox(m_panel);
        pictureBoxes[i]->setAccessibleName(tr("Picture for %1").arg(name));
        // clicked is emitted for the user's clicks and not for setChecked, so pictureClicked can
        // untick the box itself without being called again.
        connect(pictureBoxes[i], &QCheckBox::clicked, this,
                [this, i] { RunGuarded(this, [this, i] { pictureClicked(i); }); });
        includeBoxes[i] = new QCheckBox(m_panel);
        includeBoxes[i]->setAccessibleName(tr("Upload %1").arg(name));
        includeBoxes[i]->setChecked(true);
        pictureEdits[i] = new QLineEdit(m_panel);
        pictureEdits[i]->setAccessibleName(tr("Picture path for %1").arg(name));
    }
    placeRowControls(gridLeft, gridTop);
}

// The row controls follow the grid wherever resizing puts it; they are never
// rebuilt, so every tick and path the user chose stays.
void UploadWindow::placeRowControls(int left, int top)
{
    for (int i = 0; i < includeBoxes.size(); ++i) {
        // The + 1 skips the grid's header, which is as high as a row. With the grid at 87, row 0
        // starts at 111 and its boxes at 116.
        const int rowTop = top + RowHeight * (i + 1);
        includeBoxes[i]->setGeometry(left - 21, rowTop + 5, 17, 17);
        pictureBoxes[i]->setGeometry(left + 360, rowTop + 5, 17, 17);
        pictureEdits[i]->setGeometry(left + 384, rowTop + 4, 100, 24);
    }
}

// Ticking asks for a file; unticking skips the dialog, leaves file empty and so clears the path
// edit at the end. Cancelling or choosing a file that is too big restores the unticked state, so a
// tick never stays without the path that was asked for.
void UploadWindow::pictureClicked(int row)
{
    if (row < 0 || row >= pictureBoxes.size())
        return;
    QString file;
    if (pictureBoxes[row]->isChecked()) {
        file = ChooseOpenFile(this, QtFileFilter(PictureFilter));
        if (file.isEmpty()) { // cancelled: no picture
            pictureBoxes[row]->setChecked(false);
            pictureEdits[row]->clear();
            return;
        }
    }
    // A file of exactly the limit is refused too.
    if (PictureFileSize(file) >= PictureSizeLimit) {
        ShowMessage(tr("The File is too big! Please choose another one."), this);
        pictureBoxes[row]->setChecked(false);
        pictureEdits[row]->clear();
        return;
    }
    pictureEdits[row]->setText(file);
}

// Returns the reason a name is refused, or an empty text when it may be sent. Case does not
// matter: "Me.JPG" passes. A bare ".jpg" is refused, because something must stand before the
// ending. The two reserved names would fail the ending test anyway; testing them first gives the
// user the more exact reason.
QString PictureNameRefusal(const QString &fileName)
{
    static const QStringList pictureEndings = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".gif"),
                                               QStringLiteral(".png"), QStringLiteral(".bmp")};
    const QString lower = fileName.toLower();
    if (lower == QStringLiteral("dobran_data.php") || lower == QStringLiteral("dobran_data_file.txt"))
        return QCoreApplication::translate("UploadWindow", "it has the name of the score board's own file");
    for (const QString &ending : pictureEndings)
        if (lower.endsWith(ending) && lower.size() > ending.size())
            return QString();
    return QCoreApplication::translate("UploadWindow", "only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent");
}

// The flag is set before the join so that the client stops at its next shouldStop call. The join
// is required: destroying a std::thread that is still joinable ends the program, and the worker
// uses this window's members until it returns.
UploadWindow::~UploadWindow()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void UploadWindow::endAtQuit()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join(); // the client asks shouldStop even while it waits on the server
    if (m_deleteWhenDone)
        deleteLater(); // still delivered as the event loop's exec returns
}

void UploadWindow::closeEvent(QCloseEvent *event)
{
    // Closing does not stop a running upload: it finishes out of sight, and
    // the window goes once it has.
    event->accept();
    // When an upload is still running, uploadFinished does the deleting instead, once it finds the
    // window hidden.
    if (m_deleteWhenDone && !sending())
        deleteLater();
}

// The one button both starts and cancels. Between the click and the keyring's answer no worker
// exists yet, so that stretch needs its own flag; a second click then would otherwise start a
// second upload.
void UploadWindow::uploadClicked()
{
    if (sending()) {
        cancelUpload();
        return;
    }
    if (m_readingPassword)
        return; // the upload starts as soon as the keyring answers
    RunGuarded(this, [this] { startUpload(); });
}

void UploadWindow::cancelUpload()
{
    if (!sending())
        return;
    // Only asks for the stop. The worker ends when the client next calls shouldStop, and
    // uploadFinished then replaces the text with the final state.
    m_cancel = true;
    statusPanels[0]->setText(tr("Cancelling..."));
}

// Gathers and checks everything on the window's thread, so the worker gets plain values and reads
// no widget. An unusable setting or picture leaves through fail before any connection is made; a
// missing host only shows a message and returns.
void UploadWindow::startUpload()
{
    // Until uploadFinished sets this again, ftpWorkEnded ignores the end of each single transfer.
    lastRowReached = false;
    const QString host = Settings::ScoreBoardHost();
    const QString settingsFile = QDir::toNativeSeparators(Settings::filePath());
    if (host.isEmpty()) {
        ShowMessage(tr("The score board is not configured. Set its host, user and password in Settings "
                       "(Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.")
                        .arg(settingsFile),
                    this);
        return;
    }
    // Only a warning: the upload goes on after the message.
    if (Settings::readableByOthers()) {
        ShowMessage(tr("The settings file %1 holds the FTP password and can be read by other users. "
                                   "Make it private, for example with: chmod 600 %1")
                        .arg(settingsFile),
                    this);
    }

    const QString tls = Settings::FtpTls();
    if (tls == QStringLiteral("off"))
        ftpClient.tls = FtpClient::Tls::Off;
    else if (tls == QStringLiteral("require"))
        ftpClient.tls = FtpClient::Tls::Require;
    else if (tls == QStringLiteral("try"))
        ftpClient.tls = FtpClient::Tls::Try;
    else
        fail(tr("FtpTls in the settings file %1 must be off, try or require, not \"%2\".").arg(settingsFile, tls));
    // As with the TLS setting, an unknown word is an error and no default is taken, so a typing
    // mistake cannot quietly change how the connection is made.
    const QString mode = Settings::FtpMode();
    if (mode == QStringLiteral("passive"))
        ftpClient.mode = FtpClient::Mode::Passive;
    else if (mode == QStringLiteral("active"))
        ftpClient.mode = FtpClient::Mode::Active;
    else
        fail(tr("FtpMode in the settings file %1 must be passive or active, not \"%2\".").arg(settingsFile, mode));
    const QString pageSetting = Settings::ScoreBoardPage();
    if (pageSetting.isEmpty()) {
        m_page = QUrl();
        m_page.setScheme(QStringLiteral("http"));
        m_page.setHost(host); // the web server shares the FTP host
        m_page.setPath(PagePath);
    } else {
        // Only a web address: the shell would open whatever it is given.
        m_page = QUrl(pageSetting, QUrl::StrictMode);
        const QString scheme = m_page.scheme().toLower();
        // An address typed without its scheme or without a host is caught here, before the upload,
        // rather than after it when the page is to be opened.
        if (!m_page.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
            || m_page.host().isEmpty())
            fail(tr("ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, "
                                "not \"%2\".")
                     .arg(settingsFile, pageSetting));
    }

    const int n = includeBoxes.size();
    UploadPlan plan;
    for (int i = 0; i < n; ++i) {
        UploadRow row;
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *item = uploadGrid->item(i, c);
            (c == 0 ? row.name : c == 1 ? row.score : row.comment) = item ? item->text() : QString();
        }
        row.included = includeBoxes[i]->isChecked();
        row.withPicture = pictureBoxes[i]->isChecked();
        row.picturePath = pictureEdits[i]->text();
        // Every picture is checked before anything is sent, so that a bad one
        // never leaves the score board with a line naming a picture it lacks.
        if (row.included && row.withPicture)
            checkPicture(i);
        // Rows left out are added too, with included false, so that plan.rows[i] stays seat i.
        plan.rows << row;
    }

    ftpClient.host = host;
    ftpClient.port = Settings::ScoreBoardFtpPort();
    ftpClient.userName = Settings::FtpUserName();
    ftpClient.caFile = Settings::FtpCaFile();
    // The password comes from the keyring when one answers, which takes a
    // moment; without one it is read from the settings file at once.
    m_readingPassword = true;
    // The flag is set before this call because the answer may come within it. Set afterwards, it
    // would stay true and every later click would be ignored.
    Passwords::Read(QStringLiteral("FtpPassword"), this, [this, plan](const QString &password) {
        m_readingPassword = false;
        ftpClient.password = password;
        launchUpload(plan);
    });
}

// Runs on the window's thread once the password is known. The failure, the cancel flag and the
// deadline are reset before the thread starts; a cancel left over from the last upload would stop
// this one at once. The client and the plan share one stop test, so both the transfers and the
// steps between them obey the button and the time limit.
void UploadWindow::launchUpload(UploadPlan plan)
{
    ftpClient.lastFailure = FtpClient::Failure::None;
    m_cancel = false;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(overallTimeLimitMs);
    ftpClient.shouldStop = [this] { return m_cancel.load() || std::chrono::steady_clock::now() >= m_deadline; };
    plan.stop = ftpClient.shouldStop;

    uploadButton->setText(tr("Cancel"));
    m_worker = std::thread([this, plan] {
        QString error;
        try {
            SendUpload(ftpClient, plan);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
            // uploadFinished takes an empty text for success, so an exception without a text must
            // be given one.
            if (error.isEmpty())
                error = tr("Unexpected error");
        }
        ftpClient.disconnect();
        // Posted after the transfers' own events, so the window handles those first and
        // uploadFinished last.
        QMetaObject::invokeMethod(this, [this, error] { uploadFinished(error); }, Qt::QueuedConnection);
    });
}

// Comes on the window's thread when the worker is done. An empty error means success, even if the
// user pressed Cancel too late to stop it. Otherwise the client's lastFailure picks the message;
// Stopped covers both the button and the deadline, and m_cancel tells them apart.
void UploadWindow::uploadFinished(const QString &error)
{
    // Joining comes first: launchUpload assigns a new thread to m_worker, which ends the program
    // if the old one is still joinable. endAtQuit may have joined it already, hence the test.
    if (m_worker.joinable())
        m_worker.join();
    uploadButton->setText(tr("Upload"));
    const QString settingsFile = QDir::toNativeSeparators(Settings::filePath());
    if (error.isEmpty()) {
        lastRowReached = true;
        ftpWorkEnded(FtpClient::WorkMode::Read);
    } else if (ftpClient.lastFailure == FtpClient::Failure::Stopped && m_cancel) {
        statusPanels[0]->setText(tr("Cancelled"));
    } else if (ftpClient.lastFailure == FtpClient::Failure::Stopped) {
        statusPanels[0]->setText(tr("Stopped"));
        // Whole minutes are shown as minutes, other limits in seconds: 120000 gives "2 minutes",
        // 90000 gives "90 seconds".
        const QString limit = overallTimeLimitMs % 60000 == 0
            ? tr("%1 minutes").arg(overallTimeLimitMs / 60000)
            : tr("%1 seconds").arg(overallTimeLimitMs / 1000.0);
        ShowMessage(tr("The upload took longer than %1 and was stopped. The score board keeps its earlier "
                                   "results unless everything had arrived; try again later.")
                        .arg(limit),
                    this);
    } else if (ftpClient.lastFailure == FtpClient::Failure::Certificate) {
        ShowMessage(tr("The upload failed. %1\nThe score board's TLS certificate is not trusted, so nothing "
                                   "was sent. To trust it, set FtpCaFile to its certificate file in the settings file "
                                   "%2; FtpTls=off there sends without encryption.")
                        .arg(error, settingsFile),
                    this);
    } else if (ftpClient.lastFailure == FtpClient::Failure::NoTls) {
        ShowMessage(tr("The upload failed. %1\nThe FTP server does not offer TLS, and FtpTls=require in "
                                   "the settings file %2 allows no upload without it.")
                        .arg(error, settingsFile),
                    this);
    } else {
        ShowMessage(tr("The upload failed. %1").arg(error), this);
    }
    emit uploadEnded();
    if (m_deleteWhenDone && isHidden())
        deleteLater();
}

// Throws on the first problem found and returns quietly when the row's picture can be sent. refuse
// never comes back, so each test may count on the ones before it.
void UploadWindow::checkPicture(int row) const
{
    const QString seat = uploadGrid->item(row, 0) ? uploadGrid->item(row, 0)->text() : QString();
    const QString path = pictureEdits[row]->text();
    const QString name = PictureFileName(path);
    if (name.isEmpty())
        fail(tr("No picture file is given for %1. Choose a picture or untick its picture box. "
                            "Nothing was sent.")
                 .arg(seat));
    const auto refuse = [&](const QString &why) {
        fail(tr("The picture \"%1\" for %2 cannot be sent: %3. Nothing was sent.")
                 .arg(QDir::toNativeSeparators(path), seat, why));
    };
    // A control character would break the data file's lines and the FTP commands.
    if (HasControlCharacter(name))
        refuse(tr("its file name holds a control character"));
    const QFileInfo info(path);
    if (!info.exists())
        refuse(tr("there is no such file"));
    // Only a plain file has an end: a folder, a device or a pipe has none.
    if (!info.isFile())
        refuse(tr("it is not a plain file"));
    // Opened only to learn whether it can be read; the file closes again as the method ends. The
    // plain-file test has to come first, since opening a pipe can block until something writes to
    // it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(tr("it cannot be read (%1)").arg(file.errorString()));
    // The picture lands beside the score board's page and data file.
    const QString refusal = PictureNameRefusal(name);
    if (!refusal.isEmpty())
        refuse(refusal);
}

void UploadWindow::ftpWorkBegan(FtpClient::WorkMode, qint64 total)
{
    startTime = std::chrono::steady_clock::now();
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty or unknown total
    // becomes 1. Totals beyond int are capped, and ftpWorkProgressed caps the count to match.
    progressBar->setRange(0, int(std::clamp<qint64>(total, 1, INT_MAX)));
    progressBar->setValue(0);
}

void UploadWindow::ftpWorkProgressed(FtpClient::WorkMode mode, qint64 count)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime);
    elapsedSeconds = double(ms.count()) / 1000.0;
    // Within the first clock tick there is no speed yet: keep the last one.
    if (elapsedSeconds > 0)
        m_speed = double(count) / 1024.0 / elapsedSeconds;
    const bool reading = mode == FtpClient::WorkMode::Read;
    statusPanels[1]->setText((reading ? tr("Download speed: ") : tr("Upload speed: "))
                             + FormatSpeed(m_speed));
    statusPanels[0]->setText(reading ? tr("Downloading...") : tr("Uploading..."));
    progressBar->setValue(int(qMin<qint64>(count, progressBar->maximum())));
}

// Reached in two ways: for each transfer's end, when lastRowReached is still false and nothing
// happens, and from uploadFinished after success, when it shows the final state and opens the
// score board's page.
void UploadWindow::ftpWorkEnded(FtpClient::WorkMode)
{
    if (!lastRowReached)
        return;
    statusPanels[0]->setText(tr("Comlpeted"));
    statusPanels[2]->setText(FormatCompletedIn(elapsedSeconds));
    QUrl page = m_page;
    if (page.isEmpty()) {
        page.setScheme(QStringLiteral("http"));
        page.setHost(ftpClient.host); // the web server shares the FTP host
        page.setPath(PagePath);
    }
    // The results are on the board whether or not a browser starts.
    if (!QDesktopServices::openUrl(page))
        ShowMessage(tr("The results were sent. No web browser could be started to show the score board; "
                                   "it is at %1")
                        .arg(page.toString()),
                    this);
}
