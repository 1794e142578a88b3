/*
 * Builds the results upload window, checks the chosen pictures, writes the ticked rows to a
 * temporary text file and sends it and the pictures by FTP, then opens the score board's page. The
 * grid is filled from the score sheet and the row controls are laid over the panel to match it. A
 * click on the button runs upload() on the window's own thread, so the FtpClient callbacks must
 * paint the progress themselves. LastRowReached links the sending loop to the work-end callback:
 * it has to be set before the last row is handled. Errors travel as exceptions up to
 * Btn_UploadClick.
 */
#include "results/upload_results.h"

#include "platform/WindowKeys.h"

#include "net/Ansi.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/ScreenFit.h"
#include "platform/Settings.h"
#include "results/CentredPanel.h"
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/functions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {
const int ClientWidth = 549;
const int BodyHeight = 263; // the client area above the progress and status bars
const int BarsHeight = 42;  // progress bar with its margins, and the status bar
const int GridLeft = 46;
const int GridTop = 87;
const int RowHeight = 24;

// Ends in a slash because upload() appends the bare picture name to it. The two paths starting
// with Remote are FTP paths, while PagePath is the path part of the web address.
const QString RemoteFolder = QStringLiteral("/dobran/");
const QString RemoteDataFile = QStringLiteral("/dobran/dobran_data_file.txt");
const QString PagePath = QStringLiteral("/dobran/dobran_data.php");

// toStdString() encodes as UTF-8, so whoever catches this must read what() back with
// QString::fromUtf8, as Btn_UploadClick does, or umlauts in file names and messages come out
// garbled.
[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// Eats the clicks and keys that piled up while the upload held the thread,
// so that nothing the user did meanwhile (a second "Upload") runs afterwards.
class InputEater : public QObject {
protected:
    // Returning true stops the event before it reaches its widget. Paint, timer and other events
    // return false and are delivered as usual, so the window still refreshes while the input is
    // thrown away.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// The order matters: the filter must be in place before processEvents() delivers the queued
// events, and it is removed before the local eater is destroyed. Installed on the application
// object, it sees the events of all widgets in this thread, not just this window's.
void discardPendingInput()
{
    InputEater eater;
    QCoreApplication::instance()->installEventFilter(&eater);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&eater);
}

// Expects plain asprintf output, which has a single "." whatever the locale, and no thousands
// separators. With a German locale "4.00" becomes "4,00".
QString withLocaleDecimalPoint(QString number)
{
    return number.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
} // namespace

// Description and patterns alternate, separated by "|"; QtFileFilter turns this into the form the
// dialog takes. The filter only guides the choice, since a path can also be typed;
// PictureNameRefusal decides by the ending what is sent.
const QString TForm4::PictureFilter = QStringLiteral(
    "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;*.JPG;*.JPEG|GIF(*.gif)|*.gif;*.GIF|"
    "Alle (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");

qint64 PictureFileSize(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

QString PictureFileName(const QString &path)
{
    // Starting at -1 makes a path without any separator come back whole, as mid(0). For
    // "C:\pics\a.jpg" the last separator is at index 7, so mid(8) gives "a.jpg". A path that ends
    // in a separator gives an empty name, which checkPicture() refuses.
    qsizetype cut = -1;
    for (QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = qMax(cut, path.lastIndexOf(separator));
    return path.mid(cut + 1);
}

QString FormatSpeed(double kilobytesPerSecond)
{
    return withLocaleDecimalPoint(QString::asprintf("%.2f", kilobytesPerSecond)) + QStringLiteral(" KB/s");
}

// The width 7 counts the point and the three decimals, which leaves three zero-padded digits in
// front: 1.5 becomes "001.500". Longer times simply grow wider, as 1234.5 becomes "1234.500".
QString FormatCompletedIn(double seconds)
{
    return QStringLiteral("Completed in: ") + withLocaleDecimalPoint(QString::asprintf("%07.3f", seconds))
        + QStringLiteral(" s");
}

TForm4 *ShowUploadWindow(const MainWindowLink &link)
{
    auto *w = new TForm4(link);
    w->show();
    return w;
}

// The order of construction matters: the panel, grid and button must exist before onCreate() fills
// and places them, so that call comes last.
TForm4::TForm4(const MainWindowLink &link, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
{
    setWindowTitle(QStringLiteral("Upload Results"));
    // Qt quits when the last window with this attribute closes. Clearing it keeps an open upload
    // window from holding the program alive after the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The smallest outer size, 557 x 241, less the usual window frame.
    setMinimumSize(549, 207);

    m_panel = new CentredPanel(QSize(ClientWidth, BodyHeight));
    Btn_Upload = new QPushButton(QStringLiteral("Upload"), m_panel);
    UplRes_Grid = new QTableWidget(m_panel);
    UplRes_Grid->setAccessibleName(QStringLiteral("Results to upload"));
    CloseOnEscape(this);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setFixedHeight(17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto *progressRow = new QWidget;
    auto *progressLayout = new QHBoxLayout(progressRow);
    progressLayout->setContentsMargins(3, 3, 3, 3);
    progressLayout->addWidget(ProgressBar1);

    StatusBarAnzeige = new QStatusBar;
    StatusBarAnzeige->setFixedHeight(19);
    // The loop variable is a reference to the pointer, so the new label is stored in StatusPanels
    // itself. Panel 0 shows the state, panel 1 the speed and panel 2 the final time.
    for (QLabel *&panel : StatusPanels) {
        panel = new QLabel;
        panel->setFixedWidth(150);
        StatusBarAnzeige->addWidget(panel);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch factor 1 gives all spare height to the scrolling panel; the progress row and the
    // status bar below it keep their heights and stay visible.
    layout->addWidget(m_panel->wrapInScrollArea(this), 1);
    layout->addWidget(progressRow);
    layout->addWidget(StatusBarAnzeige);

    // The callbacks only forward to the methods of this window. They touch widgets directly, so
    // they must run on the GUI thread, which holds as long as upload() is called from the button's
    // click.
    IdFTP1.onWorkBegin = [this](FtpClient::WorkMode mode, qint64 total) { IdFTP1WorkBegin(mode, total); };
    IdFTP1.onWork = [this](FtpClient::WorkMode mode, qint64 count) { IdFTP1Work(mode, count); };
    IdFTP1.onWorkEnd = [this](FtpClient::WorkMode mode) { IdFTP1OnWorkEnd(mode); };
    connect(Btn_Upload, &QPushButton::clicked, this, [this] { Btn_UploadClick(); });

    onCreate();
}

void TForm4::onCreate()
{
    // A negative player count is treated as no seats, giving an empty grid that still has its
    // header and button.
    const int n = qMax(0, gameState().PlayerCount);

    UplRes_Grid->setColumnCount(3);
    UplRes_Grid->setRowCount(n);
    UplRes_Grid->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Score"), QStringLiteral("Comment")});
    UplRes_Grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    UplRes_Grid->setLineWidth(1);
    // The grid is made tall enough for all its rows. Scrolling inside it would shift the rows away
    // from the check boxes and path fields, which are separate widgets on the panel.
    UplRes_Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UplRes_Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UplRes_Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UplRes_Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                 | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    UplRes_Grid->verticalHeader()->hide();
    // placeRowControls() computes positions from RowHeight alone, so rows must not be resized by
    // the user. The minimum is set as well because a style's own minimum could be larger than 24
    // and would override the default size.
    UplRes_Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    UplRes_Grid->verticalHeader()->setMinimumSectionSize(RowHeight);
    UplRes_Grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView *header = UplRes_Grid->horizontalHeader();
    // The header is as high as one row, which is why row i starts RowHeight * (i + 1) below the
    // grid's top in placeRowControls().
    header->setFixedHeight(RowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive); // the user may widen a column
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: lime; color: black; padding-left: 2px;"
        " border: none; border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid); }"));
    QPalette pal = UplRes_Grid->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    UplRes_Grid->setPalette(pal);

    for (int i = 0; i < n; ++i) {
        // Seat i stands in sheet row i + 2, with the name in column 0 and the total in column 19.
        // Without a sheet the cells are created empty, so later code still finds items to read.
        const QString name = m_link.sheet ? RemoveBlanks(m_link.sheet->text(i + 2, 0)) : QString();
        const QString total = m_link.sheet ? RemoveBlanks(m_link.sheet->text(i + 2, 19)) : QString();
        // Only the comment can be typed into; names and totals are read-only.
        auto *nameItem = new QTableWidgetItem(name);
        auto *totalItem = new QTableWidgetItem(total);
        nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
        totalItem->setFlags(totalItem->flags() & ~Qt::ItemIsEditable);
        UplRes_Grid->setItem(i, 0, nameItem);
        UplRes_Grid->setItem(i, 1, totalItem);
        UplRes_Grid->setItem(i, 2, new QTableWidgetItem(QString()));
    }
    UplRes_Grid->setColumnWidth(0, 150);
    UplRes_Grid->setColumnWidth(1, 50);
    UplRes_Grid->setColumnWidth(2, 150);

    // Header and rows take 24 pixels each, and 2 more are for the frame: 4 seats give 26 + 96 =
    // 122. The button then starts at 139 + 96 = 235, 26 pixels below the grid's bottom edge at 87
    // + 122 = 209.
    const int gridHeight = 26 + RowHeight * n;
    const int buttonTop = 139 + RowHeight * n;
    // Must follow the filling of the grid, because the accessible names of the controls are taken
    // from the name cells.
    CreateRowControls(n, GridLeft, GridTop);

    // Grow with the number of seats, so that no row and not the button hide
    // under the progress bar; a screen too small for it gets scroll bars.
    const int bodyHeight = qMax(BodyHeight, buttonTop + 25 + 12);
    m_panel->setDesignSize(QSize(ClientWidth, bodyHeight));
    m_panel->place(UplRes_Grid, QRect(GridLeft, GridTop, 356, gridHeight));
    m_panel->place(Btn_Upload, QRect(236, buttonTop, 75, 25));
    // The hook reads the grid's current position each time, so the row controls follow when the
    // panel moves the grid. The direct call after it covers the placement made just before.
    m_panel->afterLayout = [this] { placeRowControls(UplRes_Grid->x(), UplRes_Grid->y()); };
    placeRowControls(UplRes_Grid->x(), UplRes_Grid->y());

    int height = bodyHeight + BarsHeight;
    // Leaves 40 pixels of the available height free for the window frame. The panel scrolls if the
    // result is lower than the body needs, and the minimum height wins over a very low screen.
    if (const QScreen *s = screen())
        height = qMin(height, s->availableGeometry().height() - 40);
    resize(ClientWidth, qMax(height, minimumHeight()));
    move(0, 0);
    KeepOnScreen(this); // the available area may not start at the screen's corner
}

void TForm4::CreateRowControls(int count, int gridLeft, int gridTop)
{
    IncludeBoxes.resize(count);
    PictureBoxes.resize(count);
    PictureEdits.resize(count);
    for (int i = 0; i < count; ++i) {
        const QString name = UplRes_Grid->item(i, 0) ? UplRes_Grid->item(i, 0)->text() : QString();
        PictureBoxes[i] = new QCheckBox(m_panel);
        PictureBoxes[i]->setAccessibleName(QStringLiteral("Picture for %1").arg(name));
        // The signal is clicked rather than toggled, so only the user's action opens the file
        // dialog. The setChecked(false) calls in CheckBox1Click do not lead back into it.
        connect(PictureBoxes[i], &QCheckBox::clicked, this,
                [this, i] { RunGuarded(this, [this, i] { CheckBox1Click(i); }); });
        IncludeBoxes[i] = new QCheckBox(m_panel);
        IncludeBoxes[i]->setAccessibleName(QStringLiteral("Upload %1").arg(name));
        IncludeBoxes[i]->setChecked(true);
        PictureEdits[i] = new QLineEdit(m_panel);
        PictureEdits[i]->setAccessibleName(QStringLiteral("Picture path for %1").arg(name));
    }
    placeRowControls(gridLeft, gridTop);
}

// The row controls follow the grid wherever resizing puts it; they are never
// rebuilt, so every tick and path the user chose stays.
void TForm4::placeRowControls(int left, int top)
{
    for (int i = 0; i < IncludeBoxes.size(); ++i) {
        // With the grid at its design top of 87, row 0 starts at 111 and its check boxes at 116.
        // The include box sits left of the grid; the picture box and path field sit right of its
        // 356 pixels.
        const int rowTop = top + RowHeight * (i + 1);
        IncludeBoxes[i]->setGeometry(left - 21, rowTop + 5, 17, 17);
        PictureBoxes[i]->setGeometry(left + 360, rowTop + 5, 17, 17);
        PictureEdits[i]->setGeometry(left + 384, rowTop + 4, 100, 24);
    }
}

void TForm4::CheckBox1Click(int row)
{
    if (row < 0 || row >= PictureBoxes.size())
        return;
    // Stays empty when the box was just unticked. PictureFileSize then returns 0, the size test
    // passes and the final setText clears the old path.
    QString file;
    if (PictureBoxes[row]->isChecked()) {
        file = ChooseOpenFile(this, QtFileFilter(PictureFilter));
        if (file.isEmpty()) { // cancelled: no picture
            PictureBoxes[row]->setChecked(false);
            PictureEdits[row]->clear();
            return;
        }
    }
    // The limit itself is already too much: 1999999 bytes are accepted, 2000000 are refused.
    // Refusing unticks the box and clears the path together, so that the two do not contradict
    // each other.
    if (PictureFileSize(file) >= PictureSizeLimit) {
        ShowMessage(QStringLiteral("The File is too big! Please choose another one."), this);
        PictureBoxes[row]->setChecked(false);
        PictureEdits[row]->clear();
        return;
    }
    PictureEdits[row]->setText(file);
}

QString BlankControlCharacters(QString text)
{
    // Replaces in place, one blank for one character, so the length stays the same: a carriage
    // return with a line feed becomes two blanks. Tab and DEL are replaced too.
    for (QChar &c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    return text;
}

QString PictureNameRefusal(const QString &fileName)
{
    static const QStringList pictureEndings = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".gif"),
                                               QStringLiteral(".png"), QStringLiteral(".bmp")};
    const QString lower = fileName.toLower();
    // Compared in lower case, so "Dobran_Data.PHP" is caught as well. This test comes first to
    // give the more exact reason, since the endings test below would refuse both names anyway.
    if (lower == QStringLiteral("dobran_data.php") || lower == QStringLiteral("dobran_data_file.txt"))
        return QStringLiteral("it has the name of the score board's own file");
    // The size comparison demands at least one character before the ending: "a.JPG" passes, while
    // a file called just ".jpg" is refused. An empty result means the name may be sent.
    for (const QString &ending : pictureEndings)
        if (lower.endsWith(ending) && lower.size() > ending.size())
            return QString();
    return QStringLiteral("only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent");
}

QString TForm4::DataLine(int row) const
{
    // Fields are closed, not merely separated, by a semicolon: name "Ann", total "120" and no
    // comment give "Ann;120;;". A ticked picture box adds a fourth field such as "a.jpg;", the
    // same name that upload() gives the file on the server.
    QString line;
    // A line break or another control character would start a forged line
    // on the score board: each one becomes a blank.
    for (int c = 0; c < 3; ++c) {
        const QTableWidgetItem *item = UplRes_Grid->item(row, c);
        line += BlankControlCharacters(item ? item->text() : QString()) + QLatin1Char(';');
    }
    if (PictureBoxes[row]->isChecked())
        line += PictureFileName(PictureEdits[row]->text()) + QLatin1Char(';');
    return line;
}

void TForm4::Btn_UploadClick()
{
    // The inner catch drops the connection first, then throws again with a prefix so that
    // RunGuarded deals with the error. The pending input is discarded after that, on success and
    // failure alike.
    RunGuarded(this, [this] {
        try {
            upload();
        } catch (const std::exception &e) {
            // Leave the window ready for another try on a fresh connection.
            IdFTP1.disconnect();
            fail(QStringLiteral("The upload failed. %1").arg(QString::fromUtf8(e.what())));
        }
    });
    discardPendingInput();
}

void TForm4::upload()
{
    // Reset at the start because the window can be used for several uploads. A value left from the
    // previous one would make the data file's work-end report completion and open the page too
    // early.
    LastRowReached = false;
    const QString host = Settings::ScoreBoardHost();
    if (host.isEmpty()) {
        ShowMessage(QStringLiteral("The score board is not configured. Set ScoreBoardHost (and FtpUserName, "
                                   "FtpPassword) in the settings file %1.")
                        .arg(QDir::toNativeSeparators(Settings::filePath())),
                    this);
        return;
    }
    // This is a notice only; once the message is dismissed the upload goes on.
    if (Settings::readableByOthers()) {
        ShowMessage(QStringLiteral("The settings file %1 holds the FTP password and can be read by other users. "
                                   "Make it private, for example with: chmod 600 %1")
                        .arg(QDir::toNativeSeparators(Settings::filePath())),
                    this);
    }

    const int n = IncludeBoxes.size();
    // The check before connecting and the sending loop share this test, so they pick the same
    // rows. A ticked picture on a row that is not included is neither checked nor sent.
    auto sendsPicture = [this](int i) { return PictureBoxes[i]->isChecked() && IncludeBoxes[i]->isChecked(); };
    // Every picture is checked before anything is sent, so that a bad one
    // never leaves the score board with a line naming a picture it lacks.
    for (int i = 0; i < n; ++i) {
        if (sendsPicture(i))
            checkPicture(i);
    }

    IdFTP1.host = host;
    IdFTP1.port = Settings::ScoreBoardFtpPort();
    IdFTP1.userName = Settings::FtpUserName();
    IdFTP1.password = Settings::FtpPassword();
    // An unknown word stops the upload here, before connecting, instead of falling back to some
    // mode. The comparison is exact, so "Off" is refused.
    const QString tls = Settings::FtpTls();
    if (tls == QStringLiteral("off"))
        IdFTP1.tls = FtpClient::Tls::Off;
    else if (tls == QStringLiteral("require"))
        IdFTP1.tls = FtpClient::Tls::Require;
    else if (tls == QStringLiteral("try"))
        IdFTP1.tls = FtpClient::Tls::Try;
    else
        fail(QStringLiteral("FtpTls in the settings file %1 must be off, try or require, not \"%2\".")
                 .arg(QDir::toNativeSeparators(Settings::filePath()), tls));
    IdFTP1.caFile = Settings::FtpCaFile();
    try {
        IdFTP1.connect();
    } catch (const std::exception &e) {
        const QString settingsFile = QDir::toNativeSeparators(Settings::filePath());
        // lastFailure tells the causes apart, so the message can name the setting that matters.
        // Other failures are thrown on unchanged, and Btn_UploadClick disconnects in all cases.
        if (IdFTP1.lastFailure == FtpClient::Failure::Certificate)
            fail(QStringLiteral("%1\nThe score board's TLS certificate is not trusted, so nothing was sent. "
                                "To trust it, set FtpCaFile to its certificate file in the settings file %2; "
                                "FtpTls=off there sends without encryption.")
                     .arg(QString::fromUtf8(e.what()), settingsFile));
        if (IdFTP1.lastFailure == FtpClient::Failure::NoTls)
            fail(QStringLiteral("%1\nThe FTP server does not offer TLS, and FtpTls=require in the settings file %2 "
                                "allows no upload without it.")
                     .arg(QString::fromUtf8(e.what()), settingsFile));
        throw;
    }

    // A private temporary file: nothing of the user's can be overwritten,
    // and it goes when this scope ends, whatever happens.
    QTemporaryFile dataFile(QDir::tempPath() + QStringLiteral("/dobran_data_file.XXXXXX.txt"));
    if (!dataFile.open())
        fail(QStringLiteral("Cannot create the local data file: %1").arg(dataFile.errorString()));
    QByteArray bytes;
    bool first = true;
    for (int r = 0; r < n; ++r) {
        const QString line = DataLine(r);
        if (!IncludeBoxes[r]->isChecked())
            continue;
        if (!first)
            bytes += "\r\n";
        bytes += toAnsi(line);
        first = false;
    }
    // write() may only fill a buffer, so a full disk can show up as late as flush(). Both are
    // tested, otherwise a shortened list could be sent.
    if (dataFile.write(bytes) != bytes.size() || !dataFile.flush())
        fail(QStringLiteral("Cannot write the local data file: %1").arg(dataFile.errorString()));
    // Closing lets put() open the file by its name with all data in it. QTemporaryFile keeps the
    // file on disk until the object is destroyed, so it must stay in scope until put() has
    // returned.
    dataFile.close();

    IdFTP1.put(dataFile.fileName(), RemoteDataFile);

    for (int i = 0; i < n; ++i) {
        // Set before put(), because the work-end callback that reads it comes from inside that
        // call. The data file was sent with the flag still false, so its own work-end did nothing.
        if (i == n - 1)
            LastRowReached = true;
        if (sendsPicture(i)) {
            const QString path = PictureEdits[i]->text();
            IdFTP1.put(path, RemoteFolder + PictureFileName(path)); // its work-end completes the last row
        } else {
            // A last row without a picture has no transfer to trigger the completion, so the
            // callback is called by hand. For earlier rows it returns at once, and the mode passed
            // is not used.
            IdFTP1OnWorkEnd(FtpClient::WorkMode::Read);
        }
    }
    IdFTP1.disconnect();
}

void TForm4::checkPicture(int row) const
{
    const QString seat = UplRes_Grid->item(row, 0) ? UplRes_Grid->item(row, 0)->text() : QString();
    const QString path = PictureEdits[row]->text();
    const QString name = PictureFileName(path);
    if (name.isEmpty())
        fail(QStringLiteral("No picture file is given for %1. Choose a picture or untick its picture box. "
                            "Nothing was sent.")
                 .arg(seat));
    // Puts a reason into the full message and always throws through fail(), so the checks below
    // can rely on the earlier ones having passed.
    const auto refuse = [&](const QString &why) {
        fail(QStringLiteral("The picture \"%1\" for %2 cannot be sent: %3. Nothing was sent.")
                 .arg(QDir::toNativeSeparators(path), seat, why));
    };
    // A control character would break the data file's lines and the FTP commands.
    if (HasControlCharacter(name))
        refuse(QStringLiteral("its file name holds a control character"));
    const QFileInfo info(path);
    if (!info.exists())
        refuse(QStringLiteral("there is no such file"));
    // Only a plain file has an end: a folder, a device or a pipe has none.
    if (!info.isFile())
        refuse(QStringLiteral("it is not a plain file"));
    // Opening is a trial of the read permission; nothing is read, and the file is closed again
    // when the function ends.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    // The picture lands beside the score board's page and data file.
    const QString refusal = PictureNameRefusal(name);
    if (!refusal.isEmpty())
        refuse(refusal);
}

void TForm4::IdFTP1WorkBegin(FtpClient::WorkMode, qint64 total)
{
    StartTime = std::chrono::steady_clock::now();
    // QProgressBar counts in int, so larger totals are capped. The lower bound of 1 matters
    // because a range of 0 to 0 would show the endless busy animation: a total of 0 gives the
    // range 0 to 1.
    ProgressBar1->setRange(0, int(std::clamp<qint64>(total, 1, INT_MAX)));
    ProgressBar1->setValue(0);
    showProgress(true);
}

void TForm4::IdFTP1Work(FtpClient::WorkMode mode, qint64 count)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - StartTime);
    ElapsedSeconds = double(ms.count()) / 1000.0;
    // Within the first clock tick there is no speed yet: keep the last one.
    if (ElapsedSeconds > 0)
        m_speed = double(count) / 1024.0 / ElapsedSeconds;
    const bool reading = mode == FtpClient::WorkMode::Read;
    StatusPanels[1]->setText((reading ? QStringLiteral("Download speed: ") : QStringLiteral("Upload speed: "))
                             + FormatSpeed(m_speed));
    StatusPanels[0]->setText(reading ? QStringLiteral("Downloading...") : QStringLiteral("Uploading..."));
    // QProgressBar ignores a value above its maximum, so the count is cut to it. This also keeps
    // the conversion to int in range for very large files.
    ProgressBar1->setValue(int(qMin<qint64>(count, ProgressBar1->maximum())));
    showProgress(false);
}

void TForm4::IdFTP1OnWorkEnd(FtpClient::WorkMode)
{
    if (!LastRowReached)
        return;
    StatusPanels[0]->setText(QStringLiteral("Comlpeted"));
    // ElapsedSeconds was last set by IdFTP1Work and counts from the latest IdFTP1WorkBegin, so it
    // covers a single transfer and not the upload as a whole.
    StatusPanels[2]->setText(FormatCompletedIn(ElapsedSeconds));
    showProgress(true);
    QUrl page;
    page.setScheme(QStringLiteral("http"));
    page.setHost(IdFTP1.host); // the web server shares the FTP host
    page.setPath(PagePath);
    QDesktopServices::openUrl(page);
}

// The upload blocks the event loop, so the bar and the panels are painted
// here directly, a few times a second at most.
void TForm4::showProgress(bool force)
{
    const auto now = std::chrono::steady_clock::now();
    // Leaves at least 50 ms between ordinary paints, so frequent progress calls do not slow the
    // transfer. The start and the completion pass force, otherwise the emptied bar or the final
    // text could be skipped.
    if (!force && now - m_lastPaint < std::chrono::milliseconds(50))
        return;
    m_lastPaint = now;
    if (isVisible()) {
        // repaint() draws at once. update() would only queue a paint event, which could not run
        // until upload() has returned.
        ProgressBar1->repaint();
        StatusBarAnzeige->repaint();
    }
}
