// The game as a user gets it: installed into a prefix, or unpacked from its
// Debian package, and started from some other folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Vars = QMap<QString, QString>;

// Empty when the variable is unset. The paths built on it then start at the root folder, and the
// tests that read the sources fail on files they cannot find.
QString sourceDir() { return qEnvironmentVariable("DOBRANT_SOURCE_DIR"); }
// The program, its modules and CPackConfig.cmake are looked for beside this test's own executable,
// so the test has to be built into the top folder of the build.
QString buildDir() { return QCoreApplication::applicationDirPath(); }

// The code stays -1 unless the process ended by itself. In that case the text says why, so a
// failed check can print it as it is.
struct Run {
    int code = -1;
    QString out;
};

// Runs one program to its end and blocks meanwhile. The child gets a copy of this process's
// environment, changed in three steps whose order counts: display, language removal, then the
// caller's variables. A program that cannot start, hangs or crashes gives code -1, which no check
// for 0 or 1 accepts.
Run run(const QString &program, const QStringList &args, const QString &folder = QString(), int timeoutMs = 240000,
        bool withDisplay = true, const QMap<QString, QString> &variables = {})
{
    QProcess p;
    // Both streams arrive as one text, so warnings that a tool writes to standard error are
    // searched and printed too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (withDisplay) {
        // Qt's offscreen platform lets windows exist without a display server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // All three have to go. An inherited QT_QPA_PLATFORM=offscreen, for example, would let the
        // program start where the test expects it to find no display.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
    }
    // The language variables of the machine running the tests would change what is printed.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    // Comes after the removal above, which would otherwise erase a LANG or LANGUAGE that the
    // caller asks for.
    for (auto it = variables.begin(); it != variables.end(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // A tool that is not installed ends here, so the test fails with the tool's name instead of
    // being skipped.
    if (!p.waitForStarted(10000)) {
        r.out = program + QStringLiteral(": ") + p.errorString();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        // After the kill, the second wait collects the process before the QProcess object goes
        // away. What it printed until then is kept for the failure message.
        p.kill();
        p.waitForFinished();
        r.out = program + QStringLiteral(" timed out\n") + QString::fromLocal8Bit(p.readAll());
        return r;
    }
    // After a crash exitCode() means nothing, so it is replaced by -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAll());
    return r;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: a failure
// then ends the calling test itself.
#define RUN_OK(r) QVERIFY2((r).code == 0, qPrintable((r).out))

// What an install must hold, relative to its prefix.
const char *const InstalledFiles[] = {
    "bin/dobrant",
    "bin/dobrant-advisor",
    "lib/dobrant/dobrant_sound.so",
    "lib/dobrant/dobrant_ftp.so",
    "lib/dobrant/dobrant_net.so",
    "lib/dobrant/dobrant_relay.so",
    "lib/dobrant/dobrant_statswindow.so",
    "share/dobrant/images/1.bmp",
    "share/dobrant/images/6.bmp",
    "share/dobrant/images/question.bmp",
    "share/dobrant/translations/dobrant_de.qm",
    "share/dobrant/translations/dobrant_zh_CN.qm",
    "share/applications/org.dobrant.Dobrant.desktop",
    "share/metainfo/org.dobrant.Dobrant.metainfo.xml",
    "share/icons/hicolor/16x16/apps/dobrant.png",
    "share/icons/hicolor/32x32/apps/dobrant.png",
    "share/icons/hicolor/48x48/apps/dobrant.png",
    "share/icons/hicolor/64x64/apps/dobrant.png",
    "share/icons/hicolor/128x128/apps/dobrant.png",
    "share/icons/hicolor/256x256/apps/dobrant.png",
    "share/icons/hicolor/scalable/apps/dobrant.svg",
    "share/man/man6/dobrant.6.gz",
    "share/man/man6/dobrant-advisor.6.gz",
    "share/doc/dobrant/copyright",
    "share/doc/dobrant/changelog.gz",
};

// Starts the installed program from an empty folder, so that nothing is found
// by the current folder, and checks that pictures and modules come from the prefix.
void checkStartsFrom(const QString &prefix, const QString &bindir = QStringLiteral("bin"))
{
    // By default a failed check in this helper marks the test as failed but returns only from the
    // helper, so the caller goes on with its next line.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const Run r = run(prefix + QLatin1Char('/') + bindir + QStringLiteral("/dobrant"), {QStringLiteral("--check-install")},
                      elsewhere.path());
    RUN_OK(r);
    // The expected paths are built from the prefix with its symbolic links resolved. Where the
    // temporary folder is reached through a link, the prefix as given would not match the paths
    // printed.
    const QString canonical = QDir(prefix).canonicalPath();
    // The label and the full path are matched as one string, so a picture found anywhere but under
    // this prefix fails, even if it has the right name.
    QVERIFY2(r.out.contains(QStringLiteral("picture images/1.bmp: ") + canonical + QStringLiteral("/share/dobrant/images/1.bmp")),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("module dobrant_sound: ") + canonical + QStringLiteral("/lib/dobrant/dobrant_sound.so")),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("module dobrant_ftp: ") + canonical + QStringLiteral("/lib/dobrant/dobrant_ftp.so")),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("module dobrant_net: ") + canonical + QStringLiteral("/lib/dobrant/dobrant_net.so")),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("module dobrant_relay: ") + canonical + QStringLiteral("/lib/dobrant/dobrant_relay.so")),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("module dobrant_statswindow: ") + canonical
                            + QStringLiteral("/lib/dobrant/dobrant_statswindow.so")),
             qPrintable(r.out));
}

} // namespace

