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

    Button1 = new QPushButton(tr("Start"), this);
    Button1->setGeometry(inFrame(279, 393, 82, 23));

    SettingsButton = new QPushButton(tr("Settings"), this);
    SettingsButton->setObjectName(QStringLiteral("TitleSettingsButton"));
    SettingsButton->setGeometry(inFrame(279 - 2 * (6 + 82), 393, 82, 23)); // left of Statistics
    connect(SettingsButton, &QPushButton::clicked, this, &StartScreen::SettingsRequested);

    // The title and credits are wider than the window and start left of it, so
    // that their centred text lands in the middle of the start screen.
    Label2 = new BoldLabel(QStringLiteral("DOBRAN"), this);
    Label2->setGeometry(inFrame(-70, 97, 781, 130));
    Label2->setAlignment(Qt::AlignCenter);
    SetFont(Label2, PixelSizeForCellHeight(150), true);

    Label3 = new QLabel(tr("a dice game by Mira Dobrant & Jonas Brant"), this);
    Label3->setGeometry(inFrame(-70, 271, 781, 30));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetFont(Label3, PixelSizeForCellHeight(25), false);

    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Button1Click(); }); });

    // Left of Start, as Continue is right of it.
    StatisticsButton = new QPushButton(tr("Statistics"), this);
    StatisticsButton->setObjectName(QStringLiteral("StatisticsButton"));
    StatisticsButton->setGeometry(Button1->geometry().translated(-Button1->width() - 6, 0));
    StatisticsButton->setToolTip(tr("Every finished game: your totals, charts, skill and luck"));
    connect(StatisticsButton, &QPushButton::clicked, this, [this] { ShowStatistics(this); });
}

void StartScreen::BuildParts()
{
    Label1 = new BoldLabel(tr("Enter New Name"), this);
    Label1->setGeometry(inFrame(248, 258, 145, 33));
    Label1->setAlignment(Qt::AlignCenter);
    SetFont(Label1, 16, true);
    Label1->hide();

    NewName = new QLineEdit(QStringLiteral("New Name"), this);
    NewName->setGeometry(inFrame(268, 296, 121, 21));
    NewName->hide();

    ChangeNameOKButton = new QPushButton(tr("OK"), this);
    ChangeNameOKButton->setGeometry(inFrame(300, 322, 41, 25));
    ChangeNameOKButton->hide();
    for (QWidget *part : std::initializer_list<QWidget *>{Label1, NewName, ChangeNameOKButton})
        part->move(part->pos() + m_offset);
    connect(ChangeNameOKButton.get(), &QPushButton::clicked, this, &StartScreen::ChangeNameOKButtonClick);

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
    if (isHidden() || Started != 1 || NewName->isHidden())
        return;
    hide();
    emit RenameCancelled();
}

void StartScreen::ShowRenameView()
{
    // Before Start the title view stays: the set-up underneath is not reachable yet.
    if (Started == 1) {
        Label2->hide();
        Label3->hide();
        Button1->hide();
        StatisticsButton->hide();
        SettingsButton->hide();
        Label1->show();
        NewName->show();
        ChangeNameOKButton->show();
    }
    show();
}

void StartScreen::Button1Click()
{
    if (ConfirmStart && !ConfirmStart())
        return;
    LeaveTitle();
}

void StartScreen::LeaveTitle()
{
    Started = 1;
    hide();
}

void StartScreen::ChangeNameOKButtonClick()
{
    Started = 1;
    hide();
}
