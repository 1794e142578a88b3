/*
 * Exercises the settings from single lines in a file up to the window that edits them, and follows
 * passwords to wherever they are kept. init() points every test at a settings file in a temporary
 * folder, deletes what an earlier test left there and installs an in-memory keyring; cleanup()
 * undoes both settings. That keyring answers through the event loop, so whatever depends on a
 * password is awaited with the QTRY_ macros instead of being read at once. The two connection
 * tests start real servers on this machine, and the last test runs a child program against a real
 * keyring.
 */
#include "GameFixture.h"
#include "LocalPorts.h"
#include "RelayTestSupport.h"

#include "app/MainWindow.h"
#include "app/SettingsEditor.h"
#include "app/SettingsWindow.h"
#include "platform/FileDialog.h"
#include "platform/Keyring.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/SettingsFile.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Opens without text mode, so "\r\n" is compared as it stands in the file. A file that is missing
// or cannot be opened reads as empty, so a check for real content fails cleanly, but a check for
// empty content could not tell the two apart.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folder first, because a test may be the first to use it. The mode is set after
// writing, so the umask has no say in it. QVERIFY returns from this helper only: the failure is
// recorded, but the calling test goes on.
void WriteAll(const QString &path, const QByteArray &bytes, QFileDevice::Permissions mode = QFileDevice::ReadOwner
                                                                                         | QFileDevice::WriteOwner)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    QVERIFY(f.setPermissions(mode));
}

// Mode 0600, what a settings file must end up with once a password has been written into it.
constexpr auto Private = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// For a file of mode 0640 this gives ReadOwner | WriteOwner | ReadGroup, which can be compared
// directly with the mode handed to WriteAll.
QFileDevice::Permissions ModeOf(const QString &path)
{
    // Only the bits chmod sets: Qt adds "user" copies of the owner's.
    return QFileInfo(path).permissions()
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
           | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
           | QFileDevice::ExeOther);
}

// A keyring that answers a moment later, as the real one does; `present`
// false makes it answer as a desktop without one.
struct FakeKeyring : KeyringBackend {
    // Looked up when the answer is given, not when the question is asked, so a change in between
    // still counts.
    bool present = true;
    QHash<QString, QString> entries;

    // A timer of zero runs f from the event loop, after the caller has returned. Code under test
    // therefore cannot come to rely on an answer inside the call, and a test that never lets
    // events run gets no answer.
    void later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    void read(const QString &key, std::function<void(Result, const QString &)> done) override
    {
        // key and done are copied into the lambda: the references passed in may be gone by the
        // time it runs.
        later([this, key, done] {
            if (!present)
                done(Result::NoKeyring, QString());
            else if (entries.contains(key))
                done(Result::Ok, entries.value(key));
            else
                done(Result::NotFound, QString());
        });
    }
    void write(const QString &key, const QString &secret, std::function<void(Result)> done) override
    {
        // An entry already there is replaced. It is stored before done is called, so a callback
        // that looks at the keyring finds the new value; without a keyring nothing is stored and
        // only the result says so.
        later([this, key, secret, done] {
            if (present)
                entries.insert(key, secret);
            done(present ? Result::Ok : Result::NoKeyring);
        });
    }
    void remove(const QString &key, std::function<void(Result)> done) override
    {
        later([this, key, done] {
            if (!present)
                return done(Result::NoKeyring);
            // QHash::remove tells whether there was an entry, so removing the same key twice
            // answers Ok and then NotFound.
            done(entries.remove(key) ? Result::Ok : Result::NotFound);
        });
    }
};

// Null when the key's field is no line edit. Pace and FtpTls are combo boxes and Sound is a check
// box, so the tests cast those themselves; callers here use the result without checking it.
QLineEdit *line(SettingsWindow &w, const char *key)
{
    return qobject_cast<QLineEdit *>(w.field(QLatin1String(key)));
}

