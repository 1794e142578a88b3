// Names for screen readers. Standard controls read their own texts; the
// others get a name here, and the dice an interface of their own whose name
// follows the game ("Die 1: 4, marked").
#include "app/DesktopFeatures.h"

#include "app/MainWindow.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// NameControls writes this dynamic property and dieFactory reads it back. A picture without it
// reads as 0, which is no die.
const char DieProperty[] = "dobrantDie"; // 1..5 on the five dice pictures

// The die number here counts from 1, as it is spoken, while the game counts from 0: die 5 asks the
// game for die(4). The name is worked out afresh at each request, so nothing has to be stored or
// kept in step with the game.
QString dieName(const ImageView *view, int die)
{
    const int value = theGame().die(die - 1);
    // A hidden or empty picture is named as not thrown even when the game still holds a value for
    // it, so the name matches what can be seen.
    const bool shown = view->isVisible() && !view->image().isNull();
    if (!shown || value < 1 || value > 6)
        return QCoreApplication::translate("Accessibility", "Die %1: not thrown").arg(die);
    if (theGame().isMarked(die - 1))
        return QCoreApplication::translate("Accessibility", "Die %1: %2, marked").arg(die).arg(value);
    return QCoreApplication::translate("Accessibility", "Die %1: %2").arg(die).arg(value);
}

// A die reads as a button: pressing it marks or unmarks, as a click does.
class DieAccessible : public QAccessibleWidget {
public:
    DieAccessible(ImageView *view, int die)
        : QAccessibleWidget(view, QAccessible::Button)
        , m_die(die)
    {
        // Registers the signal by which this die controls other objects, so that Qt can report the
        // receivers connected to it as related.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return dieName(static_cast<const ImageView *>(widget()), m_die);
        if (t == QAccessible::Description)
            return QCoreApplication::translate("Accessibility", "Marked dice are thrown again; press %1 to mark or unmark").arg(m_die);
        return QAccessibleWidget::text(t);
    }

    // Checked stands for marked. It is read from the game at each request, so a mark set by any
    // route shows here.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = theGame().isMarked(m_die - 1);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Emits the picture's own signal, so the handlers connected for a mouse click run here too and
    // no marking is done in this class. A disabled die ignores the action.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<ImageView *>(widget())->clicked();
    }

private:
    int m_die;
};

QAccessibleInterface *dieFactory(const QString &className, QObject *object)
{
    // Returning null lets Qt go on looking for another interface, so pictures other than the dice
    // keep the standard one.
    if (className != QLatin1String("ImageView"))
        return nullptr;
    const int die = object->property(DieProperty).toInt();
    if (die < 1 || die > 5)
        return nullptr;
    // Qt's accessibility cache takes ownership of the interface, so nothing here deletes it.
    return new DieAccessible(static_cast<ImageView *>(object), die);
}

} // namespace

void NameControls(MainWindow *form)
{
    // The static's initialiser runs once per process, so a second call of NameControls does not
    // install the factory again.
    static const bool factory = [] {
        QAccessible::installFactory(dieFactory);
        return true;
    }();
    Q_UNUSED(factory);
    // Pictures 0 to 4 become dice 1 to 5, which leaves 0 free to mean that the property is
    // missing.
    for (int i = 0; i < 5; ++i)
        form->diceViews[i]->setProperty(DieProperty, i + 1);

    form->throwMeter->setAccessibleName(QCoreApplication::translate("Accessibility", "Throw meter"));
    form->throwMeter->setAccessibleDescription(QCoreApplication::translate("Accessibility", "100 for each throw of the turn"));
    form->throwButton->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Throw the dice; hold Space to keep shaking"));
    form->newGameChoice->setAccessibleName(QCoreApplication::translate("Accessibility", "New Game with"));
    form->WhenBuilt(form, [form] { form->statusBar->setAccessibleName(QCoreApplication::translate("Accessibility", "Status")); });

    SetupPanel *setUp = form->setupPanel;
    StartScreen *start = setUp->startScreen;
    // The name is a copy of the label's text at the moment the callback runs; a later change of
    // the label would not reach it.
    start->WhenBuilt(form, [start] { start->newNameEdit->setAccessibleName(start->renameLabel->text()); });
    setUp->WhenBuilt(form, [setUp] {
        // The count edits are named by the labels beside them.
        setUp->humansEdit->setAccessibleName(setUp->humansLabel->text());
        setUp->computersEdit->setAccessibleName(setUp->computersLabel->text());
        setUp->humanNamesTable->setAccessibleName(QCoreApplication::translate("Accessibility", "Names of the humans"));
        setUp->computerNamesTable->setAccessibleName(QCoreApplication::translate("Accessibility", "Names of the computers"));
        setUp->humanNamesTable->setAccessibleDescription(QCoreApplication::translate("Accessibility", "F2 or Enter renames the player"));
        setUp->computerNamesTable->setAccessibleDescription(QCoreApplication::translate("Accessibility", "F2 or Enter renames the player"));
    });
}

void NameSheet(QTableView *sheet)
{
    sheet->setAccessibleName(QCoreApplication::translate("Accessibility", "Score sheet"));
    sheet->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Arrow keys move, Enter or Space enters the score of the dice in the current cell"));
}

namespace {
// Holds the one observer for both announcing functions. It is returned by reference so that the
// setter can replace it; until then it is empty and tests as false.
std::function<void(QAccessibleEvent *)> &observer()
{
    static std::function<void(QAccessibleEvent *)> o;
    return o;
}
} // namespace

// Replaces the observer before it; an empty function switches observing off.
void SetAnnouncementObserver(std::function<void(QAccessibleEvent *)> o)
{
    observer() = std::move(o);
}

// Here the die counts from 0, unlike in dieName: a value of 2 announces only the third picture,
// named "Die 3", and a negative value announces all five. The event carries no text, so the game
// and the picture must hold their new state before this is called.
void AnnounceDice(MainWindow *form, int die)
{
    if (!QAccessible::isActive() && !observer())
        return; // nobody listens: no interfaces are made
    for (int i = 0; i < 5; ++i) {
        if (die >= 0 && i != die)
            continue;
        // The event lives on the stack for this pass only; an observer must copy what it needs and
        // not keep the pointer.
        QAccessibleEvent event(form->diceViews[i], QAccessible::NameChanged);
        if (observer())
            observer()(&event);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceNameChange(QObject *object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    if (observer())
        observer()(&event);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}
