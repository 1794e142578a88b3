// Where the game's controls go for the window's size, and how large the
// window may be on its screen.
//
// At the window's usual size for the seats every control keeps the place of
// the classic layout. A larger window gives the sheet the room (taller rows,
// and wider columns with a larger font as far as the height allows), keeps
// the rows under the sheet at the bottom and runs the prompt line across.
// A smaller one (a small or scaled screen) shortens the sheet's rows down to
// a floor and then lets the sheet scroll, and closes the gaps of the column
// left of the sheet, so that every control stays in the window.
#include "app/MainWindow.h"

#include "app/PromptLine.h"
#include "app/SheetView.h"
#include "platform/ImageView.h"
#include "platform/ScreenFit.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QScreen>
#include <QStyle>
#include <QTableView>

namespace {

constexpr int SheetLeft = 127;
constexpr int SheetTop = 24;
constexpr int SheetHeight = 504;
constexpr int SheetFrame = 4; // the sunken frame, 2 pixels a side
constexpr int UsualWidth = 645;
constexpr int UsualHeight = 670;

// The sheet's rows get no shorter than this before the sheet scrolls.
constexpr int ShortestRowPitch = 17;
// Never less sheet than a few rows, whatever the window.
constexpr int SmallestSheetHeight = 3 * ShortestRowPitch + SheetFrame;
constexpr int SmallestSheetWidth = 2 * SheetColumnPitch + SheetFrame;

// The column left of the sheet: the dice, the throw meter, Throw, Undo and MuteON.
constexpr int ColumnTop = 24;
constexpr int DieHeight = 65;
constexpr int MeterHeight = 17;
constexpr int ThrowHeight = 67;
constexpr int UndoHeight = 25;
constexpr int MuteHeight = 17;
constexpr int ColumnBottom = 551; // MuteON's lower edge at the usual size
// The least the column can be made to take: gaps of 2 (4 above the meter), Throw 32 high.
constexpr int ShortestThrow = 32;
constexpr int ShortestColumnBottom = ColumnTop + 5 * DieHeight + MeterHeight + ShortestThrow + UndoHeight + MuteHeight
                                     + 4 * 2 + 4 + 3 * 2;

// Rows under the sheet, at the usual size.
constexpr int NewGameRowTop = 560;
constexpr int ChoiceTop = 542;
constexpr int ButtonRowTop = 608;
constexpr int PromptTop = 636;
constexpr int PromptHeight = 15;
constexpr int StatusHeight = 19;

// The window's floor: the shortest column, then the status bar.
constexpr int ShortestWindow = ShortestColumnBottom + 3 + StatusHeight;
// ... and the row of buttons under the sheet, which ends with "?" at 501.
constexpr int NarrowestWindow = 520;

} // namespace

QSize MainWindow::UsualSize() const
{
    const int n = m_layoutSeats;
    if (n <= 0)
        return QSize(UsualWidth, UsualHeight);
    return QSize(qMax(UsualWidth, SheetLeft + 75 * n + 263), qMax(UsualHeight, 10 * (n + 1) + 620));
}

void MainWindow::SetWindowSizeForSeats(int seats)
{
    m_layoutSeats = seats;
    // The minimum size of the window caps both figures from below; the
    // screen caps them from above, and the sheet then scrolls.
    const QSize wanted(SheetLeft + 75 * seats + 263, 10 * (seats + 1) + 620);
    if (!isMaximized() && !isFullScreen())
        resize(wanted.boundedTo(ScreenRoom()).expandedTo(minimumSize()));
    LayoutGame(); // also when the size stays and only the seats changed
    KeepOnScreen(this);
}

QSize MainWindow::ScreenRoom() const
{
    const QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the desktop has framed the window; till then it counts as none.
    const QSize frame = frameGeometry().size() - size();
    return screen->availableGeometry().size() - frame;
}

void MainWindow::FitToScreen()
{
    const QSize room = ScreenRoom();
    // The usual minimum, unless the screen has less room: then as little as
    // keeps every control of the game in the window.
    const QSize least(room.width() < UsualWidth ? NarrowestWindow : UsualWidth,
                      room.height() < UsualHeight ? ShortestWindow : UsualHeight);
    if (minimumSize() != least)
        setMinimumSize(least);
    if (isMaximized() || isFullScreen())
        return;
    const QSize fitted = size().boundedTo(room).expandedTo(least);
    if (fitted != size())
        resize(fitted);
    KeepOnScreen(this);
}

// How far the rows under the sheet move down (up when negative) from their
// usual places. Many seats make the usual window taller than the classic
// 670 and leave room under the prompt line: a window less tall than usual
// uses that room up before anything moves.
int MainWindow::RowsShift() const
{
    const int usualHeight = UsualSize().height();
    return height() >= usualHeight ? height() - usualHeight : qMin(0, height() - UsualHeight);
}