// Types into a field as a person does and leaves it with Tab.
void typeInto(QLineEdit *field, const QString &text)
{
    // Real key events are sent instead of calling setText(), so the field goes through the same
    // editing and focus changes as under a person's hands.
    field->setFocus();
    field->selectAll();
    // Needed for an empty text: keyClicks() would then send nothing, and the selected old text
    // would stay. The test that empties a password field depends on it.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Leaving the field is what makes the window check it; the tests look at the reason label
    // directly after this call.
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The same path for every test, as m_dir lives as long as the test object; only the file is
    // removed in between, not its folder.
    QString m_file;
    // The backend in use is a pointer to this member, so init() assigns a new value to it and its
    // address stays the same.
    FakeKeyring m_keyring;
    MessageRecorder *m_messages = nullptr;

private slots:
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("Dobrant/Dobrant.conf"));
        QFile::remove(m_file);
        // The computer seats keep their choice in a file of their own. Left in place, a Pace saved
        // by one test would be the starting value of the next.
        QFile::remove(ComputerSeatOptions::choiceFile());
        Settings::SetSettingsFile(m_file);
        // Empties the entries and sets present back to true, which the test without a keyring
        // turns off.
        m_keyring = FakeKeyring();
        SetKeyringBackend(&m_keyring);
    }
    // QtTest calls this after a failed test too, so a QVERIFY that returns early does not leave
    // the fake keyring or the temporary file in use.
    void cleanup()
    {
        SetKeyringBackend(nullptr);
        Settings::SetSettingsFile(QString());
    }

    void updateKeepsTheRestOfTheFile_data();
    void updateKeepsTheRestOfTheFile();
    void updateKeepsTheFileModeAndRefusesLineBreaks();
    void checks_data();
    void checks();
    void editorWritesOnlyChangedKeys();

    void windowChecksFieldsAsTheyAreLeft();
    void windowIsReachedFromTheTitleAndByKey();
    void browseFillsInThePicture();
    void testRelayAgainstARealBroker_data();
    void testRelayAgainstARealBroker();
    void testScoreBoardAgainstARealServer();

    void withoutKeyringPasswordsGoToAPrivateFile();
    void passwordInTheFileMovesToTheKeyring();
    void realKeyringInASessionOfItsOwn();
};

// Each row is one change applied to the bytes in `before`. Together they fix the rules for editing
// a file a person wrote: touch one line, append when no line sets the key, and leave comments,
// order and line ends alone.
void TestSettings::updateKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QByteArray>("after");

    // Everything up to and including the "=" is kept, while the blank after it goes with the old
    // value: "ScoreBoardHost = old" becomes "ScoreBoardHost =new".
    QTest::newRow("replaced in place, spacing before = kept")
        << QByteArray("# my board\n[General]\n  ScoreBoardHost = old.example.org\nPingHost=x\n") << "ScoreBoardHost"
        << "new.example.org" << false
        << QByteArray("# my board\n[General]\n  ScoreBoardHost =new.example.org\nPingHost=x\n");
    // With a key given twice the reader takes the last line. Changing the first one instead would
    // leave the setting at "passive".
    QTest::newRow("the line that counts is the last")
        << QByteArray("FtpMode=active\nFtpMode=passive\n") << "FtpMode" << "active" << false
        << QByteArray("FtpMode=active\nFtpMode=active\n");
    QTest::newRow("a comment naming the key stays")
        << QByteArray("#PingHost=old\n;PingHost=older\n") << "PingHost" << "ping.example.org" << false
        << QByteArray("#PingHost=old\n;PingHost=older\nPingHost=ping.example.org\n");
    // The missing line end has to be added before the new key, or the result would be the single
    // line "PingHost=xSound=off".
    QTest::newRow("new key after a last line without its end")
        << QByteArray("PingHost=x") << "Sound" << "off" << false << QByteArray("PingHost=x\nSound=off\n");
    QTest::newRow("Windows line ends stay") << QByteArray("A=1\r\nPingHost=x\r\n") << "PingHost" << "y" << false
                                            << QByteArray("A=1\r\nPingHost=y\r\n");
    // Removing takes out every line of the key, unlike replacing, which changes only the last. If
    // the earlier line stayed, it would become the one that counts and a password would remain in
    // the file.
    QTest::newRow("removed everywhere")
        << QByteArray("FtpPassword=a\nFtpUserName=u\nFtpPassword = b\n") << "FtpPassword" << "" << true
        << QByteArray("FtpUserName=u\n");
    // The whole name up to the "=" is compared; a match on the beginning alone would overwrite
    // FtpPasswordOld.
    QTest::newRow("a similar key is another key")
        << QByteArray("FtpPasswordOld=a\n") << "FtpPassword" << "b" << false
        << QByteArray("FtpPasswordOld=a\nFtpPassword=b\n");
    QTest::newRow("empty file") << QByteArray() << "Language" << "de" << false << QByteArray("Language=de\n");
}

void TestSettings::updateKeepsTheRestOfTheFile()
{
    // A hand-written file keeps every line but the one changed.
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, remove);
    QFETCH(QByteArray, after);
    // The change is first checked on bytes alone, then the same change is made through a real
    // file, and both must give the same result.
    QCOMPARE(SettingsFile::Updated(before, {{key, value, remove}}), after);
    // And the reader sees the new value.
    WriteAll(m_file, before);
    QString error;
    QVERIFY2(SettingsFile::Update(m_file, {{key, value, remove}}, false, &error), qPrintable(error));
    QCOMPARE(ReadAll(m_file), after);
    QCOMPARE(Settings::value(key).toString(), remove ? QString() : value);
}