// Qt Test runs these slots in the order declared, and a slot ending in _data first fills the table
// for its namesake. They share no members, and each makes its own temporary folders, so one can be
// run alone. The install test and the package test check the same file list and the same start-up,
// once for a plain prefix and once for an unpacked package. The others look at the build folder or
// the sources directly.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void installedProgramFindsItsParts();
    void programStartsWithoutNetworkLibraries();
    void debianPackage();
    void commandLineWithoutDisplay();
    void commandLineFollowsTheLanguage_data();
    void commandLineFollowsTheLanguage();
    void documentsNameEveryKeyAndFeature_data();
    void documentsNameEveryKeyAndFeature();
};

void TestInstall::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("desktop entry") << "desktop-file-validate"
                                   << QStringList{sourceDir() + "/dist/org.dobrant.Dobrant.desktop"};
    // With --no-net the checker does not try to reach the links in the file, so the result does
    // not depend on a connection.
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", sourceDir() + "/dist/org.dobrant.Dobrant.metainfo.xml"};
    // With -l man formats this very file instead of searching the installed manuals. Formatting
    // warnings go to standard error, which is part of the captured text.
    QTest::newRow("manual page") << "man"
                                 << QStringList{"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                                sourceDir() + "/dist/dobrant.6"};
}

void TestInstall::desktopFilesValidate()
{
    // The desktop's own checkers accept the desktop entry, the metainfo and the manual page.
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    const Run r = run(tool, args);
    RUN_OK(r);
    // A checker may print warnings and still exit with 0, so the text is searched as well.
    QVERIFY2(!r.out.contains(QStringLiteral("warning"), Qt::CaseInsensitive), qPrintable(r.out));
}

