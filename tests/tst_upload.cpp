#include "LocalPorts.h"
#include "UploadSheet.h"
#include "net/Ansi.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "results/ScoreBoardUpload.h"
#include "results/UploadWindow.h"
#include "rules/Game.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// These two go both into the server's command line and into the settings file, so a login works
// unless a test changes one side. cleanup() also searches the messages for the password, which is
// why it is a string that would not turn up by chance.
const QString User = QStringLiteral("dobrant");
const QString Password = QStringLiteral("s3cret-Pa55");

// A real FTP server on a loopback port it picks itself, serving a temporary
// root that holds the score board's "dobran" folder. Stopped with the
// fixture; started again, it may listen on another port.
class FtpServer {
public:
    // The server process serves this folder directly, so tests plant and read files on disk
    // without going through FTP. It outlives stop(), so the files can still be examined after the
    // server is gone.
    QTemporaryDir root;
    // Picked once in the constructor and kept over stop() and start(), so a settings file written
    // earlier still fits a restarted server.
    int port = 0;
    // Passed on the command line by start(), so a change counts only if made before that.
    // writeSettingsFor() reads it too, which keeps client and server in step.
    QString password = Password;
    QString certFile, keyFile; // both set: the server offers TLS with them
    QStringList options;       // of tests/ftp_server.py: --no-active, --delay S, --throttle B
    // Read only when both options and certFile are empty; the two script-based servers are started
    // without it.
    bool writable = true;

    FtpServer() { QDir(root.path()).mkdir(QStringLiteral("dobran")); }
    ~FtpServer() { stop(); }

    bool start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setStandardErrorFile(QProcess::nullDevice());
        const QString scripts = qEnvironmentVariable("DOBRANT_SOURCE_DIR") + QStringLiteral("/tests/");
        if (certFile.isEmpty())
            m_process->start(QStringLiteral("/usr/bin/python3"),
                             QStringList{scripts + QStringLiteral("ftp_server.py"), QStringLiteral("0"), root.path(), User, password}
                                 + options + (writable ? QStringList{} : QStringList{QStringLiteral("--read-only")}));
        else
            m_process->start(QStringLiteral("/usr/bin/python3"),
                             {scripts + QStringLiteral("ftps_server.py"), QStringLiteral("0"), root.path(), User, password,
                              certFile, keyFile});
        if (!m_process->waitForStarted(5000))
            return false;
        QByteArray said;
        port = ReadReportedPort(*m_process, QRegularExpression(QStringLiteral("^port (\\d+)$"), QRegularExpression::MultilineOption), &said);
        if (port == 0)
            qWarning("the FTP server did not start: %s", said.constData());
        return port != 0 && WaitForPort(port, *m_process);
    }

    // Does nothing when the server is not running, so the destructor may follow an explicit
    // stop(). The kill gives the server no chance to end its sessions in order, which the test of
    // an interrupted picture uses to cut a transfer.
    void stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    QString folder() const { return root.filePath(QStringLiteral("dobran")); }
    // An absent file gives "<missing>" rather than empty bytes, because an upload without rows
    // stores an empty data file and the two outcomes must differ.
    QByteArray file(const QString &name) const
    {
        QFile f(folder() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Lists what remains in the folder after leaving out the data file and the uploads' copies.
    // Anything unexpected, such as a leftover "dobran_part_" file, therefore shows up in a
    // comparison. The list is sorted by name, so expected lists have to be sorted as well.
    QStringList pictures() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files, QDir::Name);
        names.removeAll(QStringLiteral("dobran_data_file.txt"));
        names.removeIf([](const QString &n) { return n.startsWith(QStringLiteral("dobran_upload_")); });
        return names;
    }
    // The uploads' own copies of the data file, oldest name first.
    QStringList copies() const
    {
        return QDir(folder()).entryList({QStringLiteral("dobran_upload_*.txt")}, QDir::Files, QDir::Name);
    }
    // Removes the files but keeps the folder, since the running server goes on using it. The
    // method can be const because it changes the disk and not the object.
    void clear() const
    {
        for (const QString &name : QDir(folder()).entryList(QDir::Files))
            QFile::remove(folder() + QLatin1Char('/') + name);
    }

private:
    // Null while the server is not running; stop() relies on this to know whether there is
    // anything to kill.
    std::unique_ptr<QProcess> m_process;
};

// Counts this machine's established TCP connections to a loopback port.
int connectionsTo(int port)
{
    int count = 0;
    // Linux lists IPv4 and IPv6 sockets in separate tables, and a client may use either. A table
    // that cannot be opened is passed over, as on a system without IPv6.
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The first line holds the column headings.
        f.readLine();
        while (!f.atEnd()) {
            const QList<QByteArray> fields = f.readLine().simplified().split(' ');
            // After the split, field 2 is the remote address and field 3 the state, where 01 means
            // established. Sockets that are already closing have another state and do not count.
            if (fields.size() < 4 || fields[3] != "01")
                continue;
            // The remote address reads like 0100007F:0015, with the port in hexadecimal: 0015 is
            // 21. Both ends of a loopback connection are in the table, and matching the remote
            // side counts just the client's end, so one connection gives 1 and not 2.
            if (fields[2].split(':').value(1).toInt(nullptr, 16) == port)
                ++count;
        }
    }
    return count;
}

// Takes the place of the web browser. QDesktopServices finds the handler by the slot name "open"
// and passes a single QUrl, so the slot's name and parameter must stay as they are.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Reads a local file for comparison with FtpServer::file(). The two differ on failure: this one
// gives empty bytes, the other "<missing>", so a file absent on both sides does not compare as
// equal.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes differ from run to run, and with them the stored names that PictureStoredName() makes
// from a picture. Tests therefore work those names out at run time instead of writing them down.
QByteArray randomBytes(int size)
{
    QByteArray b(size, '\0');
    for (char &c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

} // namespace

class TestUpload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void layout_data();
    void layout();
    void onlyCommentsCanBeTyped();
    void pictureChoice_data();
    void pictureChoice();
    void resizingKeepsChoices();
    void windowsAreIndependent();
    void helpers();
    void progressTexts();

    void upload_data();
    void upload();
    void failedUploadCanBeRetried_data();
    void failedUploadCanBeRetried();
    void controlCharacterNeverReachesTheServer();
    void controlCharactersBecomeBlanks();
    void tlsSettings_data();
    void tlsSettings();
    void settingsValuesAreVerbatim();
    void passiveByDefault_data();
    void passiveByDefault();
    void refusalShowsTheServersReply();
    void slowServerCancelledFromTheWindow_data();
    void slowServerCancelledFromTheWindow();
    void overallTimeLimit();
    void quitWhileUploadingEndsTheUpload();
    void serverThatRenamesNothingOntoAFile();
    void interruptedPictureKeepsTheOldDataFile();
    void scoreBoardPage_data();
    void scoreBoardPage();
    void unconfiguredScoreBoard();
    void warnsAboutReadableSettings();

private:
    void clickUpload(UploadWindow *w);
    UploadWindow *newWindow(const QStringList &names, const QList<int> &totals);
    void writeSettingsFor(const FtpServer &server, const QString &more = QString());
    void writeSettings(const QString &host, const QString &password, QFile::Permissions perms,
                       const QString &more = QString());
    QStringList leftoverDataFiles() const;

    QTemporaryDir m_dir;   // settings, pictures, temporary files
    QString m_tmp;
    std::unique_ptr<FtpServer> m_server;
    std::unique_ptr<FtpServer> m_tlsServer; // offers TLS with a self-signed certificate
    UrlRecorder m_urls;
    // Texts handed to the message handler since init() or the last clear() inside a test. Tests
    // compare the whole list, so one message too many fails as well as a missing one.
    QStringList m_messages;
    // Windows opened by the current test. Closing a window only hides it, so cleanup() deletes
    // them through this list.
    QList<UploadWindow *> m_windows;
    // The link behind the latest newWindow() call, kept so that a test can open a second window on
    // the same game.
    MainWindowLink m_link;
    QString m_face, m_big, m_zoe; // pictures
};