void TestSettings::updateKeepsTheFileModeAndRefusesLineBreaks()
{
    // The file keeps the mode its owner gave it; a password makes it private;
    // a value with a line break (which would forge a key) is refused whole.
    WriteAll(m_file, "PingHost=x\n", Private | QFileDevice::ReadGroup);
    QString error;
    QVERIFY(SettingsFile::Update(m_file, {{QStringLiteral("PingHost"), QStringLiteral("y")}}, false, &error));
    QCOMPARE(ModeOf(m_file), Private | QFileDevice::ReadGroup);
    // The third argument says that the change holds a secret. With false the mode 0640 survived
    // the update above; with true the same file goes to 0600.
    QVERIFY(SettingsFile::Update(m_file, {{QStringLiteral("FtpPassword"), QStringLiteral("pw")}}, true, &error));
    QCOMPARE(ModeOf(m_file), Private);

    QVERIFY(!SettingsFile::Update(m_file, {{QStringLiteral("FtpUserName"), QStringLiteral("u\nScoreBoardHost=evil")}},
                                  false, &error));
    QVERIFY(error.contains(QLatin1String("line break")));
    // Both earlier updates are there, FtpPassword appended since no line set it, and nothing of
    // the refused one, not even its first half "FtpUserName=u".
    QCOMPARE(ReadAll(m_file), QByteArray("PingHost=y\nFtpPassword=pw\n"));

    // A folder in the file's place is reported, not written through.
    QDir().mkpath(m_dir.filePath(QStringLiteral("folder.conf")));
    QVERIFY(!SettingsFile::Update(m_dir.filePath(QStringLiteral("folder.conf")), {{QStringLiteral("A"), QStringLiteral("1")}},
                                  false, &error));
}

// `fine` is whether the value is to be accepted. Most rows come in pairs around a limit, so a
// change to a check shows on which side it slipped.
void TestSettings::checks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fine");
    // This test's own source file serves as a path that exists and can be read.
    const QString readable = QFINDTESTDATA("tst_settings.cpp");

    QTest::newRow("broker mqtts with port") << "RelayBroker" << "mqtts://relay.example.org:8883" << true;
    QTest::newRow("broker mqtt, no port") << "RelayBroker" << "mqtt://127.0.0.1" << true;
    QTest::newRow("broker empty: no Internet Play") << "RelayBroker" << "" << true;
    QTest::newRow("broker http") << "RelayBroker" << "http://relay.example.org" << false;
    QTest::newRow("broker without scheme") << "RelayBroker" << "relay.example.org:1883" << false;
    QTest::newRow("broker with a path") << "RelayBroker" << "mqtt://relay.example.org/x" << false;
    // The port inside the broker address has the same range as a port field, 1 to 65535, so 0 and
    // 70000 are both refused.
    QTest::newRow("broker port 0") << "RelayBroker" << "mqtt://relay.example.org:0" << false;
    QTest::newRow("broker port too high") << "RelayBroker" << "mqtt://relay.example.org:70000" << false;
    QTest::newRow("port 21") << "ScoreBoardFtpPort" << "21" << true;
    QTest::newRow("port 65535") << "ScoreBoardFtpPort" << "65535" << true;
    QTest::newRow("port 0") << "ScoreBoardFtpPort" << "0" << false;
    QTest::newRow("port 65536") << "ScoreBoardFtpPort" << "65536" << false;
    QTest::newRow("port words") << "ScoreBoardFtpPort" << "twenty" << false;
    QTest::newRow("CA file readable") << "RelayCaFile" << readable << true;
    QTest::newRow("CA file missing") << "RelayCaFile" << "/nonexistent/ca.pem" << false;
    // The folder exists, so a check for existence alone would let it through.
    QTest::newRow("CA file a folder") << "FtpCaFile" << "/tmp" << false;
    QTest::newRow("host name") << "ScoreBoardHost" << "scores.example.org" << true;
    // A host field takes a bare name: neither a scheme before it nor a path after it.
    QTest::newRow("host with ftp://") << "ScoreBoardHost" << "ftp://scores.example.org" << false;
    QTest::newRow("host with a path") << "ScoreBoardHost" << "scores.example.org/dobran" << false;
    QTest::newRow("page https") << "ScoreBoardPage" << "https://scores.example.org/board" << true;
    // A page with a scheme such as javascript: or file: is refused even though it is a well-formed
    // address.
    QTest::newRow("page javascript") << "ScoreBoardPage" << "javascript:alert(1)" << false;
    QTest::newRow("page file") << "ScoreBoardPage" << "file:///etc/passwd" << false;
    QTest::newRow("TLS require") << "FtpTls" << "require" << true;
    QTest::newRow("TLS maybe") << "FtpTls" << "maybe" << false;
    QTest::newRow("mode active") << "FtpMode" << "active" << true;
    QTest::newRow("volume 0") << "SoundVolume" << "0" << true;
    QTest::newRow("volume 101") << "SoundVolume" << "101" << false;
    QTest::newRow("language pt_BR") << "Language" << "pt_BR" << true;
    QTest::newRow("language system") << "Language" << "" << true;
    QTest::newRow("language unknown") << "Language" << "xx" << false;
    QTest::newRow("user with a line break") << "FtpUserName" << "me\nScoreBoardHost=evil" << false;
    QTest::newRow("user with blanks") << "RelayUser" << "Anna Maria" << true;
    QTest::newRow("pace Instant") << "Pace" << "Instant" << true;
    QTest::newRow("pace Warp") << "Pace" << "Warp" << false;
}

