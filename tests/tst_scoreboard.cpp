// The score board end to end: the upload window stores games on a real FTP
// server (pyftpdlib), PHP's built-in web server runs scoreboard/dobran_data.php
// over the same folder, and the page is read over HTTP and in Chromium.

#include "LocalPorts.h"
#include "UploadSheet.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "results/upload_results.h"
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/functions.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QImage>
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

// A server process started by the test and killed with it.
struct Server {
    std::unique_ptr<QProcess> process;
    int port = 0;

    bool start(const QString &program, const QStringList &args)
    {
        port = FreePort();
        process = std::make_unique<QProcess>();
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QStringList withPort = args;
        withPort.replaceInStrings(QStringLiteral("$PORT"), QString::number(port));
        process->start(program, withPort);
        return process->waitForStarted(5000) && WaitForPort(port, *process);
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
    const QRegularExpression cell(QStringLiteral("<td class=\"%1\"[^>]*>([^<]*)</td>").arg(cellClass));
    for (const QRegularExpressionMatch &m : cell.globalMatch(part))
        found << m.captured(1);
    return found;
}

QStringList names(const QString &html, const QString &section) { return cells(html, section, QStringLiteral("name")); }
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
    void browserShowsThePage();
    void dataFileLines_data();
    void dataFileLines();

private:
    Page fetch(const QString &path);
    void upload(const QStringList &names, const QList<int> &totals, const QStringList &comments,
                const QStringList &pictures);
    QString folder() const { return m_dir.filePath(QStringLiteral("site/dobran")); }
    void writeDataFile(const QByteArray &bytes);
    bool runChromium(const QStringList &args, QByteArray *out);

    QTemporaryDir m_dir;
    Server m_ftp, m_web;
    UrlRecorder m_urls;
    QStringList m_messages;
    ScoreSheet m_sheet;
    QString m_picture;
    QNetworkAccessManager m_net;
    bool m_bothGamesUp = false;
};