// Sets up what the whole run shares. When a check fails here, QtTest skips the test functions, so
// they can count on the pictures and the running server.
void TestUpload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_tmp = m_dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(m_tmp);
    // Qt takes its temporary folder from TMPDIR on Unix. Pointing it at a private folder lets
    // leftoverDataFiles() find files an upload forgot without meeting those of other programs.
    qputenv("TMPDIR", m_tmp.toLocal8Bit()); // where the local data file is made
    // Catches http addresses so that no browser opens during the run. Addresses with https need a
    // handler of their own, which scoreBoardPage() registers for itself.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");

    // The three paths differ on purpose: a blank in the name, a subfolder with a larger file, and
    // a letter outside ASCII. The sizes below are relied on elsewhere: helpers() expects 3000
    // bytes, and the interrupted transfer looks for 300000 on the progress bar.
    m_face = m_dir.filePath(QStringLiteral("pics/face one.jpg"));
    m_big = m_dir.filePath(QStringLiteral("pics/other/b.gif"));
    m_zoe = m_dir.filePath(QStringLiteral("pics/Zoë.jpg"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("pics/other")));
    for (const auto &[path, size] : {std::pair{m_face, 3000}, std::pair{m_big, 300000}, std::pair{m_zoe, 500}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(randomBytes(size));
    }

    m_server = std::make_unique<FtpServer>();
    QVERIFY(m_server->root.isValid());
    QVERIFY2(m_server->start(), "pyftpdlib did not start (Debian package python3-pyftpdlib)");
}

void TestUpload::init()
{
    m_messages.clear();
    m_urls.urls.clear();
    SetMessageHandler([this](const QString &t) { m_messages << t; });
    writeSettings(QStringLiteral("127.0.0.1"), Password, QFile::ReadOwner | QFile::WriteOwner);
    if (m_server)
        m_server->clear();
}

// Runs after each row, failed ones too, so the password check covers the messages any test leaves
// in the list and not just those of one dedicated test.
void TestUpload::cleanup()
{
    for (const QString &m : std::as_const(m_messages))
        QVERIFY2(!m.contains(Password), "a message shows the password");
    // The message handler captures this fixture, and the one set by pictureChoice() refers to that
    // function's local variables, so neither may stay in place after the test.
    SetMessageHandler(nullptr);
    SetOpenFileHandler(nullptr);
    qDeleteAll(m_windows);
    m_windows.clear();
}

void TestUpload::cleanupTestCase()
{
    // The TLS server reads its certificate and key from m_dir, so its process is ended here, well
    // before that folder is removed with the fixture.
    m_tlsServer.reset();
    // QDesktopServices keeps a pointer to m_urls, which must not outlive the fixture.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    m_server.reset();
    Settings::SetSettingsFile(QString());
}

// Writes the settings with the port of the shared server, or 21 if there is none. The text in
// "more" goes after the last line as it is, so it must bring its own line breaks. A failed check
// in here returns from this helper and not from the test that called it, though the test is still
// marked as failed.
void TestUpload::writeSettings(const QString &host, const QString &password, QFile::Permissions perms,
                               const QString &more)
{
    // Written by hand, as a user would.
    const QString path = m_dir.filePath(QStringLiteral("Dobrant.conf"));
    // Starting from a new file keeps the permissions a previous row gave the old one from carrying
    // over.
    QFile::remove(path);
    {
        // The inner block closes the file, and so writes out its buffer, before the program is
        // pointed at it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The values go through one arg() call with several strings, which fills the places in a
        // single pass. A value that itself held something like %3 would not be filled in a second
        // time.
        f.write(QStringLiteral("ScoreBoardHost=%1\nScoreBoardFtpPort=%2\nFtpUserName=%3\nFtpPassword=%4\n%5")
                    .arg(host, QString::number(m_server ? m_server->port : 21), User, password, more)
                    .toUtf8());
    }
    // Set explicitly because a newly created file takes its permissions from the process's umask,
    // which differs between machines.
    QFile::setPermissions(path, perms);
    Settings::SetSettingsFile(path);
}

// "Upload" as a user presses it, then the wait until the upload has ended.
void TestUpload::clickUpload(UploadWindow *w)
{
    QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->sending(), 90000);
    QCoreApplication::processEvents();
}

// names and totals run in parallel, one entry per seat. The window is noted in m_windows, so a
// test need not delete it.
UploadWindow *TestUpload::newWindow(const QStringList &names, const QList<int> &totals)
{
    m_link = FinishedGameLink(names, totals);
    UploadWindow *w = ShowUploadWindow(m_link);
    m_windows << w;
    return w;
}

// Looks for the local data file in the two places it could be left: the private temporary folder,
// where a generated suffix and hidden names are matched too, and the current folder under its
// plain name. An empty list means that nothing was left behind.
QStringList TestUpload::leftoverDataFiles() const
{
    QStringList found = QDir(m_tmp).entryList({QStringLiteral("dobran_data_file*")}, QDir::Files | QDir::Hidden);
    if (QFile::exists(QStringLiteral("dobran_data_file.txt")))
        found << QStringLiteral("dobran_data_file.txt in the current folder");
    return found;
}

// One and fifteen seats are the two ends the layout formulas are checked at: the expected grid
// heights are 26 + 24 = 50 and 26 + 360 = 386 pixels.
void TestUpload::layout_data()
{
    QTest::addColumn<int>("seats");
    QTest::newRow("one seat") << 1;
    QTest::newRow("fifteen seats") << 15;
}