void TestSettings::checks()
{
    // Each value the window accepts or refuses, with a reason for the refusal.
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, fine);
    // Check() returns the reason for a refusal and an empty text for a good value, so one
    // comparison covers both directions. When a good value is refused, the reason is printed with
    // the failure.
    const QString why = SettingsEditor::Check(key, value);
    QVERIFY2(why.isEmpty() == fine, qPrintable(why));
}

void TestSettings::editorWritesOnlyChangedKeys()
{
    // Loading a hand-written file and saving one change writes that one line;
    // a wrong value anywhere keeps everything unwritten; the computer seats'
    // pace goes to their own file, which the set-up reads.
    const QByteArray hand = "; written by hand\n[General]\nScoreBoardHost=scores.example.org\nFtpTls=TRY\nPingHost=ping.example.org\n";
    WriteAll(m_file, hand);
    SettingsEditor editor;
    editor.Load();
    // Load() brings "TRY" into the spelling the editor offers. That alone must not count as a
    // change, so ChangedKeys() is empty here and the file still says TRY after the last save.
    QCOMPARE(editor.Value(QStringLiteral("FtpTls")), QStringLiteral("try"));
    // The file has no such key; this is the default shown in its place.
    QCOMPARE(editor.Value(QStringLiteral("ScoreBoardFtpPort")), QStringLiteral("21"));
    QVERIFY(editor.ChangedKeys().isEmpty());
    QString error;
    QVERIFY(editor.Save(&error));
    QCOMPARE(ReadAll(m_file), hand); // nothing changed, nothing written

    editor.SetValue(QStringLiteral("ScoreBoardFtpPort"), QStringLiteral("99999"));
    editor.SetValue(QStringLiteral("PingHost"), QStringLiteral("other.example.org"));
    // 99999 is above 65535, and this holds back the valid PingHost as well: all values are checked
    // before the first one is written.
    QVERIFY(!editor.Save(&error));
    QVERIFY(error.contains(QLatin1String("ScoreBoardFtpPort")));
    QCOMPARE(ReadAll(m_file), hand);

    editor.SetValue(QStringLiteral("ScoreBoardFtpPort"), QStringLiteral("2121"));
    editor.SetValue(QStringLiteral("Pace"), QStringLiteral("Fast"));
    // FtpTls is not listed although its shown value differs in case from the file, and the port is
    // listed once although it was set twice.
    QCOMPARE(editor.ChangedKeys(),
             (QStringList{QStringLiteral("ScoreBoardFtpPort"), QStringLiteral("PingHost"), QStringLiteral("Pace")}));
    QVERIFY2(editor.Save(&error), qPrintable(error));
    // PingHost is replaced where it stood, while the port had no line and goes to the end. Pace is
    // absent because it belongs to the seats' file, which the lines below read.
    QCOMPARE(ReadAll(m_file), QByteArray("; written by hand\n[General]\nScoreBoardHost=scores.example.org\nFtpTls=TRY\n"
                                         "PingHost=other.example.org\nScoreBoardFtpPort=2121\n"));
    QCOMPARE(Settings::ScoreBoardFtpPort(), 2121);
    // Made after the save, so its pace comes from the file and not from an earlier state.
    ComputerSeatOptions seats;
    QCOMPARE(seats.pace(), ComputerSeatOptions::Fast);
}