void TestInstall::installedProgramFindsItsParts()
{
    // cmake --install puts every part in its place, and the installed program
    // started from another folder finds its pictures and modules there.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    // Copies from the finished build, and --prefix replaces the prefix chosen at configure time,
    // so nothing outside the temporary folder is needed.
    RUN_OK(run(QStringLiteral("cmake"), {"--install", buildDir(), "--prefix", prefix.path()}));
    for (const char *file : InstalledFiles)
        QVERIFY2(QFile::exists(prefix.filePath(QString::fromLatin1(file))), file);
    checkStartsFrom(prefix.path());
    // The translations come from the prefix too.
    const Run german = run(prefix.filePath(QStringLiteral("bin/dobrant")), {QStringLiteral("--help")}, QString(), 240000, true,
                           {{QStringLiteral("LANGUAGE"), QStringLiteral("de")}});
    RUN_OK(german);
    QVERIFY2(german.out.startsWith(QStringLiteral("Aufruf: dobrant")), qPrintable(german.out));

    // The advisor is installed as a command with its own manual page.
    const Run advice = run(prefix.filePath(QStringLiteral("bin/dobrant-advisor")),
                           {"best", "--filled", "none", "--upper", "0", "--throw", "3", "--dice", "6,6,6,6,6"});
    RUN_OK(advice);
    // The space after 15 keeps a longer number that begins with the same digits from matching.
    QVERIFY2(advice.out.contains(QStringLiteral("enter 15 ")), qPrintable(advice.out));
    const Run page = run(QStringLiteral("man"), {"-l", prefix.filePath(QStringLiteral("share/man/man6/dobrant-advisor.6.gz"))});
    RUN_OK(page);
    QVERIFY2(page.out.contains(QStringLiteral("optimal play")), qPrintable(page.out));
}

void TestInstall::programStartsWithoutNetworkLibraries()
{
    // Qt Network and the Kerberos and proxy libraries behind it come with the
    // network module, on the first network game, not with the program.
    const Run program = run(QStringLiteral("ldd"), {buildDir() + QStringLiteral("/dobrant")});
    RUN_OK(program);
    // The names carry no version, so a match does not depend on the library's version number.
    for (const char *library : {"libQt6Network", "libgssapi_krb5", "libkrb5", "libproxy"})
        QVERIFY2(!program.out.contains(QLatin1String(library)), qPrintable(program.out));
    // The counterpart: the network library must show up here, which also proves that the search
    // above would have found it.
    const Run module = run(QStringLiteral("ldd"), {buildDir() + QStringLiteral("/dobrant_net.so")});
    RUN_OK(module);
    QVERIFY2(module.out.contains(QStringLiteral("libQt6Network")), qPrintable(module.out));
}

void TestInstall::debianPackage()
{
    // cpack makes a .deb of section games whose dependencies come from the
    // libraries the program links; unpacked anywhere, the program runs from it.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // -B sends the package to the temporary folder, so packages from earlier runs cannot be
    // counted below. Packing gets ten minutes instead of the usual four.
    const Run packed = run(QStringLiteral("cpack"), {"-G", "DEB", "--config", buildDir() + "/CPackConfig.cmake",
                                                     "-B", out.path()}, buildDir(), 600000);
    RUN_OK(packed);
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Also guards first() below, which needs a list that is not empty.
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    const Run info = run(QStringLiteral("dpkg-deb"), {"--info", deb});
    RUN_OK(info);
    QVERIFY2(info.out.contains(QStringLiteral("Section: games")), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("Description: dice game")), qPrintable(info.out));
    // Cuts out the value of one field. From "Depends: libc6, libcurl4\n Section: games" the first
    // cut leaves all after "Depends:", the second only " libc6, libcurl4". Without the field the
    // result is empty and each name below fails.
    const QString depends = info.out.section(QStringLiteral("Depends:"), 1).section(QLatin1Char('\n'), 0, 0);
    // Names match as parts of the text, so a package with a suffix, such as libcurl4t64, is
    // accepted for libcurl4.
    for (const char *library : {"libqt6widgets6", "libqt6network6", "libqt6multimedia6", "libcurl4", "libc6"})
        QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(QStringLiteral("Depends:") + depends));

    // As cmake --install lays it out, but the programs in Debian's place for games.
    const Run contents = run(QStringLiteral("dpkg-deb"), {"--contents", deb});
    RUN_OK(contents);
    for (const char *file : InstalledFiles) {
        // "bin/dobrant" loses its first four characters and becomes "games/dobrant", looked for as
        // "./usr/games/dobrant". Paths outside bin stay as they are.
        const QString packed = QLatin1String(file).startsWith(QLatin1String("bin/"))
                                   ? QStringLiteral("games/") + QLatin1String(file).mid(4)
                                   : QLatin1String(file);
        QVERIFY2(contents.out.contains(QStringLiteral("./usr/") + packed), file);
    }
    QVERIFY2(!contents.out.contains(QStringLiteral("./usr/bin/")), qPrintable(contents.out));

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Only unpacks: nothing is registered with the system, no package scripts run and no
    // administrator rights are needed.
    RUN_OK(run(QStringLiteral("dpkg-deb"), {"-x", deb, root.path()}));
    // The prefix is usr, while the program sits in usr/games. It must still find share and lib
    // beside that folder.
    checkStartsFrom(root.filePath(QStringLiteral("usr")), QStringLiteral("games"));

    // Debian's policy: stripped programs and modules, and lintian finds no error.
    for (const char *file : {"usr/games/dobrant", "usr/games/dobrant-advisor", "usr/lib/dobrant/dobrant_net.so",
                             "usr/lib/dobrant/dobrant_sound.so"}) {
        const Run kind = run(QStringLiteral("file"), {root.filePath(QLatin1String(file))});
        RUN_OK(kind);
        // The comma matters: for a program with symbols the tool prints ", not stripped", which
        // contains "stripped" but not ", stripped".
        QVERIFY2(kind.out.contains(QStringLiteral(", stripped")), qPrintable(kind.out));
    }
    // A limit of 0 switches off the cap on repeated tags, so none is left out of the text.
    const Run lint = run(QStringLiteral("lintian"), {"--tag-display-limit", "0", deb}, QString(), 600000);
    QVERIFY2(lint.code == 0, qPrintable(lint.out));
    // Which findings change lintian's exit code depends on its settings, so error lines are looked
    // for as well.
    for (const QString &line : lint.out.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QStringLiteral("E: ")), qPrintable(lint.out));
    // Warnings and lesser tags do not fail the test; they are only shown in its log.
    qInfo().noquote() << "lintian:" << (lint.out.trimmed().isEmpty() ? QStringLiteral("no tags") : lint.out.trimmed());
}