void TestUpload::layout()
{
    // The grid and button take the sizes the seat count gives them, and every row's controls lie beside it above the progress bar.
    QFETCH(int, seats);
    QStringList names;
    QList<int> totals;
    for (int s = 0; s < seats; ++s) {
        names << QStringLiteral("Comp. %1").arg(s + 1);
        totals << 100 + s;
    }
    UploadWindow *w = newWindow(names, totals);
    QCOMPARE(w->windowTitle(), QStringLiteral("Upload Results"));
    QCOMPARE(w->width(), 549);
    QCOMPARE(w->uploadGrid->geometry(), QRect(46, 87, 356, 26 + 24 * seats));
    QCOMPARE(w->uploadButton->geometry(), QRect(236, 139 + 24 * seats, 75, 25));
    QCOMPARE(w->uploadGrid->rowCount(), seats);
    QCOMPARE(w->uploadGrid->columnWidth(0), 150);
    QCOMPARE(w->uploadGrid->columnWidth(1), 50);
    QCOMPARE(w->uploadGrid->columnWidth(2), 150);
    QCOMPARE(w->uploadGrid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Comment"));
    QCOMPARE(w->uploadGrid->item(0, 0)->text(), QStringLiteral("Comp.1"));
    QCOMPARE(w->uploadGrid->item(seats - 1, 1)->text(), QString::number(99 + seats));
    QCOMPARE(w->includeBoxes.size(), seats);
    QCOMPARE(w->includeBoxes[seats - 1]->geometry(), QRect(25, 87 + 24 * seats + 5, 17, 17));
    QCOMPARE(w->pictureBoxes[seats - 1]->geometry(), QRect(406, 87 + 24 * seats + 5, 17, 17));
    QCOMPARE(w->pictureEdits[seats - 1]->geometry(), QRect(430, 87 + 24 * seats + 4, 100, 24));
    QVERIFY(w->includeBoxes[0]->isChecked());
    QVERIFY(!w->pictureBoxes[0]->isChecked());

    // Everything scrolls in the area above the progress bar, and that area holds the button.
    auto *area = w->findChild<QScrollArea *>();
    QVERIFY(area);
    const QWidget *body = area->widget();
    QVERIFY(body->minimumHeight() >= w->uploadButton->geometry().bottom());
    QVERIFY(body->isAncestorOf(w->pictureEdits[seats - 1]));
    QVERIFY(area->geometry().bottom() < w->progressBar->mapTo(w, QPoint(0, 0)).y());
    for (QLabel *panel : w->statusPanels)
        QVERIFY(panel->text().isEmpty());
}

void TestUpload::onlyCommentsCanBeTyped()
{
    // Typing into a name or score cell changes nothing; typing into a comment cell edits the comment.
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {77});
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTableWidget *grid = w->uploadGrid;
    for (int c = 0; c < 3; ++c) {
        const QPoint at = grid->visualRect(grid->model()->index(0, c)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::keyClick(grid, 'x'); // opens the editor of an editable cell
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(";y"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over in a queued call
    }
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Ana"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("77"));
    QTRY_COMPARE(grid->item(0, 2)->text(), QStringLiteral("x;y"));
}

void TestUpload::pictureChoice_data()
{
    QTest::addColumn<qint64>("size");      // -1: no file chosen (dialog cancelled)
    QTest::addColumn<bool>("accepted");
    // The first two rows sit on either side of the limit: 1,999,999 bytes pass and 2,000,000 do
    // not, so the comparison has to be strictly "less than".
    QTest::newRow("just under the limit") << qint64(1999999) << true;
    QTest::newRow("exactly the limit") << qint64(2000000) << false;
    QTest::newRow("empty file") << qint64(0) << true;
    QTest::newRow("dialog cancelled") << qint64(-1) << false;
}

void TestUpload::pictureChoice()
{
    // A chosen picture under 2,000,000 bytes fills the path; a bigger one or a cancel leaves the box unticked and the path empty.
    QFETCH(qint64, size);
    QFETCH(bool, accepted);
    QString path;
    if (size >= 0) {
        path = m_dir.filePath(QStringLiteral("choice.jpg"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
    }
    QStringList filters;
    SetOpenFileHandler([&](QWidget *, const QString &filter) {
        filters << filter;
        return path;
    });
    UploadWindow *w = newWindow({QStringLiteral("A"), QStringLiteral("B")}, {1, 2});
    w->pictureEdits[1]->setText(QStringLiteral("typed/by hand.jpg"));
    QTest::mouseClick(w->pictureBoxes[1], Qt::LeftButton);

    QCOMPARE(filters.size(), 1);
    QCOMPARE(w->pictureBoxes[1]->isChecked(), accepted);
    QCOMPARE(w->pictureEdits[1]->text(), accepted ? path : QString());
    QCOMPARE(m_messages, size >= 2000000 ? QStringList{QStringLiteral("The File is too big! Please choose another one.")}
                                         : QStringList{});
    QVERIFY(w->pictureEdits[0]->text().isEmpty());

    // Unticking always empties the path, without asking again.
    if (accepted) {
        QTest::mouseClick(w->pictureBoxes[1], Qt::LeftButton);
        QVERIFY(!w->pictureBoxes[1]->isChecked());
        QVERIFY(w->pictureEdits[1]->text().isEmpty());
        QCOMPARE(filters.size(), 1);
    }
}

void TestUpload::resizingKeepsChoices()
{
    // Resizing moves the rows with the grid and keeps every include tick, picture tick and path.
    UploadWindow *w = newWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {1, 2, 3});
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->includeBoxes[1]->setChecked(false);
    w->pictureBoxes[2]->setChecked(true);
    w->pictureEdits[2]->setText(QStringLiteral("/pics/c.jpg"));
    w->pictureEdits[0]->setText(QStringLiteral("typed"));
    w->resize(900, 700);
    QTRY_VERIFY(w->uploadGrid->x() > 46);
    const QPoint grid = w->uploadGrid->pos();
    QCOMPARE(w->includeBoxes[0]->pos(), grid + QPoint(-21, 24 + 5));
    QCOMPARE(w->pictureEdits[2]->pos(), grid + QPoint(384, 72 + 4));
    QCOMPARE(w->uploadButton->size(), QSize(75, 25));
    QVERIFY(w->includeBoxes[0]->isChecked());
    QVERIFY(!w->includeBoxes[1]->isChecked());
    QVERIFY(w->includeBoxes[2]->isChecked());
    QVERIFY(!w->pictureBoxes[0]->isChecked());
    QVERIFY(w->pictureBoxes[2]->isChecked());
    QCOMPARE(w->pictureEdits[0]->text(), QStringLiteral("typed"));
    QCOMPARE(w->pictureEdits[2]->text(), QStringLiteral("/pics/c.jpg"));
}

void TestUpload::windowsAreIndependent()
{
    // Two upload windows keep their own rows; closing one only hides it.
    UploadWindow *first = newWindow({QStringLiteral("A")}, {1});
    UploadWindow *second = ShowUploadWindow(m_link);
    m_windows << second;
    QVERIFY(first != second);
    first->includeBoxes[0]->setChecked(false);
    QVERIFY(second->includeBoxes[0]->isChecked());
    QPointer<UploadWindow> guard(first);
    first->close();
    QVERIFY(guard);
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());
}

void TestUpload::helpers()
{
    // The dialog filter, picture names and number formats come out as the score board and the user expect.
    QCOMPARE(QtFileFilter(UploadWindow::PictureFilter),
             QStringLiteral("JPEG (*.jpg *.jpeg *.JPG *.JPEG);;GIF(*.gif *.GIF);;"
                            "Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"));
    // The name begins after the last backslash, slash or colon, whichever comes latest. In
    // "/home/a:b/c d.jpg" the slash after the colon wins, "d:x.jpg" is cut at the colon, and a
    // path ending in a slash has no name.
    QCOMPARE(PictureFileName(QStringLiteral("C:\\pics\\face.jpg")), QStringLiteral("face.jpg"));
    QCOMPARE(PictureFileName(QStringLiteral("/home/a:b/c d.jpg")), QStringLiteral("c d.jpg"));
    QCOMPARE(PictureFileName(QStringLiteral("d:x.jpg")), QStringLiteral("x.jpg"));
    QCOMPARE(PictureFileName(QStringLiteral("/home/pics/")), QString());
    QCOMPARE(PictureFileSize(QString()), 0);
    // A file that does not exist counts as 0 bytes, just as an empty one does, so the size alone
    // cannot tell whether a picture is there.
    QCOMPARE(PictureFileSize(m_dir.filePath(QStringLiteral("nothing here"))), 0);
    QCOMPARE(PictureFileSize(m_face), 3000);
    QCOMPARE(FormatSpeed(4.0), QStringLiteral("4.00 KB/s"));
    // Two decimals are kept, so 0.004 rounds down to 0.00.
    QCOMPARE(FormatSpeed(0.004), QStringLiteral("0.00 KB/s"));
    QCOMPARE(FormatCompletedIn(0), QStringLiteral("Completed in: 000.000 s"));
    QCOMPARE(FormatCompletedIn(1.5), QStringLiteral("Completed in: 001.500 s"));
    // Seconds are rounded to three decimals and padded to three digits before the point: 12.3456
    // becomes 012.346. The padding is a minimum, so 1234.5 keeps its four digits.
    QCOMPARE(FormatCompletedIn(12.3456), QStringLiteral("Completed in: 012.346 s"));
    QCOMPARE(FormatCompletedIn(1234.5), QStringLiteral("Completed in: 1234.500 s"));
    // The texts follow the default locale, shown here by the German decimal comma.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(FormatCompletedIn(1.5), QStringLiteral("Completed in: 001,500 s"));
    QCOMPARE(FormatSpeed(4.0), QStringLiteral("4,00 KB/s"));
    // The default locale applies to the whole process. The tests that run after this one look for
    // a decimal point in the panels, which the C locale gives.
    QLocale::setDefault(QLocale::c());
}

void TestUpload::progressTexts()
{
    // 10,240 bytes after 2.5 seconds read as 4.00 KB/s; the bar follows the count; the end shows the time.
    UploadWindow *w = newWindow({QStringLiteral("A")}, {1});
    w->ftpWorkBegan(FtpClient::WorkMode::Write, 20480);
    QCOMPARE(w->progressBar->maximum(), 20480);
    QCOMPARE(w->progressBar->value(), 0);
    w->startTime -= std::chrono::milliseconds(2500);
    w->ftpWorkProgressed(FtpClient::WorkMode::Write, 10240);
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Uploading..."));
    QCOMPARE(w->statusPanels[1]->text(), QStringLiteral("Upload speed: 4.00 KB/s"));
    QCOMPARE(w->progressBar->value(), 10240);
    w->ftpWorkProgressed(FtpClient::WorkMode::Read, 10240);
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Downloading..."));
    QVERIFY(w->statusPanels[1]->text().startsWith(QStringLiteral("Download speed: ")));

    w->ftpWorkEnded(FtpClient::WorkMode::Write); // not the last row: nothing happens
    QVERIFY(w->statusPanels[2]->text().isEmpty());
    w->lastRowReached = true;
    w->elapsedSeconds = 1.5;
    w->ftpClient.host = QStringLiteral("127.0.0.1");
    w->ftpWorkEnded(FtpClient::WorkMode::Read);
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Comlpeted"));
    QCOMPARE(w->statusPanels[2]->text(), QStringLiteral("Completed in: 001.500 s"));
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/dobran/dobran_data.php"))});
}

void TestUpload::upload_data()
{
    QTest::addColumn<QList<bool>>("include");
    QTest::addColumn<QStringList>("pictures"); // "face", "big", "zoe" or empty, per row
    QTest::addColumn<QStringList>("comments");
    // The expected lines read name;score;comment; with picture; added where a row has one. CRLF
    // stands between lines and not after the last. Blanks are taken out of names, so "Žiga Novak"
    // goes as ŽigaNovak.
    QTest::addColumn<QByteArray>("data");      // {face}, {big}, {zoe}: the picture's stored name
    QTest::addColumn<QStringList>("stored");

    // Seats: "Žiga Novak" 120, "Zoë" 245, "Comp. 3" 98; Ž and ë are one byte each in Windows-1252.
    // A ';' typed into a comment would start a field of its own: it goes as ','.
    QTest::newRow("all rows, no pictures")
        << QList<bool>{true, true, true} << QStringList{"", "", ""}
        << QStringList{"", QStringLiteral("good; game"), QStringLiteral("Ärger")}
        << QByteArray("\x8EigaNovak;120;;\r\nZo\xEB;245;good, game;\r\nComp.3;98;\xC4rger;")
        << QStringList{};
    // The second row has a picture but is not ticked, so neither its line nor its picture may
    // reach the server.
    QTest::newRow("pictures of included rows only")
        << QList<bool>{true, false, true} << QStringList{"face", "big", ""} << QStringList{"", "", ""}
        << QByteArray("\x8EigaNovak;120;;{face};\r\nComp.3;98;;") << QStringList{"{face}"};
    QTest::newRow("first row out, last row with a picture")
        << QList<bool>{false, true, true} << QStringList{"", "", "big"} << QStringList{"", "", ""}
        << QByteArray("Zo\xEB;245;;\r\nComp.3;98;;{big};") << QStringList{"{big}"};
    // The stored name is made of the bytes, so a name the server might mangle never travels.
    QTest::newRow("non-ASCII picture name")
        << QList<bool>{false, true, false} << QStringList{"", "zoe", ""} << QStringList{"", "", ""}
        << QByteArray("Zo\xEB;245;;{zoe};") << QStringList{"{zoe}"};
    // The stored name depends on the bytes alone, so both seats point to the same name and the
    // server holds one file.
    QTest::newRow("one picture for two seats goes once")
        << QList<bool>{true, true, false} << QStringList{"face", "face", ""} << QStringList{"", "", ""}
        << QByteArray("\x8EigaNovak;120;;{face};\r\nZo\xEB;245;;{face};") << QStringList{"{face}"};
    // With no row ticked the data file is still sent, but empty. The picture of the unticked first
    // row stays at home, and no copy of the upload is kept.
    QTest::newRow("no row included")
        << QList<bool>{false, false, false} << QStringList{"face", "", ""} << QStringList{"", "", ""}
        << QByteArray() << QStringList{};
}

void TestUpload::upload()
{
    // The ticked rows reach the server as Windows-1252 lines with their pictures under names made of their
    // bytes, the upload keeps a copy of its own, the panels show the end and the page opens.
    QFETCH(QList<bool>, include);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, comments);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, stored);
    const QMap<QString, QString> paths{{"face", m_face}, {"big", m_big}, {"zoe", m_zoe}};
    QMap<QString, QString> names;
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        names[it.key()] = PictureStoredName(it.value());
        data.replace("{" + it.key().toLatin1() + "}", names[it.key()].toLatin1());
        stored.replaceInStrings(QLatin1Char('{') + it.key() + QLatin1Char('}'), names[it.key()]);
    }
    std::sort(stored.begin(), stored.end());

    UploadWindow *w = newWindow({QStringLiteral("Žiga Novak"), QStringLiteral("Zoë"), QStringLiteral("Comp. 3")}, {120, 245, 98});
    for (int i = 0; i < 3; ++i) {
        w->includeBoxes[i]->setChecked(include[i]);
        w->uploadGrid->item(i, 2)->setText(comments[i]);
        if (!pictures[i].isEmpty()) {
            w->pictureBoxes[i]->setChecked(true);
            w->pictureEdits[i]->setText(paths[pictures[i]]);
        }
    }
    clickUpload(w);

    QCOMPARE(m_messages, QStringList{});
    QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")), data);
    QCOMPARE(m_server->pictures(), stored);
    for (auto it = paths.begin(); it != paths.end(); ++it)
        if (stored.contains(names[it.key()]))
            QCOMPARE(m_server->file(names[it.key()]), contents(it.value()));
    if (stored.contains(names["big"])) {
        QCOMPARE(w->progressBar->maximum(), int(data.size()));
        QCOMPARE(w->progressBar->value(), int(data.size())); // the data file goes last
    }
    // One copy of its own per upload with rows, holding the same bytes.
    if (data.isEmpty()) {
        QCOMPARE(m_server->copies(), QStringList{});
    } else {
        QCOMPARE(m_server->copies().size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^dobran_upload_\\d{8}T\\d{6}\\.\\d{3}Z_[0-9a-f]{16}\\.txt$"))
                    .match(m_server->copies()[0]).hasMatch());
        QCOMPARE(m_server->file(m_server->copies()[0]), data);
    }
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Comlpeted"));
    if (data.isEmpty()) { // an empty file reports no progress: nothing has been timed
        QVERIFY(w->statusPanels[1]->text().isEmpty());
        QCOMPARE(w->statusPanels[2]->text(), QStringLiteral("Completed in: 000.000 s"));
    } else {
        QVERIFY(QRegularExpression(QStringLiteral("^Upload speed: \\d+\\.\\d\\d KB/s$")).match(w->statusPanels[1]->text()).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^Completed in: \\d{3,}\\.\\d{3} s$")).match(w->statusPanels[2]->text()).hasMatch());
    }
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/dobran/dobran_data.php"))});
    QVERIFY(!w->ftpClient.connected());
    QTRY_COMPARE(connectionsTo(m_server->port), 0);
    QCOMPARE(leftoverDataFiles(), QStringList{});
    QCOMPARE(QDir(m_server->folder()).entryList({QStringLiteral("dobran_part_*")}, QDir::Files), QStringList{});
}