void TestSettings::windowChecksFieldsAsTheyAreLeft()
{
    // A wrong broker typed and left shows its reason beside the field and OK
    // is refused; mended, OK writes the changed keys only and closes.
    const QByteArray hand = "# mine\nFtpUserName=me\n";
    WriteAll(m_file, hand);
    // The window must be made after the file is written, as it shows what it finds there.
    SettingsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit *broker = line(window, "RelayBroker");
    QCOMPARE(broker->accessibleName(), QStringLiteral("Relay broker"));
    QVERIFY(window.reason(QStringLiteral("RelayBroker"))->isHidden());

    typeInto(broker, QStringLiteral("http://relay.example.org"));
    QLabel *why = window.reason(QStringLiteral("RelayBroker"));
    QVERIFY(why->isVisible());
    QVERIFY(why->text().contains(QLatin1String("mqtt://")));
    QVERIFY(!window.okButton->isEnabled());
    // The key goes to the window, not to a field. OK is disabled, so the press must neither close
    // the window nor write anything.
    QTest::keyClick(&window, Qt::Key_Return); // the default button, refused
    QVERIFY(window.isVisible());
    QCOMPARE(ReadAll(m_file), hand);

    // A second wrong field while the broker is still wrong: its reason comes and goes on its own,
    // and OK is enabled only when both are mended.
    typeInto(line(window, "ScoreBoardFtpPort"), QStringLiteral("0"));
    QVERIFY(window.reason(QStringLiteral("ScoreBoardFtpPort"))->isVisible());
    typeInto(line(window, "ScoreBoardFtpPort"), QStringLiteral("2121"));
    QVERIFY(window.reason(QStringLiteral("ScoreBoardFtpPort"))->isHidden());
    typeInto(broker, QStringLiteral("mqtts://relay.example.org:8883"));
    QVERIFY(why->isHidden());
    QVERIFY(window.okButton->isEnabled());

    auto *pace = qobject_cast<QComboBox *>(window.field(QStringLiteral("Pace")));
    // Found by the value that is stored, not by the text shown, so a translated list would not
    // matter.
    pace->setCurrentIndex(pace->findData(QStringLiteral("Slow")));
    QTRY_VERIFY(line(window, "FtpPassword")->isEnabled()); // the keyring has answered
    QCOMPARE(line(window, "FtpPassword")->echoMode(), QLineEdit::Password);
    // The spy has to exist before the click, because saved is emitted during it; the count is read
    // straight after, without waiting.
    QSignalSpy saved(&window, &SettingsWindow::saved);
    QTest::mouseClick(window.okButton, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QVERIFY(!window.isVisible());
    // The user name line is untouched, the two new keys are appended, and untouched fields leave
    // no defaults behind in the file.
    QCOMPARE(ReadAll(m_file), QByteArray("# mine\nFtpUserName=me\nRelayBroker=mqtts://relay.example.org:8883\n"
                                         "ScoreBoardFtpPort=2121\n"));
    QVERIFY(ReadAll(ComputerSeatOptions::choiceFile()).contains("Pace=Slow"));
}

void TestSettings::windowIsReachedFromTheTitleAndByKey()
{
    // The title screen's Settings button opens the window, left of Start so
    // that Start keeps its place; Ctrl+, opens it from the game's window too.
    // Sound=off starts the game muted, and the window's Sound box undoes it.
    WriteAll(m_file, "Sound=off\n");
    // Built only after the file is written, since Sound is read when the game starts.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    QVERIFY(form->muteCheck->isChecked());
    StartScreen *start = form->setupPanel->startScreen;
    QTRY_VERIFY(start->settingsButton->isVisible());
    QVERIFY(start->settingsButton->geometry().right() < start->startButton->geometry().left());
    QTest::mouseClick(start->settingsButton, Qt::LeftButton);
    SettingsWindow *window = nullptr;
    // The window may hang below the application or below the form, so both are searched, and the
    // assignment inside the condition is repeated until one of them has it.
    QTRY_VERIFY((window = qApp->findChild<SettingsWindow *>()) || (window = form->findChild<SettingsWindow *>()));
    QVERIFY(window->isVisible());
    auto *sound = qobject_cast<QCheckBox *>(window->field(QStringLiteral("Sound")));
    QVERIFY(!sound->isChecked());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(8, sound->height() / 2)); // on its box
    QVERIFY(sound->isChecked());
    QTest::mouseClick(window->okButton, Qt::LeftButton);
    // The mute box is the opposite of Sound, and OK changes it in the running game at once.
    QVERIFY(!form->muteCheck->isChecked());
    QCOMPARE(ReadAll(m_file), QByteArray("Sound=on\n"));
    // The closed window must be gone, not just hidden; otherwise the search after the shortcut
    // could find the old one.
    QTRY_VERIFY(!form->findChild<SettingsWindow *>());

    form->activateWindow();
    // A key shortcut works only in an active window, so the test waits for that before pressing
    // it.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_Comma, Qt::ControlModifier);
    QTRY_VERIFY(form->findChild<SettingsWindow *>() && form->findChild<SettingsWindow *>()->isVisible());
    form->findChild<SettingsWindow *>()->close();
}