void TestScoreBoard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The game's settings, where a player keeps them.
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Dobrant")));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("TMPDIR", m_dir.path().toLocal8Bit());

    // The board: the FTP user's home is the web root, which holds dobran/ with the page.
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QFile::copy(sourceFile(QStringLiteral("scoreboard/dobran_data.php")),
                        folder() + QStringLiteral("/dobran_data.php")));
    const QString site = m_dir.filePath(QStringLiteral("site"));
    QVERIFY2(m_ftp.start(QStringLiteral("/usr/bin/python3"),
                         {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("-p"), QStringLiteral("$PORT"), QStringLiteral("-d"), site, QStringLiteral("-u"), User,
                          QStringLiteral("-P"), Password, QStringLiteral("-w")}),
             "pyftpdlib did not start (Debian package python3-pyftpdlib)");
    QVERIFY2(m_web.start(QStringLiteral("php"),
                         {QStringLiteral("-S"), QStringLiteral("127.0.0.1:$PORT"), QStringLiteral("-t"), site,
                          sourceFile(QStringLiteral("scoreboard/local-router.php"))}),
             "php -S did not start (Debian packages php-cli, php-sqlite3)");

    QFile conf(config + QStringLiteral("/Dobrant/Dobrant.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("ScoreBoardHost=127.0.0.1\nScoreBoardFtpPort=%1\nFtpUserName=%2\nFtpPassword=%3\n")
                   .arg(m_ftp.port)
                   .arg(User, Password)
                   .toUtf8());
    conf.close();
    QVERIFY(conf.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    // A picture with a colour of its own, to be found again on screen.
    m_picture = m_dir.filePath(QStringLiteral("ziga.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(PictureColour);
    QPainter(&picture).fillRect(16, 16, 32, 32, Qt::yellow);
    QVERIFY(picture.save(m_picture));

    m_net.setProxy(QNetworkProxy::NoProxy);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void TestScoreBoard::init()
{
    resetGameState();
    m_messages.clear();
    m_urls.urls.clear();
    SetMessageHandler([this](const QString &t) { m_messages << t; });
}

void TestScoreBoard::cleanup()
{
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
    url.setPath(path);
    std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(url)));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    if (!done.wait(20000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// One finished game sent the way a player sends it: the upload window's rows,
// a picture chosen through its picture box, and a click on "Upload".
void TestScoreBoard::upload(const QStringList &seatNames, const QList<int> &totals, const QStringList &comments,
                            const QStringList &pictures)
{
    const int n = int(seatNames.size());
    FillFinishedSheet(m_sheet, seatNames, totals);
    std::unique_ptr<TForm4> w(ShowUploadWindow(MainWindowLink{nullptr, &m_sheet, {}}));
    for (int s = 0; s < n; ++s) {
        w->UplRes_Grid->item(s, 2)->setText(comments[s]);
        if (pictures[s].isEmpty())
            continue;
        SetOpenFileHandler([&](QWidget *, const QString &) { return pictures[s]; });
        QTest::mouseClick(w->PictureBoxes[s], Qt::LeftButton);
    }
    QTest::mouseClick(w->Btn_Upload, Qt::LeftButton);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(m_urls.urls.size(), 1);
    const QUrl opened = m_urls.urls.takeFirst();
    QCOMPARE(opened.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(opened.path(), QStringLiteral("/dobran/dobran_data.php"));
}

void TestScoreBoard::writeDataFile(const QByteArray &bytes)
{
    QFile f(folder() + QStringLiteral("/dobran_data_file.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestScoreBoard::twoGamesEndToEnd()
{
    // Two games uploaded one after the other show on the page in upload order and by score, decoded and escaped,
    // with the picture served from the board; fetching again adds nothing.
    upload({Ziga, QStringLiteral("Ana")}, {212, 187}, {Script, QStringLiteral("gg")}, {m_picture, QString()});
    if (QTest::currentTestFailed())
        return;
    Page page = fetch(QStringLiteral("/dobran/dobran_data.php"));
    QCOMPARE(page.status, 200);
    QString html = page.html();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{ZigaListed, QStringLiteral("Ana")}));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(html.contains(ScriptEscaped));
    QVERIFY(html.contains(QStringLiteral("<img src=\"ziga.png\"")));
    Page served = fetch(QStringLiteral("/dobran/ziga.png"));
    QCOMPARE(served.status, 200);
    QFile original(m_picture);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(served.body, original.readAll());

    // The second game lists its lower score first: the latest game keeps the upload order.
    upload({QStringLiteral("Cy"), QStringLiteral("Bo")}, {90, 250}, {QStringLiteral("again"), QString()},
           {QString(), QString()});
    if (QTest::currentTestFailed())
        return;
    page = fetch(QStringLiteral("/dobran/dobran_data.php"));
    html = page.html();
    QCOMPARE(names(html, QStringLiteral("latest")), (QStringList{QStringLiteral("Cy"), QStringLiteral("Bo")}));
    QCOMPARE(scores(html, QStringLiteral("latest")), (QStringList{QStringLiteral("90"), QStringLiteral("250")}));
    const QStringList best{QStringLiteral("Bo"), ZigaListed, QStringLiteral("Ana"), QStringLiteral("Cy")};
    QCOMPARE(names(html, QStringLiteral("best")), best);
    QCOMPARE(scores(html, QStringLiteral("best")),
             (QStringList{QStringLiteral("250"), QStringLiteral("212"), QStringLiteral("187"), QStringLiteral("90")}));
    QVERIFY(html.contains(ScriptEscaped)); // the first game's comment, now among the best
    QCOMPARE(html.count(QStringLiteral("<img src=\"ziga.png\"")), 1);
    QVERIFY(!html.contains(QStringLiteral("malformed")));

    const Page again = fetch(QStringLiteral("/dobran/dobran_data.php"));
    QCOMPARE(again.status, 200);
    QCOMPARE(again.body, page.body);
    m_bothGamesUp = true;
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
    QVERIFY(runChromium({QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=1000,1200")}, nullptr));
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

void TestScoreBoard::dataFileLines_data()
{
    QTest::addColumn<QByteArray>("data");     // the data file, as it might arrive
    QTest::addColumn<QStringList>("shown");   // names the latest game shows
    QTest::addColumn<QString>("note");        // at the foot of the page
    QTest::addColumn<QStringList>("present"); // in the page
    QTest::addColumn<QStringList>("absent");  // never in the page

    const QByteArray good = "Good;40;fine;\r\n";
    QTest::newRow("too few fields") << good + "Short;12;" << QStringList{"Good"}
                                    << "1 malformed line in the latest upload was skipped." << QStringList{}
                                    << QStringList{"Short"};
    QTest::newRow("score not a whole number to 1000")
        << good + "Abc;abc;x;\r\nHuge;1001;x;" << QStringList{"Good"}
        << "2 malformed lines in the latest upload were skipped." << QStringList{} << QStringList{"Abc", "Huge"};
    // A picture that is not a picture is never linked, even when such a file lies in the folder.
    QTest::newRow("php picture") << "Eve;50;c;x.php;\r\nSam;0;;\r\n" + good << QStringList{"Eve", "Sam", "Good"}
                                 << QString() << QStringList{} << QStringList{"x.php\"", "src=\"x.php", "EXECUTED"};
    // A ";" typed into a comment adds a field; a picture's name may hold blanks.
    QTest::newRow("semicolon in comment, blank in picture name")
        << QByteArray("Semi;7;a; b;face one.jpg;\r\nNoPic;8;c; d;") << QStringList{"Semi", "NoPic"} << QString()
        << QStringList{">a; b</td>", "<img src=\"face%20one.jpg\"", ">c; d</td>"} << QStringList{};
    QTest::newRow("markup in name and picture name")
        << QByteArray("<i>Mal</i>;10;c;q\"><i>.png;") << QStringList{"&lt;i&gt;Mal&lt;/i&gt;"} << QString()
        << QStringList{"<img src=\"q%22%3E%3Ci%3E.png\""} << QStringList{"<i>", "q\">"};
    QByteArray big;
    while (big.size() < 2 * 1024 * 1024)
        big += "Flood;999;" + QByteArray(100, 'f') + ";\r\n";
    QTest::newRow("2 MB data file") << big << QStringList{"&lt;i&gt;Mal&lt;/i&gt;"}
                                    << "The uploaded data file is larger than 1 MB and was ignored." << QStringList{}
                                    << QStringList{"Flood"};
}

void TestScoreBoard::dataFileLines()
{
    // Lines that are not results are skipped and counted, an oversized data file is ignored, odd names are
    // escaped or dropped, and the page keeps answering. (The rows run in order: an ignored file leaves the
    // previous upload as the latest game.)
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
    writeDataFile(data);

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
