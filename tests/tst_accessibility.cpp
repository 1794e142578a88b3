// What a screen reader gets from the main window, read through Qt's
// accessibility interfaces as an assistive tool would.
#include "GameFixture.h"

#include "app/DesktopFeatures.h"

#include "platform/ImageView.h"

#include <QAccessible>
#include <QProgressBar>
#include <QTableWidget>

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}


} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void diceNamesFollowThrowsAndMarks();
    void controlsAreNamed();
    void sheetCellsReadWithTheirHeaders();
    void pressActionThrows();
};

void TestAccessibility::diceNamesFollowThrowsAndMarks()
{
    // A die reads "not thrown" until thrown, then its value, then "marked";
    // each change is announced.
    GameFixture fx;
    fx.create("1", "0");
    ImageView *die1 = fx.form->diceViews[0];
    QCOMPARE(nameOf(die1), QStringLiteral("Die 1: not thrown"));
    QCOMPARE(QAccessible::queryAccessibleInterface(die1)->role(), QAccessible::Button);

    // What would go to a screen reader (none listens in a headless test).
    QList<QObject *> events;
    SetAnnouncementObserver([&events](QAccessibleEvent *e) {
        if (e->type() == QAccessible::NameChanged)
            events << e->object();
    });
    fx.throwDice();
    const int value = theGame().die(0);
    QCOMPARE(nameOf(die1), QStringLiteral("Die 1: %1").arg(value));
    QVERIFY(events.contains(die1));

    events.clear();
    QTest::mouseClick(die1, Qt::LeftButton);
    QCOMPARE(nameOf(die1), QStringLiteral("Die 1: %1, marked").arg(value));
    QVERIFY(QAccessible::queryAccessibleInterface(die1)->state().checked);
    QCOMPARE(events, QList<QObject *>{die1});
    QCOMPARE(nameOf(fx.form->diceViews[1]), QStringLiteral("Die 2: %1").arg(theGame().die(1)));

    // The screen reader's press is the click: it unmarks again.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(die1);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nameOf(die1), QStringLiteral("Die 1: %1").arg(value));

    SetAnnouncementObserver(nullptr);
}

void TestAccessibility::controlsAreNamed()
{
    // Edits are named by their labels, grids and the meter by what they are.
    GameFixture fx;
    SetupPanel *setUp = fx.form->setupPanel;
    QCOMPARE(nameOf(setUp->humansEdit), QStringLiteral("Humans"));
    QCOMPARE(nameOf(setUp->computersEdit), QStringLiteral("Computers"));
    QCOMPARE(nameOf(setUp->humanNamesTable), QStringLiteral("Names of the humans"));
    QCOMPARE(nameOf(setUp->computerNamesTable), QStringLiteral("Names of the computers"));
    fx.create("1", "0");
    QCOMPARE(nameOf(fx.form->sheetView), QStringLiteral("Score sheet"));
    QCOMPARE(nameOf(fx.form->throwMeter), QStringLiteral("Throw meter"));
    fx.throwDice();
    QAccessibleInterface *meter = QAccessible::queryAccessibleInterface(fx.form->throwMeter);
    QVERIFY(meter->valueInterface());
    QCOMPARE(meter->valueInterface()->currentValue().toInt(), 100);
    QCOMPARE(nameOf(fx.form->throwButton), fx.form->throwButton->text());
}

void TestAccessibility::sheetCellsReadWithTheirHeaders()
{
    // A cell reads as its text, with its category and its seat as headers.
    GameFixture fx;
    fx.create("2", "0");
    fx.throwDice();
    fx.press(2, 10);
    QAccessibleInterface *sheet = QAccessible::queryAccessibleInterface(fx.form->sheetView);
    QVERIFY(sheet && sheet->tableInterface());
    QAccessibleInterface *cell = sheet->tableInterface()->cellAt(10, 2);
    QVERIFY(cell && cell->tableCellInterface());
    QCOMPARE(cell->text(QAccessible::Name).trimmed(), QString::number(theGame().scoreFor(10)));
    const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
    const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders[0]->text(QAccessible::Name), QStringLiteral("3 the Same All"));
    QCOMPARE(columnHeaders[0]->text(QAccessible::Name), fx.cell(2, 0).trimmed());
    QCOMPARE(sheet->tableInterface()->cellAt(19, 3)->tableCellInterface()->rowHeaderCells()[0]->text(QAccessible::Name),
             QStringLiteral("Total"));
}

void TestAccessibility::pressActionThrows()
{
    // A screen reader's or switch device's press on Throw throws once, as a
    // press and release of the button would; a mouse click still throws once.
    GameFixture fx;
    fx.form->muteCheck->setChecked(true);
    fx.create("1", "0");
    QAccessibleInterface *throwButton = QAccessible::queryAccessibleInterface(fx.form->throwButton);
    QVERIFY(throwButton && throwButton->actionInterface());
    QVERIFY(throwButton->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    throwButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(fx.form->throwCount, 1);
    QTest::qWait(300);
    QCOMPARE(fx.form->throwCount, 1);
    QCOMPARE(fx.form->Meter(), 100);
    QTest::mouseClick(fx.form->throwButton, Qt::LeftButton);
    QTest::qWait(300);
    QCOMPARE(fx.form->throwCount, 2);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