void TestSettings::browseFillsInThePicture()
{
    // Browse… asks the file dialog (here its seam) and checks what comes back.
    QStringList answers{QStringLiteral("/nonexistent/picture.gif"), QFINDTESTDATA("../images/hidden.gif")};
    // Each click on Browse takes one answer from the list, the missing file first and the existing
    // picture second. The handler refers to a local list, so the earlier handler is put back at
    // the end.
    const OpenFileHandler before = SetOpenFileHandler([&](QWidget *, const QString &) { return answers.takeFirst(); });
    SettingsWindow window;
    window.show();
    auto *browse = window.findChild<QPushButton *>(QStringLiteral("BrowsePicture"));
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(line(window, "HiddenPicturePath")->text(), QStringLiteral("/nonexistent/picture.gif"));
    QVERIFY(window.reason(QStringLiteral("HiddenPicturePath"))->isVisible());
    QVERIFY(!window.okButton->isEnabled());
    QTest::mouseClick(browse, Qt::LeftButton);
    QVERIFY(window.reason(QStringLiteral("HiddenPicturePath"))->isHidden());
    QVERIFY(window.okButton->isEnabled());
    SetOpenFileHandler(before);
}

void TestSettings::testRelayAgainstARealBroker_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("brokerUp");
    QTest::addColumn<QString>("expected");
    // `expected` is a part of the result line; it has to appear in the window for this combination
    // of password and broker.
    QTest::newRow("right log-in") << "player" << "Secret;1" << true << "Logged in to";
    QTest::newRow("wrong password") << "player" << "wrong" << true << "refused the log-in";
    QTest::newRow("no broker") << "player" << "Secret;1" << false << "could not be reached";
}

void TestSettings::testRelayAgainstARealBroker()
{
    // "Test relay" logs in to a real mosquitto with the window's values and
    // says in one line what happened, never with the password in it.
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, brokerUp);
    QFETCH(QString, expected);
    // Missing tools make the test fail with their names instead of passing over it silently.
    const QString missing = MissingBrokerTools();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    TestBroker broker;
    QProcess passwd;
    // -c creates the password file and -b takes the password from the arguments, so the tool does
    // not stop to ask for it.
    passwd.start(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-b"), QStringLiteral("-c"),
                                                      broker.dir.filePath(QStringLiteral("passwords")),
                                                      QStringLiteral("player"), QStringLiteral("Secret;1")});
    QVERIFY(passwd.waitForFinished(10000) && passwd.exitCode() == 0);
    // Anonymous log-ins are turned off, or the broker would have let the wrong password through as
    // well.
    QVERIFY(broker.Start(QStringLiteral("allow_anonymous false\npassword_file %1\n")
                             .arg(broker.dir.filePath(QStringLiteral("passwords")))));
    const RefusingPort nobody; // the port of a broker that is down
    const QString url = brokerUp ? broker.Url() : QStringLiteral("mqtt://127.0.0.1:%1").arg(nobody.port());

    SettingsWindow window;
    window.show();
    // The password field takes no typing until the keyring has answered.
    QTRY_VERIFY(line(window, "RelayPassword")->isEnabled());
    typeInto(line(window, "RelayBroker"), url);
    typeInto(line(window, "RelayUser"), user);
    typeInto(line(window, "RelayPassword"), password);
    QSignalSpy ended(&window, &SettingsWindow::relayTestEnded);
    QTest::mouseClick(window.testRelayButton, Qt::LeftButton);
    // While a test runs, the same button stops it; its own text comes back once the test has
    // ended.
    QCOMPARE(window.testRelayButton->text(), QStringLiteral("Cancel"));
    QVERIFY(ended.wait(20000));
    QVERIFY2(window.relayResult->text().contains(expected), qPrintable(window.relayResult->text()));
    QVERIFY(!window.relayResult->text().contains(password));
    QCOMPARE(window.testRelayButton->text(), QStringLiteral("Test relay"));
    // init() removed the file and the values were only typed, never saved, so its mere existence
    // would show that the test wrote something.
    QVERIFY(!QFile::exists(m_file)); // a test writes no setting
}

