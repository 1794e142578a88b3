// Controls that lie behind the set-up frame (or, in the set-up, behind the
// start screen and the rename view) are out of sight but still shown: Tab
// would walk through them and Space would press them. While covered they
// take no focus; they get their own focus back as soon as they show.
#include "app/DesktopFeatures.h"

#include "app/MainWindow.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char SavedPolicy[] = "dobrantFocusWhenUncovered";

class FocusCover : public QObject {
public:
    explicit FocusCover(MainWindow *form)
        : QObject(form)
        , m_form(form)
        , m_setUp(form->setupPanel)
        , m_start(form->setupPanel->startScreen)
    {
        setObjectName(QStringLiteral("FocusCover"));
        form->installEventFilter(this);
        form->setupPanel->installEventFilter(this);
        form->setupPanel->startScreen->installEventFilter(this);
        Update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            // At once: a key may follow before the event loop turns again.
            if (watched != m_form || event->type() == QEvent::Show)
                Update();
            break;
        case QEvent::ChildAdded:
        case QEvent::WindowActivate:
            QueueUpdate(); // a control made later gets its policy once it is set up
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Covered(const QWidget *w) const
    {
        const QWidget *setUp = m_setUp;
        const QWidget *start = m_start;
        if (!setUp || !start || w == setUp || w->window() != m_form)
            return false;
        if (!setUp->isAncestorOf(w))
            return !setUp->isHidden();
        if (w == start || start->isAncestorOf(w))
            return false;
        return !start->isHidden();
    }

    void Update()
    {
        for (QWidget *w : m_form->findChildren<QWidget *>()) {
            const QVariant saved = w->property(SavedPolicy);
            if (Covered(w)) {
                if (w->focusPolicy() != Qt::NoFocus) {
                    w->setProperty(SavedPolicy, int(w->focusPolicy()));
                    w->setFocusPolicy(Qt::NoFocus);
                    if (w->hasFocus())
                        w->clearFocus();
                }
            } else if (saved.isValid()) {
                w->setFocusPolicy(Qt::FocusPolicy(saved.toInt()));
                w->setProperty(SavedPolicy, QVariant());
            }
        }
    }

    void QueueUpdate()
    {
        if (m_queued)
            return;
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            Update();
        });
    }

    // Plain widgets: the window's own part is gone while its children are
    // hidden on the way out, and this still hears of that.
    QWidget *m_form;
    QPointer<QWidget> m_setUp;
    QPointer<QWidget> m_start;
    bool m_queued = false;
};

} // namespace

void KeepCoveredControlsOutOfFocus(MainWindow *form)
{
    if (!form->findChild<QObject *>(QStringLiteral("FocusCover"), Qt::FindDirectChildrenOnly))
        new FocusCover(form);
}
