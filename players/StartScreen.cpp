#include "players/StartScreen.h"

#include "platform/BoldText.h"
#include "platform/Messages.h"
#include "results/StatisticsLauncher.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {
// The frame sits 3 pixels into the set-up frame, which covers the main
// window's client area, so window places move up and left by 3.
constexpr int Margin = 3;

QRect inFrame(int left, int top, int width, int height)
{
    return QRect(left - Margin, top - Margin, width, height);
}

// A font "cell height" counts the whole line, ascent and descent; Tahoma's line
// is 2472 units on a 2048-unit em, so the pixel size is about 0.83 of it.
int PixelSizeForCellHeight(int cellHeight)
{
    return (cellHeight * 2048 + 1236) / 2472;
}

void SetFont(QWidget *w, int pixelSize, bool bold)
{
    QFont f = w->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    w->setFont(f);
}
} // namespace

StartScreen::StartScreen(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);

    startButton = new QPushButton(tr("Start"), this);
    startButton->setGeometry(inFrame(279, 393, 82, 23));

    settingsButton = new QPushButton(tr("Settings"), this);
    settingsButton->setObjectName(QStringLiteral("TitleSettingsButton"));
    settingsButton->setGeometry(inFrame(279 - 2 * (6 + 82), 393, 82, 23)); // left of Statistics
    connect(settingsButton, &QPushButton::clicked, this, &StartScreen::SettingsRequested);

    // The title and credits are wider than the window and start left of it, so
    // that their centred text lands in the middle of the start screen.
    titleLabel = new BoldLabel(QStringLiteral("DOBRAN"), this);
    titleLabel->setGeometry(inFrame(-70, 97, 781, 130));
    titleLabel->setAlignment(Qt::AlignCenter);
    SetFont(titleLabel, PixelSizeForCellHeight(150), true);

    creditsLabel = new QLabel(tr("a dice game by Mira Dobrant & Jonas Brant"), this);
    creditsLabel->setGeometry(inFrame(-70, 271, 781, 30));
    creditsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetFont(creditsLabel, PixelSizeForCellHeight(25), false);

    connect(startButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { startClicked(); }); });

    // Left of Start, as Continue is right of it.
    statisticsButton = new QPushButton(tr("Statistics"), this);
    statisticsButton->setObjectName(QStringLiteral("StatisticsButton"));
    statisticsButton->setGeometry(startButton->geometry().translated(-startButton->width() - 6, 0));
    statisticsButton->setToolTip(tr("Every finished game: your totals, charts, skill and luck"));
    connect(statisticsButton, &QPushButton::clicked, this, [this] { ShowStatistics(this); });
}

void StartScreen::BuildParts()
{
    renameLabel = new BoldLabel(tr("Enter New Name"), this);
    renameLabel->setGeometry(inFrame(248, 258, 145, 33));
    renameLabel->setAlignment(Qt::AlignCenter);
    SetFont(renameLabel, 16, true);
    renameLabel->hide();

    newNameEdit = new QLineEdit(QStringLiteral("New Name"), this);
    newNameEdit->setGeometry(inFrame(268, 296, 121, 21));
    newNameEdit->hide();

    renameOkButton = new QPushButton(tr("OK"), this);
    renameOkButton->setGeometry(inFrame(300, 322, 41, 25));
    renameOkButton->hide();
    for (QWidget *part : std::initializer_list<QWidget *>{renameLabel, newNameEdit, renameOkButton})
        part->move(part->pos() + m_offset);
    connect(renameOkButton.get(), &QPushButton::clicked, this, &StartScreen::renameOkClicked);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &StartScreen::CancelRename);
}

void StartScreen::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The views keep their places in the usual frame (the window's usual
    // client area less the status bar and a margin of 3) and stay in the
    // middle of a larger one.
    constexpr int UsualWidth = 645 - 2 * Margin;
    constexpr int UsualHeight = 670 - 19 - 2 * Margin;
    const QPoint offset(qMax(0, (width() - UsualWidth) / 2), qMax(0, (height() - UsualHeight) / 2));
    const QPoint step = offset - m_offset;
    if (step.isNull())
        return;
    m_offset = offset;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + step);
}

void StartScreen::CancelRename()
{
    if (isHidden() || started != 1 || newNameEdit->isHidden())
        return;
    hide();
    emit RenameCancelled();
}

void StartScreen::ShowRenameView()
{
    // Before Start the title view stays: the set-up underneath is not reachable yet.
    if (started == 1) {
        titleLabel->hide();
        creditsLabel->hide();
        startButton->hide();
        statisticsButton->hide();
        settingsButton->hide();
        renameLabel->show();
        newNameEdit->show();
        renameOkButton->show();
    }
    show();
}

void StartScreen::startClicked()
{
    if (confirmStart && !confirmStart())
        return;
    LeaveTitle();
}

void StartScreen::LeaveTitle()
{
    started = 1;
    hide();
}

void StartScreen::renameOkClicked()
{
    started = 1;
    hide();
}