void TestInstall::commandLineFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Vars>("variables");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("start");
    // With the language variables removed and none added, the program sees no language at all.
    QTest::newRow("no language: English") << QStringList{"--help"} << Vars{} << QString() << "Usage: dobrant [--help";
    QTest::newRow("LANGUAGE=de") << QStringList{"--help"} << Vars{{"LANGUAGE", "de"}} << QString() << "Aufruf: dobrant [--help";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"-h"} << Vars{{"LANG", "de_DE.UTF-8"}} << QString() << "Aufruf: dobrant";
    // The French text has a space before the colon, and the comparison needs it.
    QTest::newRow("LANGUAGE before LANG") << QStringList{"--help"} << Vars{{"LANGUAGE", "fr_FR"}, {"LANG", "de_DE.UTF-8"}}
                                          << QString() << "Utilisation : dobrant";
    QTest::newRow("LC_ALL before LANG") << QStringList{"--help"} << Vars{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}
                                        << QString() << "Uso: dobrant";
    // LANGUAGE is a list in order of preference. English comes first, so the German after it must
    // not be taken, nor the German of LANG.
    QTest::newRow("LANGUAGE asks for English") << QStringList{"--help"} << Vars{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}
                                               << QString() << "Usage: dobrant";
    QTest::newRow("a language not shipped") << QStringList{"--help"} << Vars{{"LANG", "fi_FI.UTF-8"}} << QString()
                                            << "Usage: dobrant";
    QTest::newRow("Portuguese means Brazil's") << QStringList{"--help"} << Vars{{"LANG", "pt_PT.UTF-8"}} << QString()
                                               << "Uso: dobrant";
    QTest::newRow("the setting wins") << QStringList{"--help"} << Vars{{"LANGUAGE", "fr"}} << "Language=de\n"
                                      << "Aufruf: dobrant";
    QTest::newRow("the setting asks for English") << QStringList{"--help"} << Vars{{"LANGUAGE", "de"}} << "Language=en\n"
                                                  << "Usage: dobrant";
    QTest::newRow("an empty setting follows the system") << QStringList{"--help"} << Vars{{"LANGUAGE", "de"}} << "Language=\n"
                                                         << "Aufruf: dobrant";
    QTest::newRow("version") << QStringList{"--version"} << Vars{{"LANGUAGE", "de"}} << QString() << "dobrant 1.0";
    // The empty argument list is what makes the test start the program without a display and
    // expect exit code 1.
    QTest::newRow("no display, in German") << QStringList{} << Vars{{"LANGUAGE", "de"}} << QString()
                                           << "dobrant: keine Anzeige:";
}

