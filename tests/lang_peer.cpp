// One machine of the language wire test: the real main window, offscreen, in
// the language its environment asks for, playing a scripted LAN game.
//
//   lang_peer server          serves on a port it finds free, prints "ready PORT"
//                             once it listens
//   lang_peer client PORT     connects to 127.0.0.1:PORT
//
// Both seat one person. Whoever has the first turn throws once; the server
// says "hallo" in the chat, the client answers "servus", then both leave.
#include "LocalPorts.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "platform/Sound.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"
#include "rules/DiceGenerator.h"
#include "rules/Game.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

namespace {

struct Silence : SoundOutput {
    void play(const QString &) override {}
};

int fail(const char *what)
{
    std::printf("failed: %s\n", what);
    std::fflush(stdout);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || (qstrcmp(argv[1], "server") != 0 && argc != 3))
        return fail("usage: lang_peer server | lang_peer client PORT");
    QApplication app(argc, argv);
    InstallTranslations(ChosenLanguage());
    const bool server = qstrcmp(argv[1], "server") == 0;

    Silence silence;
    SetSoundOutput(&silence);
    SetMessageHandler([](const QString &text) { std::printf("message: %s\n", qPrintable(text)); });
    SetQuestionHandler([](const QString &) { return true; });
    RandomState = server ? 1234 : 5678; // the same dice in every run

    MainWindow form;
    form.throwPauseMs = 0;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return fail("window");
    // What this machine shows, so the test sees the language took.
    std::printf("throw button: %s\n", form.throwButton->text().toUtf8().constData());
    SetupPanel *setup = form.setupPanel;
    QTest::mouseClick(setup->startScreen->startButton, Qt::LeftButton);
    NetworkPanel *panel = setup->networkPanel;
    QTest::mouseClick(setup->playModeChoice->item(1), Qt::LeftButton);
    QTest::mouseClick(setup->roleChoice->item(server ? 0 : 1), Qt::LeftButton);
    panel->addressEdit->setText(QStringLiteral("127.0.0.1"));
    if (!server)
        panel->portEdit->setText(QString::fromLatin1(argv[2]));
    panel->nicknameEdit->setText(server ? QStringLiteral("Ana") : QStringLiteral("Ben"));
    panel->enableChatCheck->setChecked(true);
    setup->humansEdit->setText(QStringLiteral("1"));
    setup->computersEdit->setText(QStringLiteral("0"));

    const int timeout = 30000;
    if (server) {
        // The panel takes ports from 1 up, not 0: a port is tried, and another
        // when that one is taken.
        const int port = StartOnSomePort([&](int candidate) {
            panel->portEdit->setText(QString::number(candidate));
            QTest::mouseClick(panel->startButton, Qt::LeftButton);
            return panel->session()->serverSocket()->Active() ? PortStart::Started : PortStart::PortTaken;
        });
        if (port == 0)
            return fail("listen");
        std::printf("ready %d\n", port);
        std::fflush(stdout);
        if (!QTest::qWaitFor([&] { return panel->session()->serverSocket()->ActiveConnections() == 1; }, timeout))
            return fail("client");
        QTest::mouseClick(setup->createButton, Qt::LeftButton);
    } else {
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
    }
    if (!QTest::qWaitFor([&] { return setup->isHidden() && panel->session()->networkGame(); }, timeout))
        return fail("game");
    if (form.throwButton->isEnabled()) {
        QTest::mousePress(form.throwButton, Qt::LeftButton);
        QTest::mouseRelease(form.throwButton, Qt::LeftButton);
    }
    auto say = [&](const char *line) {
        panel->chatLineEdit->setText(QString::fromLatin1(line));
        QTest::mouseClick(panel->sendButton, Qt::LeftButton);
    };
    auto heard = [&](const char *word) {
        return QTest::qWaitFor([&] { return panel->chatMemo->toPlainText().contains(QLatin1String(word)); }, timeout);
    };
    if (server) {
        say("hallo");
        if (!heard("servus"))
            return fail("answer");
    } else {
        if (!heard("hallo"))
            return fail("greeting");
        say("servus");
        // The server leaves once it has the answer; then this one does.
        if (!QTest::qWaitFor([&] { return !panel->session()->clientSocket()->Active(); }, timeout))
            return fail("server leaving");
    }
    std::printf("done\n");
    std::fflush(stdout);
    form.close();
    return 0;
}