// The rows fall into two groups. A stopped server or a wrong password shows only on connecting;
// the picture faults must be found beforehand, and nothingSent turns on the stricter checks for
// those.
void TestUpload::failedUploadCanBeRetried_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("picture");  // path under the test folder put into row 2, or empty
    QTest::addColumn<QString>("expected"); // part of the one message
    QTest::addColumn<bool>("nothingSent"); // refused before connecting: the server's data file stays
    QTest::newRow("server stopped") << "stopped" << "pics/face one.jpg" << "Cannot log in to the FTP server 127.0.0.1" << false;
    QTest::newRow("wrong password") << "password" << "pics/face one.jpg" << "Cannot log in to the FTP server 127.0.0.1" << false;
    QTest::newRow("missing picture") << "picture" << "pics/gone.jpg" << "there is no such file" << true;
    QTest::newRow("empty picture path") << "picture" << "" << "No picture file is given for Zoë" << true;
    QTest::newRow("picture path names a folder") << "picture" << "pics/folder.jpg" << "it is not a plain file" << true;
    QTest::newRow("unreadable picture") << "unreadable" << "pics/locked.jpg" << "it cannot be read" << true;
    QTest::newRow("script") << "picture" << "pics/evil.php" << "only pictures ending in" << true;
    QTest::newRow("no ending") << "picture" << "pics/face" << "only pictures ending in" << true;
    QTest::newRow("the score-board page") << "picture" << "pics/dobran_data.php" << "the name of the score board's own file" << true;
    QTest::newRow("the data file") << "picture" << "pics/dobran_data_file.txt" << "the name of the score board's own file" << true;
    QTest::newRow("bare ending") << "picture" << "pics/.png" << "only pictures ending in" << true;
}

