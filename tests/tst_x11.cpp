// The program as the X window system sees it: captions as X11 gets them, and
// "Close" ending the process. Runs the real program (and, for the other
// windows, this test itself) on a private Xvfb display of its own.
#include "app/AppSetup.h"
#include "app/HiddenPictureWindow.h"
#include "results/ResultsWindow.h"
#include "results/UploadWindow.h"
#include "rules/Game.h"
#include "rules/CellText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString MainCaption = QStringLiteral("  DOBRANT") + QString(40, QLatin1Char(' '))
                            + QStringLiteral("dice by Mira Dobrant & Jonas Brant");

// Runs a command of the X utilities on the display; its standard output.
QString run(const QString &display, const QString &program, const QStringList &args, int timeoutMs = 10000,
            int *exitCode = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The window's _NET_WM_NAME and WM_NAME, as xprop reads them from the server.
QStringList captionsOf(const QString &display, const QString &windowId)
{
    const QString out = run(display, QStringLiteral("xprop"),
                            {QStringLiteral("-id"), windowId, QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME"),
                             QStringLiteral("WM_NAME")});
    QStringList captions;
    static const QRegularExpression line(QStringLiteral("^(_NET_WM_NAME|WM_NAME) = \"(.*)\"$"),
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(out);
    while (it.hasNext())
        captions << it.next().captured(2);
    return captions;
}

// A private X server on a display number nobody uses. The server picks the
// number itself and writes it out once it accepts connections (-displayfd),
// and does not reset when its last client leaves (-noreset): a client that
// connects during a reset is refused.
class PrivateXServer {
public:
    QString display;

    bool start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setStandardErrorFile(QProcess::nullDevice());
        m_process->start(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_process->waitForStarted(5000))
            return false;
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains('\n') && clock.elapsed() < 15000 && m_process->state() == QProcess::Running) {
            m_process->waitForReadyRead(200);
            out += m_process->readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok)
            return false;
        display = QStringLiteral(":%1").arg(number);
        return true;
    }

    ~PrivateXServer()
    {
        if (m_process) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000))
                m_process->kill();
            m_process->waitForFinished();
        }
    }

private:
    std::unique_ptr<QProcess> m_process;
};

// In the child: shows the results, upload and picture windows and checks the
// captions that X11 holds for them. Returns the number of mismatches.
int checkOtherWindows()
{
    ConfigureApplication(); // as the program's entry point does
    int mismatches = 0;
    const QString display = qEnvironmentVariable("DISPLAY");
    const MainWindowLink link{nullptr, {QStringLiteral("Ana"), QStringLiteral("Bo")}, {30, 20}, {}};
    auto *results = new ResultsWindow(link);
    results->show();
    UploadWindow *upload = ShowUploadWindow(link);
    auto *picture = new HiddenPictureWindow();
    picture->show();
    QTest::qWait(300);
    const QList<std::pair<QWidget *, QString>> windows = {
        {results, QStringLiteral(" DOBRAN")}, {upload, QStringLiteral("Upload Results")}, {picture, QStringLiteral("Form3")}};
    for (const auto &[window, caption] : windows) {
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("window %s not shown", qPrintable(caption));
            ++mismatches;
            continue;
        }
        const QStringList got = captionsOf(display, QString::number(window->winId()));
        if (got != QStringList{caption, caption}) {
            qWarning("expected \"%s\" for _NET_WM_NAME and WM_NAME, got %s", qPrintable(caption),
                     qPrintable(got.join(QStringLiteral(" | "))));
            ++mismatches;
        }
    }
    return mismatches;
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateXServer> m_x;

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xprop", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "Xvfb, xprop and xdotool are needed (Debian packages xvfb, x11-utils, xdotool)");
        m_x = std::make_unique<PrivateXServer>();
        QVERIFY2(m_x->start(), "no private X server could be started");
    }

    void cleanupTestCase() { m_x.reset(); }

    void mainCaptionAndCloseEndsTheProgram()
    {
        // The program's main window reaches X11 with exactly its caption; after the hidden picture window has opened, "Close" still ends the program.
        QTemporaryDir config;
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_x->display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(QCoreApplication::applicationDirPath()); // the dice pictures lie beside it
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dobrant"), QStringList());
        QVERIFY(game.waitForStarted(5000));
        const auto cleanup = qScopeGuard([&] {
            if (game.state() != QProcess::NotRunning) {
                game.kill();
                game.waitForFinished();
            }
        });

        const auto windowsNamed = [&](const QString &pattern) {
            return run(m_x->display, QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QStringList main;
        QVERIFY(QTest::qWaitFor([&] { return !(main = windowsNamed(QStringLiteral("DOBRANT"))).isEmpty(); }, 15000));
        QCOMPARE(main.size(), 1);
        QCOMPARE(captionsOf(m_x->display, main[0]), (QStringList{MainCaption, MainCaption}));

        // A one-seat game uncovers the top strip: Start, 1 human, Create.
        const auto xdotool = [&](const QStringList &args) {
            int code = 0;
            run(m_x->display, QStringLiteral("xdotool"), args, 15000, &code);
            return code;
        };
        QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main[0], QStringLiteral("320"),
                          QStringLiteral("404"), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"),
                          QStringLiteral("0.5"), QStringLiteral("mousemove"), QStringLiteral("--window"), main[0],
                          QStringLiteral("330"), QStringLiteral("75"), QStringLiteral("click"), QStringLiteral("1"),
                          QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("type"), QStringLiteral("1")}),
                 0);
        QTest::qWait(500);
        QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main[0], QStringLiteral("304"),
                          QStringLiteral("252"), QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        QTest::qWait(500);

        // The gesture on the top strip: hold 3 s, release, click twice.
        int rc = 0;
        run(m_x->display, QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), main[0], QStringLiteral("300"), QStringLiteral("8"),
             QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("3.4"),
             QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.7"), // apart, so no double click
             QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.7"), // apart, so no double click
             QStringLiteral("click"), QStringLiteral("1")},
            15000, &rc);
        QCOMPARE(rc, 0);
        QStringList picture;
        QVERIFY(QTest::qWaitFor([&] { return !(picture = windowsNamed(QStringLiteral("^Form3$"))).isEmpty(); }, 10000));
        QCOMPARE(captionsOf(m_x->display, picture[0]), (QStringList{"Form3", "Form3"}));

        // "Close", lined up with the one-seat sheet: 284, 560 (75 x 25).
        QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main[0], QStringLiteral("320"),
                          QStringLiteral("572"), QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        QVERIFY2(game.waitForFinished(10000), "the program still runs after Close");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    void otherCaptions()
    {
        // The results, upload and picture windows reach X11 with their captions as they stand.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_x->display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DOBRANT_X11_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAll().constData());
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("DOBRANT_X11_CHILD")) {
        QApplication app(argc, argv);
        return checkOtherWindows();
    }
    QApplication app(argc, argv);
    TestX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11.moc"
