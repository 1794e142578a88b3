// The game in every language it ships: every window and page walked as a
// player reaches it, with no text cut by its control at the default size;
// and what is stored stays the same whatever the language shown.
#include "GameFixture.h"

#include "app/ChatButton.h"
#include "app/ComputerSeat.h"
#include "app/DesktopFeatures.h"
#include "app/GameKeeper.h"
#include "app/HintButton.h"
#include "app/Language.h"
#include "app/PromptLine.h"
#include "app/ReviewButton.h"
#include "net/NetworkPanel.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "results/BestResultsWindow.h"
#include "results/ResultsWindow.h"
#include "results/ReviewWindow.h"
#include "results/StatisticsLauncher.h"
#include "results/UploadWindow.h"
#include "rules/Game.h"
#include "rules/SavedGame.h"
#include "rules/TurnPrompt.h"
#include "testbed/DiceTestWindow.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

namespace {

// One game is played by pressing these rows in this order, one per turn, so the length of the list
// is the number of turns. Rows 7 to 9 are left out; row 8, for instance, shows a text worked out
// from the scores ("61 points more!").
const QList<int> CategoryRows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

QString withoutMnemonic(QString text)
{
    // A doubled ampersand stands for one that is drawn, so it is parked as \x01 before the single
    // ones are removed and put back afterwards. "Save && E&xit" becomes "Save & Exit"; removing
    // first would lose both.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The text is measured line by line, because horizontalAdvance takes a string as a single line and
// would add the widths of all lines together. Empty text gives 0.
int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// Every button, label, check box, radio button and choice list shown in the
// window whose text needs more room than its control gives it.
QStringList CutTexts(QWidget *window, const QString &where)
{
    // Findings are collected rather than asserted here, so the caller can join those of many
    // windows into one message.
    QStringList cuts;
    auto report = [&](QWidget *w, const QString &text, int need, int have) {
        cuts << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5").arg(where, QLatin1String(w->metaObject()->className()),
                                                                        text.left(60)).arg(need).arg(have);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the window did, so pages now hidden
        // are skipped and must be brought up by the caller before they are measured.
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QString text = withoutMnemonic(button->text());
            // A button with an icon alone has no text to cut.
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.rect = button->rect();
            // The style is asked for the room inside frame and padding, so the answer follows the
            // platform's look and not the button's full width.
            int have = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            // An icon shares the contents with the text, so its width and a gap of 4 pixels come
            // off: contents of 100 with a 16 pixel icon leave 80.
            if (!button->icon().isNull())
                have -= button->iconSize().width() + 4;
            const int need = widestLine(button->fontMetrics(), text);
            if (need > have)
                report(w, text, need, have);
        } else if (auto *box = qobject_cast<QAbstractButton *>(w);
                   box && (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))) {
            const QString text = withoutMnemonic(box->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            option.rect = box->rect();
            // These rectangles begin beside the check mark or radio circle, so only the part that
            // holds the text is counted.
            const auto element = qobject_cast<QCheckBox *>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const int have = box->style()->subElementRect(element, &option, box).width();
            const int need = widestLine(box->fontMetrics(), text);
            if (need > have)
                report(w, text, need, have);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Every choice, not only the one shown: any may be picked.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.rect = combo->rect();
            option.editable = combo->isEditable();
            // The edit field is the box without its arrow and frame, which is where the picked
            // text is drawn.
            const int have = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if (need > have)
                    report(w, combo->itemText(i), need, have);
            }
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            // Rich text is passed over because its tags would be measured as if they were drawn.
            if (text.trimmed().isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                             -label->margin());
            if (label->wordWrap()) {
                // A wrapped label breaks its lines to fit the width, so text that is too long
                // shows up as missing height. heightForWidth includes the label's own margins and
                // is therefore compared with the full height.
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    cuts << QStringLiteral("%1: wrapped QLabel \"%2\" needs %3 px high, has %4")
                                .arg(where, text.left(60)).arg(need).arg(label->height());
                continue;
            }
            const int need = widestLine(label->fontMetrics(), withoutMnemonic(text));
            // An indent that is not set is negative, and qMax keeps it from adding room. With 100
            // pixels of room and an indent of 10, text up to 90 passes.
            if (need > room.width() - qMax(0, label->indent()))
                report(w, text, need, room.width());
        }
    }
    return cuts;
}