void TestSettings::testScoreBoardAgainstARealServer()
{
    // "Test score board" logs in by FTP, writes, renames and removes a file in
    // /dobran/ and leaves nothing there; a wrong password is told, not shown.
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("dobran"));
    // The data file is there beforehand, so the listing at the end shows both that the test
    // cleaned up after itself and that it left this file alone.
    QFile(root.filePath(QStringLiteral("dobran/dobran_data_file.txt"))).open(QIODevice::WriteOnly);
    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("/usr/bin/python3"),
                 {qEnvironmentVariable("DOBRANT_SOURCE_DIR") + QStringLiteral("/tests/ftp_server.py"), QStringLiteral("0"),
                  root.path(), QStringLiteral("dobrant"), QStringLiteral("s3cret-Pa55")});
    QByteArray said;
    // Port 0 lets the server choose a free one, which it reports as a line "port N". The multiline
    // option lets ^ and $ match that line among others; if the server did not start, the port
    // stays 0 and the next check prints what it said.
    const int port = server.waitForStarted(5000)
                         ? ReadReportedPort(server, QRegularExpression(QStringLiteral("^port (\\d+)$"), QRegularExpression::MultilineOption), &said)
                         : 0;
    QVERIFY2(port != 0 && WaitForPort(port, server),
             qPrintable(QStringLiteral("the FTP server did not start (Debian package python3-pyftpdlib): ") + QString::fromUtf8(said)));

    SettingsWindow window;
    window.show();
    QTRY_VERIFY(line(window, "FtpPassword")->isEnabled());
    typeInto(line(window, "ScoreBoardHost"), QStringLiteral("127.0.0.1"));
    typeInto(line(window, "ScoreBoardFtpPort"), QString::number(port));
    typeInto(line(window, "FtpUserName"), QStringLiteral("dobrant"));
    auto *tls = qobject_cast<QComboBox *>(window.field(QStringLiteral("FtpTls")));
    tls->setCurrentIndex(tls->findData(QStringLiteral("off")));

    // Both passwords go through the same window, so the second round also shows that the first
    // result is replaced.
    for (const QString password : {QStringLiteral("s3cret-Pa55"), QStringLiteral("Wrong-Pa55")}) {
        typeInto(line(window, "FtpPassword"), password);
        QSignalSpy ended(&window, &SettingsWindow::scoreBoardTestEnded);
        QTest::mouseClick(window.testScoreBoardButton, Qt::LeftButton);
        QVERIFY(ended.wait(30000));
        const QString said = window.scoreBoardResult->text();
        QVERIFY(!said.contains(password));
        if (password.startsWith(QLatin1String("s3")))
            QVERIFY2(said.contains(QLatin1String("wrote, renamed and removed")), qPrintable(said));
        else
            QVERIFY2(said.contains(QLatin1String("log in")), qPrintable(said));
    }
    QCOMPARE(QDir(root.filePath(QStringLiteral("dobran"))).entryList(QDir::Files),
             QStringList{QStringLiteral("dobran_data_file.txt")});
    server.kill();
    server.waitForFinished();
}