void MainWindow::LayoutGame()
{
    const int dx = width() - UsualSize().width();
    const int dy = RowsShift();

    // The felt reaches past the window's usual sizes; a larger (maximized)
    // window gets it over the whole client area. Its top-left corner stays.
    backgroundView->resize(qMax(1282, width()), qMax(780, height()));
    topStrip->resize(backgroundView->width() - 6, topStrip->height());

    // The rows under the sheet keep their distance to the bottom.
    newGamePanel->move(newGamePanel->x(), ChoiceTop + dy);
    newGameButton->move(newGameButton->x(), NewGameRowTop + dy);
    for (const char *name : {"Btn_Hint", "Btn_Review", "ChatButton", "BestResultsButton", "HelpButton", "SettingsButton"})
        if (QWidget *button = gamePage->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            button->move(button->x(), ButtonRowTop + dy);

    // The prompt line runs under the column left of the sheet while there is
    // room below it, else it starts where the sheet does.
    const int promptTop = PromptTop + dy;
    const int statusTop = height() - StatusHeight;
    if (promptTop >= ColumnBottom + 3) {
        m_promptLeft = 16;
        LayoutLeftColumn(ColumnBottom);
    } else {
        m_promptLeft = SheetLeft;
        LayoutLeftColumn(qMin(ColumnBottom, statusTop - 3));
    }

    LayoutSheet(dx, dy);
    const int closeLeft = sheetView && m_layoutSeats > 0 ? sheetView->geometry().right() + 1 - closeButton->width()
                                                          : closeButton->x();
    closeButton->move(closeLeft, NewGameRowTop + dy);
    if (promptLine)
        promptLine->label->setGeometry(PromptLineRect());
}

QRect MainWindow::PromptLineRect() const
{
    // As wide as the game: the window's usual width, or the sheet's where it
    // is wider, and all that a larger window adds.
    const QSize usual = UsualSize();
    const int n = m_layoutSeats;
    const int sheetRight = n > 0 ? SheetLeft + 75 * (n + 2) + SheetWidthAllowance(n) : 0;
    const int usualRight = qMin(usual.width() - 16, qMax(sheetRight, UsualWidth - 16));
    const int right = qMax(m_promptLeft + 1, usualRight + width() - usual.width());
    return QRect(m_promptLeft, PromptTop + RowsShift(), right - m_promptLeft, PromptHeight);
}

void MainWindow::LayoutLeftColumn(int bottomLimit)
{
    // At the usual places while they fit; else the gaps close, the one above
    // the meter first, and Throw gets lower.
    int shortBy = qMax(0, ColumnBottom - qMax(bottomLimit, ShortestColumnBottom));
    const auto take = [&shortBy](int most) {
        const int taken = qMin(shortBy, most);
        shortBy -= taken;
        return taken;
    };
    const int meterGap = 34 - take(30);
    int throwHeight = ThrowHeight - take(22);
    const int smallGap = 6 - (take(28) + 6) / 7;
    throwHeight -= take(throwHeight - ShortestThrow);

    int y = ColumnTop;
    for (int i = 0; i < 5; ++i) {
        diceViews[i]->move(diceViews[i]->x(), y);
        y += DieHeight + (i < 4 ? smallGap : 0);
    }
    y += meterGap;
    throwMeter->move(throwMeter->x(), y);
    y += MeterHeight + smallGap;
    throwButton->setGeometry(throwButton->x(), y, throwButton->width(), throwHeight);
    y += throwHeight + smallGap;
    undoButton->move(undoButton->x(), y);
    y += UndoHeight + smallGap;
    muteCheck->move(muteCheck->x(), y);
}

void MainWindow::LayoutSheet(int dx, int dy)
{
    const int n = m_layoutSeats;
    if (!sheetView || n <= 0)
        return;
    const int columns = n + 2;
    const int usualWidth = 75 * columns + SheetWidthAllowance(n);
    // The sheet may reach as far right as the prompt line does.
    const int roomWidth = qMax(SmallestSheetWidth, qMax(usualWidth + dx, width() - 16 - SheetLeft));
    const int roomHeight = qMax(SmallestSheetHeight, SheetHeight + dy);

    // Rows take the height; columns and the font grow only as far as the rows
    // do, so that a tall, narrow window does not stretch the sheet sideways.
    const double tall = double(roomHeight) / SheetHeight;
    const double wide = double(roomWidth) / usualWidth;
    const double zoom = qMax(1.0, qMin(tall, wide));
    const int columnPitch = int(SheetColumnPitch * zoom);
    const int wholeWidth = zoom > 1.0 ? columnPitch * columns + SheetFrame : usualWidth;
    // A sheet cut at the side scrolls sideways: its rows leave room for the bar.
    const int bar = wholeWidth > roomWidth ? sheetView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetView) : 0;
    const int rowsRoom = roomHeight - bar;
    int rowPitch = SheetRowPitch;
    if (rowsRoom >= SheetHeight)
        rowPitch = int(SheetRowPitch * double(rowsRoom) / SheetHeight);
    else
        rowPitch = qBound(ShortestRowPitch, (rowsRoom - SheetFrame) / SheetModel::Rows, SheetRowPitch);
    const int wholeHeight = rowPitch * SheetModel::Rows + SheetFrame + bar;
    const int height = qMin(wholeHeight, roomHeight);
    // A sheet cut at the bottom scrolls up and down: it widens for that bar where it has room.
    const int sideBar = height < wholeHeight ? sheetView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetView) : 0;
    const int width = qMin(wholeWidth + sideBar, roomWidth);
    const bool cutAtSide = width < wholeWidth + sideBar;
    const bool cutAtBottom = height < wholeHeight;

    // The window's font at the usual size, a larger one with wider columns.
    const int usualPixels = QApplication::font().pixelSize() > 0 ? QApplication::font().pixelSize() : 11;
    const int fontPixels = zoom > 1.0 ? qRound(usualPixels * qMin(zoom, 2.0)) : 0;
    if (fontPixels != m_sheetFontPixels) {
        m_sheetFontPixels = fontPixels;
        QFont font; // inherits everything
        if (fontPixels > 0) {
            font = QApplication::font();
            font.setPixelSize(fontPixels);
        }
        sheetView->setFont(font);
    }
    sheetView->setHorizontalScrollBarPolicy(cutAtSide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    sheetView->setVerticalScrollBarPolicy(cutAtBottom ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    sheetView->setGeometry(SheetLeft, SheetTop, width, height);
    // Unless cut at the side, the columns fill the width (the last one may give up its line).
    SizeSheetCells(sheetView, columnPitch, rowPitch, cutAtSide ? 0 : width - SheetFrame - sideBar);
}