QWidget *TopLevelNamed(const QString &name)
{
    // Hidden windows may still exist under the same name, so only a visible one counts. The result
    // is null when there is none, and callers verify it before use.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

template <typename T>
T *ShownTopLevel()
{
    // Finds a window by its class instead of its object name. The pointer is looked up afresh at
    // each call, which matters because the game test deletes the window it finds.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        // Runs once before the tests; a failure here stops them all. The settings file is moved
        // into the temporary folder before any window can read or write it.
        QVERIFY(m_config.isValid());
        Settings::SetSettingsFile(m_config.filePath(QStringLiteral("Dobrant.conf")));
    }

    void cleanup()
    {
        // Qt Test calls cleanup after each test and data row, even when a QVERIFY has returned
        // early, so a failed row cannot leave its language installed for the next.
        RemoveTranslations();
        // The searches for top-level windows take visible ones only, so hiding leftovers keeps a
        // later row from picking up an earlier row's window.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        // A saved game left behind would be offered to the next test's form.
        QDir(SavedGameFile::defaultFolder())
            .removeRecursively();
    }

    void everyShippedLanguageLoads_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyShippedLanguageLoads()
    {
        // Each language's translation is built, found and used, with Qt's own
        // buttons in the same language where Qt has them.
        QFETCH(QString, language);
        QVERIFY(InstallTranslations(language));
        QVERIFY(!QCoreApplication::translate("HelpWindow", "How to play").isEmpty());
        // For "de" the file sought is qtbase_de.qm; where Qt has no file of that name, the button
        // check is skipped.
        const bool qtHasIt = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                                           + language + QStringLiteral(".qm"));
        if (qtHasIt) {
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
            // "&Yes" is Qt's untranslated text, so anything else shows that Qt's own translation
            // is in use.
            QVERIFY2(box.button(QMessageBox::Yes)->text() != QLatin1String("&Yes"), qPrintable(language));
        }
    }

    void theLanguageSettingBringsItsNumbersAndDates_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no setting: the system's") << "" << "de_AT" << "de_AT";
        QTest::newRow("German on an English system") << "de" << "en_US" << "de_DE";
        QTest::newRow("English on a German system") << "en" << "de_DE" << "en_US";
        // A setting in the system's own language leaves the system locale alone: en on en_GB stays
        // en_GB and does not turn into en_US.
        QTest::newRow("same language keeps the country") << "en" << "en_GB" << "en_GB";
        QTest::newRow("Portuguese is Brazil's") << "pt" << "en_US" << "pt_BR";
        QTest::newRow("unshipped language changes nothing") << "xx" << "fr_CA" << "fr_CA";
    }

    void theLanguageSettingBringsItsNumbersAndDates()
    {
        // A Language setting that overrides the system also changes how
        // numbers and dates are written, so they match the texts around them.
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        // The name holds language and country, so both are compared.
        QCOMPARE(LocaleForSetting(setting, QLocale(system)).name(), expected);
    }

    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("language");
        // The English row passes an empty language, for which InstallTranslations must return true
        // as well.
        QTest::newRow("en") << QString();
        for (const QString &language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void noTextIsCut()
    {
        // Title, set-up, network panel in each role, Internet Play, the game,
        // results, upload, best results, help, statistics, review, chat and the
        // dice test bed: every text fits its control.
        QFETCH(QString, language);
        // The language goes in before the fixture is built, so the windows are created with
        // translated texts.
        QVERIFY(InstallTranslations(language));
        QStringList cuts;
        {
            GameFixture fx;
            fx.form->muteCheck->setChecked(true);
            SetupPanel *setup = fx.form->setupPanel;
            cuts << CutTexts(fx.form.get(), QStringLiteral("title"));
            QTest::mouseClick(setup->startScreen->startButton, Qt::LeftButton);
            cuts << CutTexts(fx.form.get(), QStringLiteral("set-up"));
            QTest::mouseClick(static_cast<ComputerSeatOptions *>(fx.form->computerSeat->Options)->ComputersPlay, Qt::LeftButton);
            cuts << CutTexts(fx.form.get(), QStringLiteral("set-up, computers play"));
            QTest::mouseClick(setup->playModeChoice->item(1), Qt::LeftButton);
            // The play mode picked above decides how many roles there are: three for LAN here, two
            // for Internet below.
            for (int role = 0; role < 3; ++role) {
                QTest::mouseClick(setup->roleChoice->item(role), Qt::LeftButton);
                cuts << CutTexts(fx.form.get(), QStringLiteral("LAN role %1").arg(role));
            }
            QTest::mouseClick(setup->playModeChoice->item(2), Qt::LeftButton);
            for (int role = 0; role < 2; ++role) {
                QTest::mouseClick(setup->roleChoice->item(role), Qt::LeftButton);
                cuts << CutTexts(fx.form.get(), QStringLiteral("Internet role %1").arg(role));
            }
            auto chat = std::make_unique<ChatWindow>(setup->networkPanel, nullptr);
            chat->show();
            cuts << CutTexts(chat.get(), QStringLiteral("chat"));
            chat.reset();
            QTest::mouseClick(setup->playModeChoice->item(0), Qt::LeftButton);
            QTest::mouseClick(static_cast<ComputerSeatOptions *>(fx.form->computerSeat->Options)->ComputersPlay, Qt::LeftButton);

            // One person plays a whole game, as quickly as the rules allow.
            fx.create("1", "0");
            cuts << CutTexts(fx.form.get(), QStringLiteral("game"));
            // Both sides are worked out at each call, so QTRY_VERIFY can poll until the label has
            // caught up with the game.
            const auto promptShown = [&] { return fx.form->promptLine->label->text() == TurnPrompt(theGame(), false); };
            fx.setDice({6, 6, 6, 6, 6}); // as another machine's throw shows them
            QTRY_VERIFY(promptShown());
            cuts << CutTexts(fx.form.get(), QStringLiteral("game, another machine's dice"));
            for (int i = 0; i < CategoryRows.size(); ++i) {
                fx.throwDice();
                if (i == 0) {
                    fx.throwDice();
                    cuts << CutTexts(fx.form.get(), QStringLiteral("game, second throw"));
                }
                // The same dice every turn make the scores, and so the widths in the results, the
                // same in every run.
                fx.setDice({3, 3, 3, 5, 5});
                if (i == 0) {
                    QTRY_VERIFY(promptShown());
                    cuts << CutTexts(fx.form.get(), QStringLiteral("game, another machine's dice after a throw"));
                }
                // Pressing the row scores it and ends the turn, so everything about the throw is
                // measured before this.
                fx.press(2, CategoryRows[i]);
            }
            QVERIFY(ShownTopLevel<ResultsWindow>());
            cuts << CutTexts(ShownTopLevel<ResultsWindow>(), QStringLiteral("results"));
            MainWindowLink link;
            link.names << theGame().seat(0).name;
            link.totals << theGame().grandTotal(0);
            std::unique_ptr<UploadWindow> upload(ShowUploadWindow(link));
            // The window is measured only once it is on screen with its final layout.
            QVERIFY(QTest::qWaitForWindowExposed(upload.get()));
            cuts << CutTexts(upload.get(), QStringLiteral("upload"));
            upload.reset();
            delete ShownTopLevel<ResultsWindow>();
            cuts << CutTexts(fx.form.get(), QStringLiteral("game over"));

            ShowBestResults(fx.form.get());
            QVERIFY(TopLevelNamed(QStringLiteral("BestResultsWindow")));
            cuts << CutTexts(TopLevelNamed(QStringLiteral("BestResultsWindow")), QStringLiteral("best results"));
            ShowHelp(fx.form.get());
            QVERIFY(TopLevelNamed(QStringLiteral("HelpWindow")));
            cuts << CutTexts(TopLevelNamed(QStringLiteral("HelpWindow")), QStringLiteral("help"));
            ShowStatistics(fx.form.get());
            QWidget *statistics = StatisticsWindowIfOpen();
            QVERIFY(statistics);
            // The window may exist before it is shown, so its visibility is waited for.
            QTRY_VERIFY(statistics->isVisible());
            cuts << CutTexts(statistics, QStringLiteral("statistics"));
            statistics->close();
        }
        {
            ReviewWindow review;
            review.show();
            cuts << CutTexts(&review, QStringLiteral("review"));
        }
        {
            DiceTestWindow bed;
            bed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bed));
            cuts << CutTexts(&bed, QStringLiteral("dice test bed"));
            bed.CountEdit->setValue(600);
            QTest::mouseClick(bed.DrawButton, Qt::LeftButton);
            // The button being enabled again is taken as the sign that the 600 draws are done.
            QTRY_VERIFY(bed.DrawButton->isEnabled());
            cuts << CutTexts(&bed, QStringLiteral("dice test bed, drawn"));
        }
        // Checked once at the end, so a single run lists every cut text of the language.
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    }

    void storedChoicesAndTheSavedGameStayEnglish()
    {
        // Played in German, the computer seats' pace and the unfinished game
        // are kept in English words, and the game continues in English with
        // English labels and sums.
        QVERIFY(InstallTranslations(QStringLiteral("de")));
        // Declared outside the block because it is examined after the form is gone.
        SavedGame kept;
        {
            GameFixture fx;
            fx.form->muteCheck->setChecked(true);
            ComputerSeatOptions *options = nullptr;
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
            options = fx.form->computerSeat->Options;
            QTest::mouseClick(options->ComputersPlay, Qt::LeftButton);
            options->Pace->setCurrentIndex(ComputerSeatOptions::Fast);
            QFile choice(ComputerSeatOptions::choiceFile());
            QVERIFY(choice.open(QIODevice::ReadOnly));
            // The newline makes sure that the whole value is Fast, not merely its beginning.
            QVERIFY2(choice.readAll().contains("Pace=Fast\n"), qPrintable(choice.fileName()));
            QTest::mouseClick(options->ComputersPlay, Qt::LeftButton);

            fx.create("2", "0");
            fx.throwDice();
            fx.setDice({1, 1, 4, 5, 6});
            // Dice 1, 1, 4, 5, 6 in row 1 score 2, which leaves 61 of 63 to reach; the German and
            // English texts below both show that 61.
            fx.press(2, 1);
            QCOMPARE(fx.cell(0, 13).trimmed(), QStringLiteral("Kleine Straße"));
            QCOMPARE(fx.cell(2, 8), QStringLiteral("fehlen 61!"));
            kept = fx.form->gameKeeper->Capture();
            QTest::mouseClick(fx.form->closeButton, Qt::LeftButton);
        }
        // The file keeps the scores, none of the sheet's texts.
        QCOMPARE(kept.game.scores[0][1], 2);
        QVERIFY(!EncodeSavedGame(kept).contains("fehlen") && !EncodeSavedGame(kept).contains("Kleine"));

        // Must come before the second fixture, so that its form is built in English.
        RemoveTranslations();
        GameFixture fx;
        QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        // The set-up panel gives way only if the game was resumed; otherwise the messages shown
        // are printed.
        QVERIFY2(fx.form->setupPanel->isHidden(), qPrintable(fx.messages.texts.join("|")));
        // Compared with its leading space, letter by letter, so a change to the sheet's text must
        // be made here too.
        QCOMPARE(fx.cell(0, 13), QStringLiteral(" Small Straigth"));
        QCOMPARE(fx.cell(1, 1), QStringLiteral("    Only one!"));
        QCOMPARE(fx.cell(2, 8), QStringLiteral("61 points more!"));
        QCOMPARE(fx.cell(2, 1).trimmed(), QStringLiteral("2"));
        QCOMPARE(fx.form->throwButton->text().trimmed().isEmpty(), false);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