void TestSettings::withoutKeyringPasswordsGoToAPrivateFile()
{
    // No keyring answers: the password typed in the window goes into the
    // settings file, which becomes readable by its owner only, and the
    // window says where passwords are kept.
    m_keyring.present = false;
    // Mode 0644 to begin with, so the 0600 checked below can only come from saving the password.
    WriteAll(m_file, "FtpUserName=me\n", Private | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    SettingsWindow window;
    window.show();
    QTRY_VERIFY(line(window, "FtpPassword")->isEnabled());
    QVERIFY(window.passwordPlace->text().contains(QLatin1String("settings file")));
    typeInto(line(window, "FtpPassword"), QStringLiteral("pa55;word"));
    QTest::mouseClick(window.okButton, Qt::LeftButton);
    // Awaited, because the password reaches the file only after the keyring has answered that
    // there is none.
    QTRY_COMPARE(ReadAll(m_file), QByteArray("FtpUserName=me\nFtpPassword=pa55;word\n"));
    QCOMPARE(ModeOf(m_file), Private);
    // The ";" begins a comment only at the start of a line; inside a value it has to survive
    // writing and reading.
    QCOMPARE(Settings::FtpPassword(), QStringLiteral("pa55;word"));

    // Read back the same way an upload does.
    QString got;
    // The answer arrives later through the callback, which writes to a local variable, so the test
    // waits for it before returning.
    Passwords::Read(QStringLiteral("FtpPassword"), this, [&](const QString &p) { got = p; });
    QTRY_COMPARE(got, QStringLiteral("pa55;word"));
}

void TestSettings::passwordInTheFileMovesToTheKeyring()
{
    // With a keyring, a password still in the file is read, moved into the
    // keyring and taken out of the file; one typed in the window goes to
    // the keyring only; an emptied field forgets it.
    WriteAll(m_file, "# mine\nRelayPassword=old-one\nRelayUser=me\n");
    QString got;
    Passwords::Read(QStringLiteral("RelayPassword"), this, [&](const QString &p) { got = p; });
    // The caller gets the password first; the copy in the keyring and the removal from the file
    // follow in their own time, so each is awaited separately.
    QTRY_COMPARE(got, QStringLiteral("old-one"));
    QTRY_COMPARE(m_keyring.entries.value(QStringLiteral("RelayPassword")), QStringLiteral("old-one"));
    QTRY_COMPARE(ReadAll(m_file), QByteArray("# mine\nRelayUser=me\n"));
    QCOMPARE(Passwords::LastPlace(), Passwords::Place::Keyring);

    SettingsWindow window;
    window.show();
    QTRY_COMPARE(line(window, "RelayPassword")->text(), QStringLiteral("old-one"));
    QVERIFY(window.passwordPlace->text().contains(QLatin1String("keyring")));
    typeInto(line(window, "RelayPassword"), QStringLiteral("new-one"));
    typeInto(line(window, "FtpPassword"), QStringLiteral("ftp-one"));
    QTest::mouseClick(window.okButton, Qt::LeftButton);
    QTRY_COMPARE(m_keyring.entries.value(QStringLiteral("RelayPassword")), QStringLiteral("new-one"));
    QTRY_COMPARE(m_keyring.entries.value(QStringLiteral("FtpPassword")), QStringLiteral("ftp-one"));
    // The two typed passwords have reached the keyring by now, and the file must be just as the
    // move left it.
    QCOMPARE(ReadAll(m_file), QByteArray("# mine\nRelayUser=me\n"));

    // A password written into the file by hand later is the one that counts, and moves too.
    WriteAll(m_file, "# mine\nRelayUser=me\nRelayPassword=by-hand\n");
    got.clear();
    Passwords::Read(QStringLiteral("RelayPassword"), this, [&](const QString &p) { got = p; });
    QTRY_COMPARE(got, QStringLiteral("by-hand"));
    // The keyring held "new-one" at this point; the file wins and its value replaces the stored
    // one.
    QTRY_COMPARE(m_keyring.entries.value(QStringLiteral("RelayPassword")), QStringLiteral("by-hand"));
    QTRY_COMPARE(ReadAll(m_file), QByteArray("# mine\nRelayUser=me\n"));

    // A new window, so the password it shows was read back from the keyring and not kept from the
    // first window.
    SettingsWindow again;
    again.show();
    QTRY_COMPARE(line(again, "FtpPassword")->text(), QStringLiteral("ftp-one"));
    typeInto(line(again, "FtpPassword"), QString());
    QTest::mouseClick(again.okButton, Qt::LeftButton);
    QTRY_VERIFY(!m_keyring.entries.contains(QStringLiteral("FtpPassword")));
}

void TestSettings::realKeyringInASessionOfItsOwn()
{
    // Through the real keyring module: a D-Bus session and a gnome-keyring of
    // the test's own (in a temporary home, so no keyring of the machine is
    // touched). A password in the file moves into the keyring and out of the
    // file; one stored is read back from the keyring.
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
    // Mode 0700: the runtime folder named in XDG_RUNTIME_DIR must be accessible to its owner only.
    QFile::setPermissions(home.filePath(QStringLiteral("run")), Private | QFileDevice::ExeOwner);
    const QString conf = home.filePath(QStringLiteral("Dobrant.conf"));
    WriteAll(conf, "RelayUser=me\nRelayPassword=relay-old\n");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DOBRANT_KEYRING"));
    // An inherited address would lead the child to the bus of the person's own session and so to
    // their keyring; dbus-run-session provides a new one.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    // The child then needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // Kept apart so that a message on standard error cannot upset the line by line comparison, yet
    // it is still printed when the child fails.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Handed to the shell as $0, with the settings file as $1, so neither path needs quoting
    // inside the script. The shell is replaced by the program through exec, which makes the exit
    // code checked below the program's own.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/keyring_child");
    // The keyring's own password comes on its standard input, never on a command line.
    child.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; "
                                "exec \"$0\" \"$1\""),
                 program, conf});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitCode() == 0, qPrintable(out + QString::fromLocal8Bit(child.readAllStandardError())));
    QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("read relay-old from keyring"), QStringLiteral("stored in keyring"),
                          QStringLiteral("read back ftp-real"), QStringLiteral("file RelayUser=me|")}));
    // Read again from here after the child has ended, so the result does not rest on the child's
    // own report.
    QCOMPARE(ReadAll(conf), QByteArray("RelayUser=me\n"));
}

// Supplies main() with an application object, which the windows and the fake keyring's timers
// need. The include after it brings in the generated code for a Q_OBJECT class defined in a source
// file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