void TestInstall::commandLineFollowsTheLanguage()
{
    // --help, --version and the missing-display message speak the language the
    // system or the Language setting asks for, before any window exists.
    QFETCH(QStringList, args);
    // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(Vars, variables);
    QFETCH(QString, settings);
    QFETCH(QString, start);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Set for every row, so the settings of the person running the tests are never read.
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Without text no file is written at all. That differs from the row with "Language=\n", where
    // the file exists and its value is empty.
    if (!settings.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Dobrant")));
        // The file object ends with this block, which flushes and closes it. Declared further out,
        // it could still hold the text in its buffer when the program reads its settings.
        QFile file(config.filePath(QStringLiteral("Dobrant/Dobrant.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.toUtf8());
    }
    const Run r = run(buildDir() + QStringLiteral("/dobrant"), args, QString(), 60000, !args.isEmpty(), variables);
    QCOMPARE(r.code, args.isEmpty() ? 1 : 0);
    // Both streams are in this text, so a warning printed ahead of the message fails the row too.
    QVERIFY2(r.out.startsWith(start), qPrintable(r.out));
}

void TestInstall::commandLineWithoutDisplay()
{
    // --help and --version answer with no display at all; a plain start without one
    // says in one line that a graphical session is needed, instead of Qt's abort.
    const QString program = buildDir() + QStringLiteral("/dobrant");
    const Run help = run(program, {"--help"}, QString(), 30000, false);
    RUN_OK(help);
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: dobrant")), qPrintable(help.out));
    QVERIFY2(help.out.contains(QStringLiteral("--version")), qPrintable(help.out));
    const Run version = run(program, {"--version"}, QString(), 30000, false);
    RUN_OK(version);
    // Compares the whole output, so any extra line, even on standard error, fails.
    QCOMPARE(version.out, QStringLiteral("dobrant 1.0\n"));

    const Run plain = run(program, {}, QString(), 30000, false);
    QCOMPARE(plain.code, 1);
    QCOMPARE(plain.out.count(QLatin1Char('\n')), 1);
    QVERIFY2(plain.out.contains(QStringLiteral("graphical session")) && plain.out.contains(QStringLiteral("DISPLAY"))
                 && plain.out.contains(QStringLiteral("WAYLAND_DISPLAY")),
             qPrintable(plain.out));
    // Qt's own message about a missing platform plugin speaks of reinstalling the application; its
    // absence shows that the program answered first.
    QVERIFY2(!plain.out.contains(QStringLiteral("Reinstalling")), qPrintable(plain.out));
}

void TestInstall::documentsNameEveryKeyAndFeature_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("README") << QStringLiteral("README.md");
    QTest::newRow("manual page") << QStringLiteral("dist/dobrant.6");
}

void TestInstall::documentsNameEveryKeyAndFeature()
{
    // The README and the manual page name the keys and the features a player meets
    // (the Help window's text is checked in the game's own test).
    QFETCH(QString, file);
    QFile f(sourceDir() + QLatin1Char('/') + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Manual pages write a hyphen as "\-", so "\-\-help" becomes "--help" once the backslashes are
    // gone, and one list serves both documents.
    const QString text = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\\'));
    for (const char *part : {"Ctrl+Z", "Ctrl+N", "Ctrl+B", "F1", "F2", "Escape", "Tab", "Hint", "Review",
                             "Computers play", "Instant", "keypad", "--help", "--version", "dobrant-advisor"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    // H must stand as a word of its own, with Hint at most 40 characters after it. [\s\S] also
    // matches line breaks, so the two may be on different lines.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\bH\\b[\\s\\S]{0,40}Hint"))));
}

// The test itself needs no display, because everything with windows runs in a process of its own.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
