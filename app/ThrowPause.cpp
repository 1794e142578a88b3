// The pause after the throw sound. The dice land when the sound has had its
// moment; the window keeps painting and answering meanwhile, and refuses the
// input that would otherwise act on the dice still showing.
#include "app/MainWindow.h"

#include "platform/Messages.h"
#include "rules/GameEvents.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QTimer>

#include <QCheckBox>
#include <QPushButton>

#include <functional>
#include <utility>

namespace {

// On the application while a throw waits: presses, releases, keys and key
// shortcuts aimed at the main window go nowhere. Other windows (a message
// box, Help) are left alone.
class InputRefusal : public QObject {
public:
    InputRefusal(MainWindow *form, std::function<void()> landNow)
        : QObject(form)
        , m_form(form)
        , m_landNow(std::move(landNow))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            break;
        case QEvent::Hide:
            // The window going away (Close) lands the throw at once, so that the game kept is the one with it.
            if (watched == m_form && m_form->ThrowPending())
                m_landNow();
            return false;
        default:
            return false;
        }
        QObject *target = watched;
        if (auto *shortcut = qobject_cast<QShortcut *>(watched))
            target = shortcut->parent();
        auto *widget = qobject_cast<QWidget *>(target);
        return widget && widget->window() == m_form;
    }

private:
    MainWindow *m_form;
    std::function<void()> m_landNow;
};

} // namespace

void MainWindow::SetUpThrowPause()
{
    m_throwPause = new QTimer(this);
    m_throwPause->setSingleShot(true);
    m_throwPause->setTimerType(Qt::PreciseTimer); // never shorter than the pause
    m_inputRefusal = new InputRefusal(this, [this] { EndThrowPause(true); });
    connect(m_throwPause, &QTimer::timeout, this, [this] { EndThrowPause(true); });
    // A game that goes while a throw waits takes the throw with it.
    const auto dropThrow = [this] {
        if (ThrowPending())
            EndThrowPause(false);
    };
    connect(&gameEvents(), &GameEvents::gameAbandoned, this, dropThrow);
    connect(&gameEvents(), &GameEvents::gameCreated, this, dropThrow);
}

bool MainWindow::ThrowPending() const
{
    return m_throwPause && m_throwPause->isActive();
}

void MainWindow::HoldThrow()
{
    emit throwPauseStarted(throwPauseMs);
    if (throwPauseMs <= 0) {
        LandHeldThrow();
        return;
    }
    qApp->installEventFilter(m_inputRefusal);
    m_throwPause->start(throwPauseMs);
}

void MainWindow::EndThrowPause(bool land)
{
    m_throwPause->stop();
    if (m_inputRefusal)
        qApp->removeEventFilter(m_inputRefusal);
    if (land)
        RunGuarded(this, [this] { LandHeldThrow(); });
    m_landing = nullptr;
}

void MainWindow::LandHeldThrow()
{
    if (!m_landing) {
        throwClicked();
        return;
    }
    const std::function<void()> land = std::exchange(m_landing, nullptr);
    SetTablesEnabled(true);
    undoButton->setEnabled(false);
    land();
    showDicePictures();
}

void MainWindow::AnimateThrow(bool pauseAfterSound, std::function<void()> land)
{
    // As a person's press and release of Throw sound; the dice show once they land.
    PlayDiceSound(QStringLiteral("shakedice"));
    PlayDiceSound(QStringLiteral("throwdice"));
    m_landing = std::move(land);
    if (!muteCheck->isChecked() && pauseAfterSound)
        HoldThrow();
    else
        LandHeldThrow();
}
