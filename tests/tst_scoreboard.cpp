// The score board end to end: the upload window stores games on a real FTP
// server (pyftpdlib), PHP's built-in web server runs scoreboard/dobran_data.php
// over the same folder, and the page is read over HTTP and in Chromium.

#include "LocalPorts.h"
#include "UploadSheet.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "results/ScoreBoardUpload.h"
#include "results/UploadWindow.h"
#include "rules/Game.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString User = QStringLiteral("dobrant");
const QString Password = QStringLiteral("b0ard-Pa55");
// A name with letters of Windows-1252's 0x80-0x9F range (Ž) and of its upper half (á).
const QString Ziga = QStringLiteral("Žiga Novák");
const QString ZigaListed = QStringLiteral("ŽigaNovák"); // the upload window drops blanks
const QString Script = QStringLiteral("<script>alert(1)</script> & \"quotes\"");
const QString ScriptEscaped = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quotes&quot;");
const QRgb PictureColour = qRgb(200, 20, 140);

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("DOBRANT_SOURCE_DIR", QStringLiteral(".")) + QLatin1Char('/') + relative;
}

// A server process started by the test and killed with it. $PORT in its
// arguments becomes 0: it binds a port of its own and says which, php -S on
// its error output, tests/ftp_server.py as "port N".
struct Server {
    std::unique_ptr<QProcess> process;
    int port = 0;

    bool start(const QString &program, const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        const bool php = program == QLatin1String("php");
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        // php -S says it has started on its error output, which then logs every request.
        if (php)
            process->setStandardOutputFile(QProcess::nullDevice());
        else
            process->setStandardErrorFile(QProcess::nullDevice());
        QStringList withPort = args;
        withPort.replaceInStrings(QStringLiteral("$PORT"), QStringLiteral("0"));
        process->start(program, withPort);
        if (!process->waitForStarted(5000)) {
            qWarning("%s cannot be run: %s", qPrintable(program), qPrintable(process->errorString()));
            return false;
        }
        const QRegularExpression reported(php ? QStringLiteral("Development Server \\(http://[^)]*:(\\d+)\\) started")
                                              : QStringLiteral("^port (\\d+)$"),
                                          QRegularExpression::MultilineOption);
        QByteArray said;
        port = ReadReportedPort(*process, reported, &said);
        if (port == 0)
            qWarning("%s did not start: %s", qPrintable(program), said.constData());
        return port != 0 && WaitForPort(port, *process);
    }
    ~Server()
    {
        if (process) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
};

struct Page {
    int status = 0;
    QByteArray body;
    QList<QByteArray> headers;
    QString html() const { return QString::fromUtf8(body); }
};

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// The texts of one kind of cell in one section of the page, in page order.
QStringList cells(const QString &html, const QString &section, const QString &cellClass)
{
    const qsizetype from = html.indexOf(QStringLiteral("<section id=\"%1\"").arg(section));
    const qsizetype to = html.indexOf(QStringLiteral("</section>"), from);
    if (from < 0 || to < 0)
        return {QStringLiteral("<no section %1>").arg(section)};
    const QString part = html.mid(from, to - from);
    QStringList found;
    const QRegularExpression cell(QStringLiteral("<td class=\"%1\"[^>]*>(.*?)</td>").arg(cellClass));
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QRegularExpressionMatch &m : cell.globalMatch(part))
        found << m.captured(1).remove(tag);
    return found;
}

QStringList names(const QString &html, const QString &section) { return cells(html, section, QStringLiteral("name")); }
// The games of the history section, newest first: each its players' names, best first.
QStringList games(const QString &html)
{
    QStringList found;
    const QRegularExpression player(QStringLiteral("<span class=\"player\"><a [^>]*>([^<]*)</a>"));
    const qsizetype from = html.indexOf(QStringLiteral("<section id=\"history\""));
    const qsizetype to = html.indexOf(QStringLiteral("</section>"), from);
    const QString part = html.mid(from, to - from);
    const QRegularExpression cell(QStringLiteral("<td class=\"players\"[^>]*>(.*?)</td>"));
    for (const QRegularExpressionMatch &m : cell.globalMatch(part)) {
        QStringList namesOfGame;
        for (const QRegularExpressionMatch &p : player.globalMatch(m.captured(1)))
            namesOfGame << p.captured(1);
        found << namesOfGame.join(QLatin1Char(' '));
    }
    return found;
}
QStringList scores(const QString &html, const QString &section) { return cells(html, section, QStringLiteral("n score")); }

} // namespace

class TestScoreBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void twoGamesEndToEnd();
    void twoUploadsWithoutAViewBetween();
    void samePictureNameDifferentPictures();
    void semicolonsTypedIntoNameAndComment();
    void simultaneousUploadsEachWhole();
    void browserShowsThePage();
    void playerPageAndPaging();
    void databaseStaysPrivate();
    void boardOfOlderVersions();
    void boardWithoutItsDatabase();
    void dataFileLines_data();
    void dataFileLines();

private:
    Page fetch(const QString &path);
    UploadWindow *prepare(const QStringList &names, const QList<int> &totals, const QStringList &comments,
                    const QStringList &pictures);
    void upload(const QStringList &names, const QList<int> &totals, const QStringList &comments,
                const QStringList &pictures);
    void sent(UploadWindow *w);
    QString folder() const { return m_dir.filePath(QStringLiteral("site/dobran")); }
    QString database() const { return m_dir.filePath(QStringLiteral("data/dobran_scores.sqlite")); }
    void writeCopy(const QByteArray &bytes);
    bool runChromium(const QStringList &args, QByteArray *out);
    QString picture(const QString &name, QRgb colour);

    QTemporaryDir m_dir;
    Server m_ftp, m_web;
    UrlRecorder m_urls;
    QStringList m_messages;
    MainWindowLink m_link;
    QString m_picture;
    QNetworkAccessManager m_net;
    bool m_bothGamesUp = false;
    int m_copies = 0;
    std::vector<std::unique_ptr<UploadWindow>> m_windows;
};

void TestScoreBoard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The game's settings, where a player keeps them.
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Dobrant")));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("TMPDIR", m_dir.path().toLocal8Bit());

    // The board: the FTP user's home is the web root, which holds dobran/ with the page; the database lies
    // outside the web root, as serve-local keeps it.
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
    QVERIFY(QFile::copy(sourceFile(QStringLiteral("scoreboard/dobran_data.php")),
                        folder() + QStringLiteral("/dobran_data.php")));
    const QString site = m_dir.filePath(QStringLiteral("site"));
    // Like most hosted servers, it refuses active data connections.
    QVERIFY2(m_ftp.start(QStringLiteral("/usr/bin/python3"),
                         {sourceFile(QStringLiteral("tests/ftp_server.py")), QStringLiteral("$PORT"), site, User, Password,
                          QStringLiteral("--no-active")}),
             "pyftpdlib did not start (Debian package python3-pyftpdlib)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DOBRANT_BOARD_DB"), database());
    QVERIFY2(m_web.start(QStringLiteral("php"),
                         {QStringLiteral("-S"), QStringLiteral("127.0.0.1:$PORT"), QStringLiteral("-t"), site,
                          sourceFile(QStringLiteral("scoreboard/local-router.php"))},
                         env),
             "php -S did not start (Debian packages php-cli, php-sqlite3)");

    QFile conf(config + QStringLiteral("/Dobrant/Dobrant.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("ScoreBoardHost=127.0.0.1\nScoreBoardFtpPort=%1\nFtpUserName=%2\nFtpPassword=%3\n"
                              "ScoreBoardPage=http://127.0.0.1:%4/dobran/dobran_data.php\n")
                   .arg(m_ftp.port)
                   .arg(User, Password)
                   .arg(m_web.port)
                   .toUtf8());
    conf.close();
    QVERIFY(conf.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    // A picture with a colour of its own, to be found again on screen.
    m_picture = picture(QStringLiteral("ziga.png"), PictureColour);

    m_net.setProxy(QNetworkProxy::NoProxy);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

QString TestScoreBoard::picture(const QString &name, QRgb colour)
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter(&picture).fillRect(16, 16, 32, 32, Qt::yellow);
    return picture.save(path) ? path : QString();
}

void TestScoreBoard::init()
{
    m_messages.clear();
    m_urls.urls.clear();
    SetMessageHandler([this](const QString &t) { m_messages << t; });
}

void TestScoreBoard::cleanup()
{
    m_windows.clear();
    SetMessageHandler(nullptr);
    SetOpenFileHandler(nullptr);
}