void TestUpload::failedUploadCanBeRetried()
{
    // A failed upload shows one message, closes the connection, leaves no local file and sends no later rows; a bad picture is found before anything is sent; once mended, the same window uploads.
    QFETCH(QString, cause);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QFETCH(bool, nothingSent);
    if (cause == QStringLiteral("unreadable") && geteuid() == 0)
        QSKIP("root reads every file");

    const QString path = picture.isEmpty() ? QString() : m_dir.filePath(picture);
    if (!path.isEmpty() && !QFile::exists(path)) {
        if (picture.contains(QStringLiteral("folder")))
            QVERIFY(QDir().mkpath(path));
        else if (!picture.contains(QStringLiteral("gone"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?php echo 1; ?>");
        }
    }
    if (cause == QStringLiteral("unreadable"))
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    {
        QFile old(m_server->folder() + QStringLiteral("/dobran_data_file.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    UploadWindow *w = newWindow({QStringLiteral("Ana"), QStringLiteral("Zoë"), QStringLiteral("Cy")}, {3, 2, 1});
    w->pictureBoxes[1]->setChecked(true);
    w->pictureEdits[1]->setText(path);
    w->pictureBoxes[2]->setChecked(true);
    w->pictureEdits[2]->setText(m_big);
    if (cause == QStringLiteral("stopped"))
        m_server->stop();
    else if (cause == QStringLiteral("password"))
        writeSettings(QStringLiteral("127.0.0.1"), QStringLiteral("wrong"), QFile::ReadOwner | QFile::WriteOwner);

    clickUpload(w);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(expected), qPrintable(m_messages[0]));
    if (nothingSent) {
        QVERIFY2(m_messages[0].contains(picture.isEmpty() ? QStringLiteral("Zoë") : path), qPrintable(m_messages[0]));
        QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
        QCOMPARE(m_server->pictures(), QStringList{});
    }
    QVERIFY(!w->ftpClient.connected());
    QTRY_COMPARE(connectionsTo(m_server->port), 0);
    QCOMPARE(leftoverDataFiles(), QStringList{});
    QVERIFY(m_urls.urls.isEmpty());
    QVERIFY(!m_server->pictures().contains(PictureStoredName(m_big))); // a picture after the failing one
    QVERIFY(w->uploadButton->isEnabled());

    if (cause == QStringLiteral("stopped")) {
        QVERIFY(m_server->start());
        writeSettings(QStringLiteral("127.0.0.1"), Password, QFile::ReadOwner | QFile::WriteOwner); // its new port
    } else if (cause == QStringLiteral("password"))
        writeSettings(QStringLiteral("127.0.0.1"), Password, QFile::ReadOwner | QFile::WriteOwner);
    w->pictureEdits[1]->setText(m_face);
    m_messages.clear();
    clickUpload(w);
    QCOMPARE(m_messages, QStringList{});
    const QString face = PictureStoredName(m_face), big = PictureStoredName(m_big);
    QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")),
             "Ana;3;;\r\nZo\xEB;2;;" + face.toLatin1() + ";\r\nCy;1;;" + big.toLatin1() + ";");
    QStringList both{face, big};
    std::sort(both.begin(), both.end());
    QCOMPARE(m_server->pictures(), both);
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Comlpeted"));
    QCOMPARE(m_urls.urls.size(), 1);
    QTRY_COMPARE(connectionsTo(m_server->port), 0);
    QCOMPARE(leftoverDataFiles(), QStringList{});
}

void TestUpload::controlCharactersBecomeBlanks()
{
    // Control characters in names and comments reach the data file as blanks, so no comment can start a line of its own.
    UploadWindow *w = newWindow({QStringLiteral("An\ta"), QStringLiteral("Bo")}, {3, 2});
    w->uploadGrid->item(0, 2)->setText(QStringLiteral("nice\r\nMallory;300;;"));
    w->uploadGrid->item(1, 2)->setText(QStringLiteral("a\x7f" "b\x01" "c\x1f"));
    clickUpload(w);
    QCOMPARE(m_messages, QStringList{});
    QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")),
             QByteArray("An a;3;nice  Mallory,300,,;\r\nBo;2;a b c ;"));
}

void TestUpload::controlCharacterNeverReachesTheServer()
{
    // A picture file name holding a control character is refused before the data file or any command is sent.
    const QString odd = m_dir.filePath(QStringLiteral("pics/two\nlines.jpg"));
    {
        QFile f(odd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    {
        QFile old(m_server->folder() + QStringLiteral("/dobran_data_file.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(odd);
    clickUpload(w);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("control character")));
    QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
    QCOMPARE(m_server->pictures(), QStringList{});
    QCOMPARE(leftoverDataFiles(), QStringList{});
}

// The spellings vary on purpose: "Require" with a capital and blanks around "=" must be understood
// as well. The two rows for a server without TLS show the difference between the modes: "try" goes
// on in plain FTP, "require" refuses.
void TestUpload::tlsSettings_data()
{
    QTest::addColumn<bool>("serverTls");
    QTest::addColumn<QString>("setting"); // the FtpTls line, or none
    QTest::addColumn<bool>("trustCertificate");
    QTest::addColumn<QString>("expected"); // part of the message; empty: the upload goes through
    QTest::newRow("try, certificate trusted") << true << "FtpTls=try" << true << "";
    QTest::newRow("try, certificate unknown") << true << "FtpTls=try" << false << "FtpCaFile";
    QTest::newRow("default is try") << true << "" << false << "FtpCaFile";
    QTest::newRow("off sends plain FTP") << true << "FtpTls = off" << false << "";
    QTest::newRow("require with TLS") << true << "FtpTls=Require" << true << "";
    QTest::newRow("require, server without TLS") << false << "FtpTls=require" << false << "does not offer TLS";
    QTest::newRow("try, server without TLS") << false << "FtpTls=try" << false << "";
    QTest::newRow("unknown mode") << false << "FtpTls=maybe" << false << "must be off, try or require";
}

void TestUpload::tlsSettings()
{
    // FtpTls and FtpCaFile choose how the upload talks to a server with a self-signed certificate; a certificate failure never falls back to plain FTP and says how to mend it.
    QFETCH(bool, serverTls);
    QFETCH(QString, setting);
    QFETCH(bool, trustCertificate);
    QFETCH(QString, expected);

    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    if (!m_tlsServer) {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
                                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                                          QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                                          QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                          QStringLiteral("subjectAltName=IP:127.0.0.1")});
        QVERIFY2(openssl.waitForFinished(60000) && openssl.exitCode() == 0, "openssl could not make a certificate (Debian package openssl)");
        m_tlsServer = std::make_unique<FtpServer>();
        m_tlsServer->certFile = cert;
        m_tlsServer->keyFile = key;
        QVERIFY2(m_tlsServer->start(), "the TLS FTP server did not start (Debian packages python3-pyftpdlib, python3-openssl)");
    }
    FtpServer *server = serverTls ? m_tlsServer.get() : m_server.get();
    server->clear();

    QString more = setting + QLatin1Char('\n');
    if (trustCertificate)
        more += QStringLiteral("FtpCaFile=%1\n").arg(cert);
    writeSettings(QStringLiteral("127.0.0.1"), Password, QFile::ReadOwner | QFile::WriteOwner, more);
    QFile conf(Settings::filePath()); // the port of the server this row talks to
    QVERIFY(conf.open(QIODevice::ReadOnly));
    QByteArray text = conf.readAll().replace(QByteArray("ScoreBoardFtpPort=") + QByteArray::number(m_server->port),
                                             QByteArray("ScoreBoardFtpPort=") + QByteArray::number(server->port));
    conf.close();
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(text);
    conf.close();

    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(m_face);
    clickUpload(w);
    if (expected.isEmpty()) {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QCOMPARE(server->file(QStringLiteral("dobran_data_file.txt")), "Ana;3;;" + PictureStoredName(m_face).toLatin1() + ";");
        QCOMPARE(server->file(PictureStoredName(m_face)), contents(m_face));
        QCOMPARE(m_urls.urls.size(), 1);
    } else {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(expected), qPrintable(m_messages[0]));
        if (expected == QStringLiteral("FtpCaFile")) {
            QVERIFY(m_messages[0].contains(QStringLiteral("FtpTls")));
            QVERIFY(m_messages[0].contains(Settings::filePath()));
        }
        QCOMPARE(server->file(QStringLiteral("dobran_data_file.txt")), QByteArray("<missing>"));
        QVERIFY(m_urls.urls.isEmpty());
    }
    QTRY_COMPARE(connectionsTo(server->port), 0);
}

void TestUpload::settingsValuesAreVerbatim()
{
    // A settings file written by hand gives every value as it stands up to the end of its line, so a password with "," ";" "\\" quotes "=" "#" and blanks logs in.
    const QString odd = QStringLiteral("p, w;x\\y\"z\"=1 #2 ;3");
    // Needs a server of its own because the password is fixed when the process starts, and the
    // shared one runs with the usual password.
    FtpServer server;
    server.password = odd;
    QVERIFY(server.start());
    const QString path = m_dir.filePath(QStringLiteral("Dobrant.conf"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Mixes what a hand-written file may hold: comments with '#' and ';', a section heading,
        // an empty line and blanks around "=". The blanks before and after the password are
        // dropped, while those inside it stay, as do '#' and ';', which begin a comment only at
        // the start of a line.
        f.write(QStringLiteral("# the score board\n[General]\n; a comment\n"
                               "ScoreBoardHost = 127.0.0.1\nScoreBoardFtpPort=%1\n\n"
                               "FtpUserName=%2\nFtpPassword =  %3  \n")
                    .arg(QString::number(server.port), User, odd)
                    .toUtf8());
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Settings::SetSettingsFile(path);
    // Checks the reading of the file by itself first, so a fault there is not mistaken for a
    // failed login.
    QCOMPARE(Settings::FtpPassword(), odd);

    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    clickUpload(w);
    QCOMPARE(m_messages, QStringList{});
    QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("Ana;3;;"));
    for (const QString &m : std::as_const(m_messages))
        QVERIFY(!m.contains(odd));
}

// Replaces the file written by init() with one whose host is empty. The window still opens; the
// refusal comes with the click.
void TestUpload::unconfiguredScoreBoard()
{
    // Without a score-board host, "Upload" says so and names the settings file to edit.
    writeSettings(QString(), Password, QFile::ReadOwner | QFile::WriteOwner);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    clickUpload(w);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("not configured")));
    QVERIFY(m_messages[0].contains(Settings::filePath()));
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(leftoverDataFiles(), QStringList{});
}

void TestUpload::warnsAboutReadableSettings()
{
    // A settings file that others can read draws one warning naming it, and the upload still goes ahead.
    writeSettings(QStringLiteral("127.0.0.1"), Password, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    clickUpload(w);
    // The one message is the warning and not an error: the data file has arrived and the page has
    // been opened.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(Settings::filePath()));
    QVERIFY(m_messages[0].contains(QStringLiteral("read by other users")));
    QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")), QByteArray("Ana;3;;"));
    QCOMPARE(m_urls.urls.size(), 1);
}

// The counterpart of writeSettings() for a server that a test starts itself: port and password
// come from that server, and the permissions are owner-only. The text in "more" is added after the
// last line as it stands.
void TestUpload::writeSettingsFor(const FtpServer &server, const QString &more)
{
    const QString path = m_dir.filePath(QStringLiteral("Dobrant.conf"));
    QFile::remove(path);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("ScoreBoardHost=127.0.0.1\nScoreBoardFtpPort=%1\nFtpUserName=%2\nFtpPassword=%3\n%4")
                    .arg(QString::number(server.port), User, server.password, more)
                    .toUtf8());
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Settings::SetSettingsFile(path);
}

// Plants a data file with known contents, so a test can tell "left alone" from "replaced" and from
// "deleted". It writes to the disk directly, so it works whether or not the server is running.
static void putOldDataFile(const FtpServer &server)
{
    QFile old(server.folder() + QStringLiteral("/dobran_data_file.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
}

// The rows without an expected text must get through on passive connections, also when the value
// is written with a capital. An unknown mode is turned down by the program itself, while the 502
// text comes from the server.
void TestUpload::passiveByDefault_data()
{
    QTest::addColumn<QString>("setting");  // the FtpMode line, or none
    QTest::addColumn<QString>("expected"); // part of the message; empty: the upload goes through
    QTest::newRow("default") << "" << "";
    QTest::newRow("passive") << "FtpMode=Passive" << "";
    QTest::newRow("active") << "FtpMode=active" << "502 Active mode is refused here.";
    QTest::newRow("unknown") << "FtpMode=sideways" << "must be passive or active";
}

void TestUpload::passiveByDefault()
{
    // Against a server that refuses active mode (as behind NAT), the upload goes through passive data
    // connections unless FtpMode=active asks otherwise; then the message gives the server's own reply.
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    FtpServer server;
    server.options = QStringList{QStringLiteral("--no-active")};
    QVERIFY(server.start());
    writeSettingsFor(server, setting + QLatin1Char('\n'));
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(m_face);
    clickUpload(w);
    if (expected.isEmpty()) {
        QCOMPARE(m_messages, QStringList{});
        QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), "Ana;3;;" + PictureStoredName(m_face).toLatin1() + ";");
        QCOMPARE(server.file(PictureStoredName(m_face)), contents(m_face));
        QCOMPARE(m_urls.urls.size(), 1);
    } else {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(expected), qPrintable(m_messages[0]));
        QVERIFY2(!m_messages[0].contains(QStringLiteral("inet_ntop")), qPrintable(m_messages[0]));
        QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("<missing>"));
        QVERIFY(m_urls.urls.isEmpty());
    }
}