void TestScoreBoard::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

Page TestScoreBoard::fetch(const QString &path)
{
    QUrl url(QStringLiteral("http://127.0.0.1"));
    url.setPort(m_web.port);
    url = url.resolved(QUrl(path));
    std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(url)));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    if (!done.wait(20000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->rawHeaderList()};
}

// One finished game's upload window as a player fills it: the comments, and a picture chosen through each
// picture box.
UploadWindow *TestScoreBoard::prepare(const QStringList &seatNames, const QList<int> &totals, const QStringList &comments,
                                const QStringList &pictures)
{
    const int n = int(seatNames.size());
    m_link = FinishedGameLink(seatNames, totals);
    m_windows.emplace_back(ShowUploadWindow(m_link));
    UploadWindow *w = m_windows.back().get();
    for (int s = 0; s < n; ++s) {
        w->uploadGrid->item(s, 2)->setText(comments[s]);
        if (pictures[s].isEmpty())
            continue;
        SetOpenFileHandler([&](QWidget *, const QString &) { return pictures[s]; });
        QTest::mouseClick(w->pictureBoxes[s], Qt::LeftButton);
    }
    return w;
}

// The click on "Upload" has run its course: no message, and the browser went to the board's page.
void TestScoreBoard::sent(UploadWindow *w)
{
    QTRY_VERIFY_WITH_TIMEOUT(!w->sending(), 90000);
    QCoreApplication::processEvents();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(w->statusPanels[0]->text(), QStringLiteral("Comlpeted"));
    QVERIFY(!m_urls.urls.isEmpty());
    const QUrl opened = m_urls.urls.takeFirst();
    QCOMPARE(opened.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(opened.port(), m_web.port); // ScoreBoardPage
    QCOMPARE(opened.path(), QStringLiteral("/dobran/dobran_data.php"));
}

void TestScoreBoard::upload(const QStringList &seatNames, const QList<int> &totals, const QStringList &comments,
                            const QStringList &pictures)
{
    UploadWindow *w = prepare(seatNames, totals, comments, pictures);
    QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    sent(w);
}

void TestScoreBoard::writeCopy(const QByteArray &bytes)
{
    // As the game stores an upload: its own copy under a name no other upload has.
    const QString name = UploadCopyName(QDateTime::currentDateTimeUtc(), quint64(0xC0FFEE00 + ++m_copies));
    QFile f(folder() + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestScoreBoard::twoGamesEndToEnd()
{
    // Two games uploaded one after the other show on the page, each ranked by points, decoded and escaped, with
    // the picture served from the board under its stored name; fetching again adds nothing.
    upload({Ziga, QStringLiteral("Ana")}, {212, 187}, {Script, QStringLiteral("gg")}, {m_picture, QString()});
    if (QTest::currentTestFailed())
        return;
    Page page = fetch(QStringLiteral("/dobran/dobran_data.php"));
    QCOMPARE(page.status, 200);
    QString html = page.html();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{ZigaListed, QStringLiteral("Ana")}));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(html.contains(ScriptEscaped));
    const QString stored = PictureStoredName(m_picture);
    QVERIFY(html.contains(QStringLiteral("<img src=\"%1\"").arg(stored)));
    Page served = fetch(QStringLiteral("/dobran/") + stored);
    QCOMPARE(served.status, 200);
    QFile original(m_picture);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(served.body, original.readAll());

    // The second game lists its lower score first; the page ranks it by points.
    upload({QStringLiteral("Cy"), QStringLiteral("Bo")}, {90, 250}, {QStringLiteral("again"), QString()},
           {QString(), QString()});
    if (QTest::currentTestFailed())
        return;
    page = fetch(QStringLiteral("/dobran/dobran_data.php"));
    html = page.html();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Bo"), QStringLiteral("Cy")}));
    QCOMPARE(scores(html, QStringLiteral("latest")), (QStringList{QStringLiteral("250"), QStringLiteral("90")}));
    QCOMPARE(games(html), (QStringList{QStringLiteral("Bo Cy"), ZigaListed + QStringLiteral(" Ana")}));
    const QStringList best{QStringLiteral("Bo"), ZigaListed, QStringLiteral("Ana"), QStringLiteral("Cy")};
    QCOMPARE(names(html, QStringLiteral("best")), best);
    QCOMPARE(scores(html, QStringLiteral("best")),
             (QStringList{QStringLiteral("250"), QStringLiteral("212"), QStringLiteral("187"), QStringLiteral("90")}));
    QVERIFY(html.contains(ScriptEscaped)); // the first game's comment, now among the best
    QCOMPARE(html.count(QStringLiteral("<img src=\"%1\"").arg(stored)), 1);
    QVERIFY(!html.contains(QStringLiteral("malformed")));

    const Page again = fetch(QStringLiteral("/dobran/dobran_data.php"));
    QCOMPARE(again.status, 200);
    QCOMPARE(again.body, page.body);
    m_bothGamesUp = true;
}

void TestScoreBoard::twoUploadsWithoutAViewBetween()
{
    // Two uploads that nobody looks at in between are both recorded, and the same lines sent again later make a
    // game of their own.
    const QString before = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    const QStringList earlier = games(before);
    upload({QStringLiteral("Eli"), QStringLiteral("Fay")}, {120, 130}, {QString(), QString()}, {QString(), QString()});
    upload({QStringLiteral("Gus")}, {140}, {QString()}, {QString()});
    upload({QStringLiteral("Eli"), QStringLiteral("Fay")}, {120, 130}, {QString(), QString()}, {QString(), QString()});
    const QString html = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    QCOMPARE(games(html).mid(0, 3),
             (QStringList{QStringLiteral("Fay Eli"), QStringLiteral("Gus"), QStringLiteral("Fay Eli")}));
    QCOMPARE(games(html).mid(3), earlier.mid(0, qMax(0, int(games(html).size()) - 3)));
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Fay"), QStringLiteral("Eli")}));
}

void TestScoreBoard::samePictureNameDifferentPictures()
{
    // Two seats whose pictures are both called me.png keep their own pictures on the board.
    const QString red = picture(QStringLiteral("hana/me.png"), qRgb(220, 30, 30));
    const QString blue = picture(QStringLiteral("ivo/me.png"), qRgb(30, 30, 220));
    upload({QStringLiteral("Hana"), QStringLiteral("Ivo")}, {200, 100}, {QString(), QString()}, {red, blue});
    const QString html = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    for (const QString &path : {red, blue}) {
        const QString stored = PictureStoredName(path);
        QVERIFY2(html.contains(QStringLiteral("<img src=\"%1\"").arg(stored)), qPrintable(stored));
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(fetch(QStringLiteral("/dobran/") + stored).body, original.readAll());
    }
    QVERIFY(PictureStoredName(red) != PictureStoredName(blue));
}

void TestScoreBoard::semicolonsTypedIntoNameAndComment()
{
    // A ';' in a seat's name and one typed into a comment split no field: the line reaches the page whole, with
    // ',' in their place.
    UploadWindow *w = prepare({QStringLiteral("Jo;Jo"), QStringLiteral("Kim")}, {111, 99}, {QString(), QString()},
                        {QString(), QString()});
    QCOMPARE(w->uploadGrid->item(0, 0)->text(), QStringLiteral("Jo,Jo"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTableWidget *grid = w->uploadGrid;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    QTest::keyClick(grid, 'n');
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ice;face.png"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(grid->item(0, 2)->text(), QStringLiteral("nice;face.png"));
    QTest::mouseClick(w->uploadButton, Qt::LeftButton);
    sent(w);
    QFile data(folder() + QStringLiteral("/dobran_data_file.txt"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), QByteArray("Jo,Jo;111;nice,face.png;\r\nKim;99;;"));
    const QString html = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Jo,Jo"), QStringLiteral("Kim")}));
    QVERIFY(html.contains(QStringLiteral(">nice,face.png</td>")));
    QVERIFY(!html.contains(QStringLiteral("malformed")));
}

void TestScoreBoard::simultaneousUploadsEachWhole()
{
    // Two tables uploading at the same moment each get their whole game on the board, and the data file holds
    // one of the two games whole.
    UploadWindow *first = prepare({QStringLiteral("Lu"), QStringLiteral("Max")}, {150, 160},
                            {QStringLiteral("table one"), QStringLiteral("table one")}, {m_picture, QString()});
    UploadWindow *second = prepare({QStringLiteral("Ned"), QStringLiteral("Ola"), QStringLiteral("Pia")}, {170, 180, 190},
                             {QStringLiteral("table two"), QString(), QStringLiteral("table two")},
                             {QString(), QString(), QString()});
    QTest::mouseClick(first->uploadButton, Qt::LeftButton);
    QTest::mouseClick(second->uploadButton, Qt::LeftButton);
    QVERIFY(first->sending() && second->sending());
    sent(first);
    sent(second);
    const QString html = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    const QStringList recent = games(html).mid(0, 2);
    QVERIFY2(recent.contains(QStringLiteral("Max Lu")) && recent.contains(QStringLiteral("Pia Ola Ned")),
             qPrintable(recent.join(QLatin1Char('|'))));
    QFile data(folder() + QStringLiteral("/dobran_data_file.txt"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QByteArray bytes = data.readAll();
    QVERIFY2(bytes == "Lu;150;table one;" + PictureStoredName(m_picture).toLatin1() + ";\r\nMax;160;table one;"
                 || bytes == "Ned;170;table two;\r\nOla;180;;\r\nPia;190;table two;",
             bytes.constData());
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("dobran_part_*")}, QDir::Files), QStringList{});
}

void TestScoreBoard::playerPageAndPaging()
{
    // A player's name leads to that player's games with best and average; the list of games is paged, newest first.
    const QString html = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    QVERIFY(html.contains(QStringLiteral("<a href=\"dobran_data.php?player=Eli\">Eli</a>")));
    const QString eli = fetch(QStringLiteral("/dobran/dobran_data.php?player=Eli")).html();
    QVERIFY2(eli.contains(QStringLiteral("2 games,\nbest <strong>120</strong>,\naverage <strong>120.0</strong>")),
             qPrintable(eli));
    QCOMPARE(scores(eli, QStringLiteral("player")), (QStringList{QStringLiteral("120"), QStringLiteral("120")}));
    const QString ziga = fetch(QStringLiteral("/dobran/dobran_data.php?player=") + QString::fromLatin1(QUrl::toPercentEncoding(ZigaListed))).html();
    QCOMPARE(scores(ziga, QStringLiteral("player")), QStringList{QStringLiteral("212")});
    const QString nobody = fetch(QStringLiteral("/dobran/dobran_data.php?player=%3Cb%3E")).html();
    QVERIFY(nobody.contains(QStringLiteral("No results of this name.")));
    QVERIFY(!nobody.contains(QStringLiteral("<b>")));

    // More games than one page holds: the second page goes on with older ones.
    for (int i = 0; i < 12; ++i)
        writeCopy(QStringLiteral("Q%1;%2;;").arg(i).arg(i).toLatin1());
    const QString first = fetch(QStringLiteral("/dobran/dobran_data.php")).html();
    QCOMPARE(games(first).size(), 10);
    QCOMPARE(games(first).first(), QStringLiteral("Q11"));
    QVERIFY(first.contains(QStringLiteral("href=\"dobran_data.php?page=2\"")));
    const QString second = fetch(QStringLiteral("/dobran/dobran_data.php?page=2")).html();
    QCOMPARE(games(second).mid(0, 2), (QStringList{QStringLiteral("Q1"), QStringLiteral("Q0")}));
    QCOMPARE(fetch(QStringLiteral("/dobran/dobran_data.php?page=x")).status, 200);
}

void TestScoreBoard::databaseStaysPrivate()
{
    // The database lies outside the served folder, nothing serves it, and no answer names PHP.
    QVERIFY(QFile::exists(database()));
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("site"))).entryList({QStringLiteral("*.sqlite*")}, QDir::Files).isEmpty());
    QVERIFY(QDir(folder()).entryList({QStringLiteral("*.sqlite*")}, QDir::Files).isEmpty());
    for (const QString &path : {QStringLiteral("/dobran/dobran_data.php"), QStringLiteral("/dobran/x.sqlite"),
                                QStringLiteral("/dobran_scores.sqlite"), QStringLiteral("/data/dobran_scores.sqlite")}) {
        const Page page = fetch(path);
        QVERIFY(!page.headers.contains("X-Powered-By"));
        if (path.contains(QStringLiteral("sqlite")))
            QCOMPARE(page.status, 404);
    }
}

bool TestScoreBoard::runChromium(const QStringList &args, QByteArray *out)
{
    const QString profile = m_dir.filePath(QStringLiteral("chromium-profile"));
    QDir().mkpath(profile);
    QUrl url(QStringLiteral("http://127.0.0.1/dobran/dobran_data.php"));
    url.setPort(m_web.port);
    // Headless, private, and silent: no sandbox (tests may run as root) and
    // no background traffic beyond the page itself.
    const QStringList common{
        QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
        QStringLiteral("--disable-dev-shm-usage"), QStringLiteral("--user-data-dir=") + profile,
        QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"), QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-default-apps"), QStringLiteral("--disable-domain-reliability"),
        QStringLiteral("--disable-client-side-phishing-detection"), QStringLiteral("--dns-prefetch-disable"),
        QStringLiteral("--metrics-recording-only"), QStringLiteral("--hide-scrollbars"),
        QStringLiteral("--timeout=10000")};
    QProcess chromium;
    chromium.setStandardErrorFile(QProcess::nullDevice());
    chromium.start(QStringLiteral("chromium"), common + args + QStringList{url.toString()});
    if (!chromium.waitForStarted(10000))
        return false;
    if (!chromium.waitForFinished(90000)) {
        chromium.kill();
        chromium.waitForFinished(5000);
        return false;
    }
    if (out)
        *out = chromium.readAllStandardOutput();
    return chromium.exitStatus() == QProcess::NormalExit;
}