void TestUpload::refusalShowsTheServersReply()
{
    // A server that refuses to store says why, and the message shows its reply and names the file being sent
    // instead of a harmless line libcurl logged first.
    FtpServer server;
    server.writable = false;
    QVERIFY(server.start());
    writeSettingsFor(server);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(m_face);
    clickUpload(w);
    QCOMPARE(m_messages.size(), 1);
    const QString &m = m_messages[0];
    QVERIFY2(m.contains(QStringLiteral("550 Not enough privileges")), qPrintable(m));
    QVERIFY2(m.contains(m_face) && m.contains(QStringLiteral("Ana")), qPrintable(m));
    QVERIFY2(!m.contains(QStringLiteral("inet_ntop")), qPrintable(m));
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(w->uploadButton->text(), QStringLiteral("Upload"));
}

void TestUpload::slowServerCancelledFromTheWindow_data()
{
    QTest::addColumn<bool>("escape"); // Escape, or a click on the button that now reads "Cancel"
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void TestUpload::slowServerCancelledFromTheWindow()
{
    // Against a server that answers each command 20 s late the window keeps answering, "Upload" reads "Cancel",
    // and the user's Cancel (or Escape) ends the upload within a few seconds, with nothing sent and no message.
    QFETCH(bool, escape);
    FtpServer server;
    server.options = QStringList{QStringLiteral("--delay"), QStringLiteral("20")};
    QVERIFY(server.start());
    putOldDataFile(server);
    writeSettingsFor(server);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSignalSpy ended(w, &UploadWindow::uploadEnded);
    QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    QVERIFY(w->sending());
    QCOMPARE(w->uploadButton->text(), QStringLiteral("Cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(connectionsTo(server.port) >= 1, 15000); // the event loop turns meanwhile
    QTest::qWait(300);
    QVERIFY(w->sending());

    QElapsedTimer clock;
    clock.start();
    if (escape)
        QTest::keyClick(w, Qt::Key_Escape);
    else
        QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    QVERIFY(ended.wait(15000));
    QVERIFY2(clock.elapsed() < 15000, "the cancel waited for the server");
    QCOMPARE(ended.size(), 1);
    QCOMPARE(m_messages, QStringList{});
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Cancelled"));
    QCOMPARE(w->uploadButton->text(), QStringLiteral("Upload"));
    QVERIFY(w->isVisible()); // Escape cancelled; it did not close the window
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
    QTRY_COMPARE(connectionsTo(server.port), 0);
    QCOMPARE(leftoverDataFiles(), QStringList{});
}

void TestUpload::overallTimeLimit()
{
    // An upload that outlasts the overall time limit is stopped with a message, and the board keeps its data file.
    FtpServer server;
    server.options = QStringList{QStringLiteral("--delay"), QStringLiteral("20")};
    QVERIFY(server.start());
    putOldDataFile(server);
    writeSettingsFor(server);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    // Far shorter than the 20-second delay, so the limit is reached while the upload waits for an
    // answer. The message gives the value in seconds: 1500 ms reads as 1.5.
    w->overallTimeLimitMs = 1500;
    clickUpload(w);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QStringLiteral("took longer than 1.5 seconds")), qPrintable(m_messages[0]));
    QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(leftoverDataFiles(), QStringList{});
}

void TestUpload::quitWhileUploadingEndsTheUpload()
{
    // The program quits (its last window closed) while an upload waits on a server that answers 20 s late: the
    // upload is cancelled and its window goes as the event loop ends, and the program exits at once and cleanly.
    FtpServer server;
    server.options = QStringList{QStringLiteral("--delay"), QStringLiteral("20")};
    QVERIFY(server.start());
    putOldDataFile(server);
    writeSettingsFor(server);
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-while-uploading"), Settings::filePath()});
    QVERIFY(program.waitForFinished(60000));
    const QByteArray said = program.readAll();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, said.constData());
    QVERIFY2(said.contains("sending\n") && said.contains("window gone\n"), said.constData());
    QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
    QTRY_COMPARE(connectionsTo(server.port), 0);
}

void TestUpload::serverThatRenamesNothingOntoAFile()
{
    // A server that renames nothing onto an existing file still gets the new data file, and a picture sent again.
    FtpServer server;
    server.options = QStringList{QStringLiteral("--no-replace")};
    QVERIFY(server.start());
    putOldDataFile(server);
    writeSettingsFor(server);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(m_face);
    for (int round = 0; round < 2; ++round) {
        clickUpload(w);
        QCOMPARE(m_messages, QStringList{});
        QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), "Ana;3;;" + PictureStoredName(m_face).toLatin1() + ";");
        QCOMPARE(server.file(PictureStoredName(m_face)), contents(m_face));
    }
    QCOMPARE(server.copies().size(), 2);
    QCOMPARE(QDir(server.folder()).entryList({QStringLiteral("dobran_part_*")}, QDir::Files), QStringList{});
}

void TestUpload::interruptedPictureKeepsTheOldDataFile()
{
    // A connection lost in the middle of a slowly sent picture leaves the board as it was: the old data file, no
    // picture under its name, and a message naming the picture.
    FtpServer server;
    server.options = QStringList{QStringLiteral("--throttle"), QStringLiteral("20000")};
    QVERIFY(server.start());
    putOldDataFile(server);
    writeSettingsFor(server);
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    w->pictureBoxes[0]->setChecked(true);
    w->pictureEdits[0]->setText(m_big);
    QSignalSpy ended(w, &UploadWindow::uploadEnded);
    QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->progressBar->maximum() == 300000 && w->progressBar->value() > 0, 30000);
    QVERIFY(w->sending());
    server.stop();
    QVERIFY(ended.wait(60000));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(m_big), qPrintable(m_messages[0]));
    QCOMPARE(server.file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
    QVERIFY(!QFile::exists(server.folder() + QLatin1Char('/') + PictureStoredName(m_big)));
    QCOMPARE(server.copies(), QStringList{});
    QVERIFY(m_urls.urls.isEmpty());
}