void TestScoreBoard::browserShowsThePage()
{
    // In a real browser the page builds no script element from a comment or a name, and its screenshot shows
    // the uploaded picture.
    QVERIFY2(m_bothGamesUp, "needs the games of twoGamesEndToEnd");
    QByteArray dom;
    QVERIFY2(runChromium({QStringLiteral("--dump-dom")}, &dom), "chromium did not run (Debian package chromium)");
    const QString text = QString::fromUtf8(dom);
    QVERIFY(text.contains(QStringLiteral("<section id=\"best\"")));
    QVERIFY(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(text.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    QVERIFY(text.contains(ZigaListed));

    // Kept beside the test program, to be looked at.
    const QString shot = QDir::current().absoluteFilePath(QStringLiteral("tst_scoreboard_page.png"));
    QFile::remove(shot);
    QVERIFY(runChromium({QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=1000,1700")}, nullptr));
    QImage image(shot);
    QVERIFY2(!image.isNull(), "no screenshot");
    qInfo("screenshot: %s", qPrintable(shot));
    int pictureDots = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            colours.insert(p);
            if (qAbs(qRed(p) - qRed(PictureColour)) < 12 && qAbs(qGreen(p) - qGreen(PictureColour)) < 12
                && qAbs(qBlue(p) - qBlue(PictureColour)) < 12)
                ++pictureDots;
        }
    }
    QVERIFY2(colours.size() > 20, "the screenshot is blank");
    QVERIFY2(pictureDots > 1000, qPrintable(QStringLiteral("the picture shows %1 dots of its colour").arg(pictureDots)));
}

void TestScoreBoard::boardOfOlderVersions()
{
    // A board whose history predates the upload copies keeps it, and a folder that older versions of the game
    // fill (no copies, only the data file) records each new content of the data file once.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath(QStringLiteral("site"));
    const QString board = site + QStringLiteral("/dobran");
    const QString db = dir.filePath(QStringLiteral("old.sqlite"));
    QVERIFY(QDir().mkpath(board));
    QVERIFY(QFile::copy(sourceFile(QStringLiteral("scoreboard/dobran_data.php")), board + QStringLiteral("/dobran_data.php")));
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("$d = new PDO('sqlite:%1');"
                              "$d->exec('CREATE TABLE uploads (id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, seen_at INTEGER NOT NULL)');"
                              "$d->exec('CREATE TABLE results (id INTEGER PRIMARY KEY, upload_id INTEGER NOT NULL, line INTEGER NOT NULL,"
                              " name TEXT NOT NULL, score INTEGER NOT NULL, comment TEXT NOT NULL, picture BLOB NOT NULL)');"
                              "$d->exec(\"INSERT INTO uploads VALUES (1, 'abc', 1700000000)\");"
                              "$d->exec(\"INSERT INTO results VALUES (1, 1, 0, 'Oldie', 333, 'from before', '')\");")
                   .arg(db)});
    QVERIFY(php.waitForFinished(30000) && php.exitCode() == 0);

    Server web;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DOBRANT_BOARD_DB"), db);
    QVERIFY(web.start(QStringLiteral("php"),
                      {QStringLiteral("-S"), QStringLiteral("127.0.0.1:$PORT"), QStringLiteral("-t"), site,
                       sourceFile(QStringLiteral("scoreboard/local-router.php"))},
                      env));
    const auto view = [&] {
        QUrl url(QStringLiteral("http://127.0.0.1/dobran/dobran_data.php"));
        url.setPort(web.port);
        std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(url)));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        return done.wait(20000) ? QString::fromUtf8(reply->readAll()) : QString();
    };
    const auto writeData = [&](const QByteArray &bytes) {
        QFile f(board + QStringLiteral("/dobran_data_file.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    QString html = view();
    QCOMPARE(names(html, QStringLiteral("latest")), QStringList{QStringLiteral("Oldie")});
    QCOMPARE(games(html), QStringList{QStringLiteral("Oldie")});

    writeData("Rex;100;;\r\nSue;200;;");
    html = view();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Sue"), QStringLiteral("Rex")}));
    QCOMPARE(view(), html); // the same content is the same game
    writeData("Tom;50;;");
    QCOMPARE(games(view()), (QStringList{QStringLiteral("Tom"), QStringLiteral("Sue Rex"), QStringLiteral("Oldie")}));
}

void TestScoreBoard::boardWithoutItsDatabase()
{
    // On a host where the database's folder does not exist the page still shows the latest upload, best first,
    // and says in one line that the history is off, without showing any path of the server.
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    const QString board = site + QStringLiteral("/dobran");
    QVERIFY(QDir().mkpath(board));
    QVERIFY(QFile::copy(sourceFile(QStringLiteral("scoreboard/dobran_data.php")), board + QStringLiteral("/dobran_data.php")));
    QFile data(board + QStringLiteral("/dobran_data_file.txt"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("Rex;100;first;\r\nSue;200;second;\r\nbroken line\r\n");
    data.close();

    Server web;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/scores.sqlite"));
    env.insert(QStringLiteral("DOBRANT_BOARD_DB"), missing);
    QVERIFY(web.start(QStringLiteral("php"),
                      {QStringLiteral("-S"), QStringLiteral("127.0.0.1:$PORT"), QStringLiteral("-t"), site,
                       sourceFile(QStringLiteral("scoreboard/local-router.php"))},
                      env));
    QUrl url(QStringLiteral("http://127.0.0.1/dobran/dobran_data.php"));
    url.setPort(web.port);
    std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(url)));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    QVERIFY(done.wait(20000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QString html = QString::fromUtf8(reply->readAll());
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Sue"), QStringLiteral("Rex")}));
    QCOMPARE(scores(html, QStringLiteral("latest")), (QStringList{QStringLiteral("200"), QStringLiteral("100")}));
    QVERIFY(!html.contains(QStringLiteral("No results have been uploaded yet")));
    QCOMPARE(html.count(QStringLiteral("The history of games is off")), 1);
    QVERIFY(html.contains(QStringLiteral("1 malformed line in the latest upload was skipped.")));
    QVERIFY(!html.contains(dir.path()));
    QVERIFY(!html.contains(QStringLiteral("no-such-folder")));
    QVERIFY(!html.contains(QStringLiteral("SQLSTATE")));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestScoreBoard::dataFileLines_data()
{
    QTest::addColumn<QByteArray>("data");     // an upload, as it might arrive
    QTest::addColumn<QStringList>("shown");   // names the latest game shows
    QTest::addColumn<QString>("note");        // at the foot of the page
    QTest::addColumn<QStringList>("present"); // in the page
    QTest::addColumn<QStringList>("absent");  // never in the page

    const QByteArray good = "Good;40;fine;\r\n";
    QTest::newRow("too few fields") << good + "Short;12;" << QStringList{"Good"}
                                    << "1 malformed line in the latest upload was skipped." << QStringList{}
                                    << QStringList{"Short"};
    QTest::newRow("points outside 0 to 375")
        << good + "Abc;abc;x;\r\nHuge;376;x;\r\nNeg;-1;x;" << QStringList{"Good"}
        << "3 malformed lines in the latest upload were skipped." << QStringList{} << QStringList{"Abc", "Huge", "Neg"};
    // A picture that is not a picture is never linked, even when such a file lies in the folder.
    QTest::newRow("php picture") << "Eve;50;c;x.php;\r\nSam;0;;\r\n" + good << QStringList{"Eve", "Good", "Sam"}
                                 << QString() << QStringList{} << QStringList{"x.php\"", "src=\"x.php", "EXECUTED"};
    // Files of older versions of the game may hold a ';' in a comment, and blanks in a picture's name.
    QTest::newRow("semicolon in comment, blank in picture name")
        << QByteArray("Semi;7;a; b;face one.jpg;\r\nNoPic;8;c; d;") << QStringList{"NoPic", "Semi"} << QString()
        << QStringList{">a; b</td>", "<img src=\"face%20one.jpg\"", ">c; d</td>"} << QStringList{};
    QTest::newRow("markup in name and picture name")
        << QByteArray("<i>Mal</i>;10;c;q\"><i>.png;") << QStringList{"&lt;i&gt;Mal&lt;/i&gt;"} << QString()
        << QStringList{"<img src=\"q%22%3E%3Ci%3E.png\""} << QStringList{"<i>", "q\">"};
    // A game has at most 15 seats, and names and comments as long as the game makes them.
    QByteArray seats;
    QStringList fifteen;
    for (int i = 0; i < 17; ++i) {
        seats += QStringLiteral("S%1;%2;;\r\n").arg(i, 2, 10, QLatin1Char('0')).arg(300 - i).toLatin1();
        if (i < 15)
            fifteen << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    QByteArray tiny = seats;
    while (tiny.size() < 1000000)
        tiny += "x\r\n";
    const int tinyLines = int((tiny.size() - seats.size()) / 3);
    QTest::newRow("1 MB of tiny lines") << tiny << fifteen
                                        << QStringLiteral("%1 malformed lines in the latest upload were skipped.").arg(tinyLines + 2)
                                        << QStringList{} << QStringList{"S15", "S16"};
    QTest::newRow("long name and comment")
        << QByteArray(100, 'N') + ";5;" + QByteArray(400, 'c') + ";" << QStringList{QString(64, QLatin1Char('N'))}
        << QString() << QStringList{">" + QString(255, QLatin1Char('c')) + "</td>"}
        << QStringList{QString(65, QLatin1Char('N')), QString(256, QLatin1Char('c'))};
    QByteArray big;
    while (big.size() < 2 * 1024 * 1024)
        big += "Flood;99;" + QByteArray(100, 'f') + ";\r\n";
    QTest::newRow("2 MB upload") << big << QStringList{QString(64, QLatin1Char('N'))}
                                 << "An uploaded file larger than 1 MB was ignored." << QStringList{}
                                 << QStringList{"Flood"};
}

void TestScoreBoard::dataFileLines()
{
    // Lines that are not results are skipped and counted, an oversized upload is ignored, odd names are escaped
    // or dropped, and the page keeps answering. (The rows run in order: an ignored upload leaves the previous
    // one as the latest game.)
    QFETCH(QByteArray, data);
    QFETCH(QStringList, shown);
    QFETCH(QString, note);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    for (const char *name : {"/x.php", "/q\"><i>.png", "/face one.jpg"}) {
        QFile f(folder() + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?php echo 'EXECUTED'; ?>");
    }
    writeCopy(data);

    const Page page = fetch(QStringLiteral("/dobran/dobran_data.php"));
    QCOMPARE(page.status, 200);
    const QString html = page.html();
    QCOMPARE(names(html, QStringLiteral("latest")), shown);
    if (note.isEmpty())
        QVERIFY(!html.contains(QStringLiteral("class=\"note\"")));
    else
        QVERIFY2(html.contains(QStringLiteral("<p class=\"note\">") + note + QStringLiteral("</p>")), qPrintable(html.right(400)));
    for (const QString &text : present)
        QVERIFY2(html.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!html.contains(text), qPrintable(text));

    // The built-in web server, like the hosted one, never runs an uploaded script.
    const Page script = fetch(QStringLiteral("/dobran/x.php"));
    QCOMPARE(script.status, 404);
}

QTEST_MAIN(TestScoreBoard)
#include "tst_scoreboard.moc"