void TestUpload::scoreBoardPage_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("opened"); // empty: refused with a message before anything is sent
    // Without the setting the address is built from the host and the board's usual path.
    QTest::newRow("not set") << "" << "http://127.0.0.1/dobran/dobran_data.php";
    // Port, path and query must all reach the browser unchanged.
    QTest::newRow("https, port and path") << "ScoreBoardPage=https://board.example.org:8443/games/dobran_data.php?x=1"
                                          << "https://board.example.org:8443/games/dobran_data.php?x=1";
    // A web address is needed: a file address has the wrong scheme, and a bare word has none.
    QTest::newRow("a file") << "ScoreBoardPage=file:///etc/passwd" << "";
    QTest::newRow("no address") << "ScoreBoardPage=board" << "";
}

void TestUpload::scoreBoardPage()
{
    // ScoreBoardPage sends the browser to a board on HTTPS, another port or another path; anything but a web
    // address is refused before the upload.
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    putOldDataFile(*m_server);
    writeSettingsFor(*m_server, setting + QLatin1Char('\n'));
    // init() and initTestCase() deal with http alone, so without this the https row would go to
    // the real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    UploadWindow *w = newWindow({QStringLiteral("Ana")}, {3});
    clickUpload(w);
    // Taken back before the checks, because a failed check returns from the function at once and
    // would leave the handler registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    if (opened.isEmpty()) {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QStringLiteral("ScoreBoardPage")), qPrintable(m_messages[0]));
        QCOMPARE(m_server->file(QStringLiteral("dobran_data_file.txt")), QByteArray("old"));
        QVERIFY(m_urls.urls.isEmpty());
    } else {
        QCOMPARE(m_messages, QStringList{});
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(opened)});
    }
}

// Started as: tst_upload --quit-while-uploading SETTINGS. A program whose one
// window is closed while its upload window sends; says what is left of the
// upload once the event loop has ended.
int QuitWhileUploading(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Settings::SetSettingsFile(QString::fromLocal8Bit(argv[2]));
    SetMessageHandler([](const QString &text) { std::printf("message: %s\n", qPrintable(text)); });
    QWidget main; // closing the last window quits
    main.show();
    UploadWindow *upload = ShowUploadWindow(FinishedGameLink({QStringLiteral("Ana")}, {3}));
    upload->DeleteWhenDone(); // as the game's own results window opens it
    const QPointer<UploadWindow> watched(upload);
    QTimer::singleShot(0, upload, [&] {
        QTest::mouseClick(upload->uploadButton, Qt::LeftButton);
        // Quit once the server holds the connection, its answers still to come.
        const bool waiting = QTest::qWaitFor([&] { return connectionsTo(Settings::ScoreBoardFtpPort()) >= 1; }, 15000);
        std::printf("%s\n", waiting && upload->sending() ? "sending" : "not sending");
        main.close();
    });
    const int code = app.exec();
    std::printf("%s\n", !watched ? "window gone" : watched->sending() ? "still sending" : "window left");
    std::fflush(stdout);
    return code;
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--quit-while-uploading") == 0)
        return QuitWhileUploading(argc, argv);
    QApplication app(argc, argv);
    TestUpload test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_upload.moc"
