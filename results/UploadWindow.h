#pragma once

#include "platform/FtpClient.h"
#include "results/ResultsWindow.h"

#include <QUrl>
#include <QVector>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

class CentredPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableWidget;

// The upload window: one row per seat with name, total and a comment, an
// include box, a picture box and the picture's path; "Upload" sends the
// ticked rows and their pictures to the score board. The sending runs on a
// worker thread: the window keeps answering, its bar and panels follow the
// transfer, and while it sends the button reads "Cancel" (Escape does the same).
class UploadWindow : public QWidget {
    Q_OBJECT
public:
    explicit UploadWindow(const MainWindowLink &link, QWidget *parent = nullptr);
    ~UploadWindow() override;

    // The picture dialog's filter: description and patterns, in pairs.
    static const QString PictureFilter;
    // Pictures of this many bytes or more are refused.
    static constexpr qint64 PictureSizeLimit = 2000000;

    QPushButton *uploadButton;
    QTableWidget *uploadGrid; // row i is seat i; the header holds the column names
    QProgressBar *progressBar;
    QStatusBar *statusBar;
    QLabel *statusPanels[3];
    FtpClient ftpClient;

    QVector<QCheckBox *> includeBoxes;
    QVector<QCheckBox *> pictureBoxes;
    QVector<QLineEdit *> pictureEdits;
    std::chrono::steady_clock::time_point startTime;
    double elapsedSeconds = 0;
    bool lastRowReached = false;

    // An upload that takes longer than this is stopped with a message.
    int overallTimeLimitMs = 2 * 60 * 1000;
    bool sending() const { return m_worker.joinable(); }
    // Deletes the window once it is closed and its upload has ended.
    void DeleteWhenDone() { m_deleteWhenDone = true; }

    void onCreate();
    void CreateRowControls(int count, int gridLeft, int gridTop);
    void pictureClicked(int row);
    void uploadClicked();

    void ftpWorkBegan(FtpClient::WorkMode mode, qint64 total);
    void ftpWorkProgressed(FtpClient::WorkMode mode, qint64 count);
    void ftpWorkEnded(FtpClient::WorkMode mode);

signals:
    // An upload started by "Upload" has ended: sent, failed or cancelled.
    void uploadEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeRowControls(int gridLeft, int gridTop);
    void startUpload();
    void launchUpload(struct UploadPlan plan);
    void cancelUpload();
    void endAtQuit();
    void uploadFinished(const QString &error);
    void checkPicture(int row) const; // throws with a message naming the file

    MainWindowLink m_link;
    CentredPanel *m_panel;
    double m_speed = 0;
    QUrl m_page; // where the browser goes once the upload is complete

    // Shared with the worker thread while it sends.
    std::thread m_worker;
    bool m_readingPassword = false;
    std::atomic<bool> m_cancel{false};
    std::chrono::steady_clock::time_point m_deadline;
    std::chrono::steady_clock::time_point m_lastWorkPost; // the worker's own
    qint64 m_workTotal = 0;                                // the worker's own
    bool m_deleteWhenDone = false;
};

// Opens a new upload window, owned by the application, without making it
// modal. Each call makes a fresh window.
UploadWindow *ShowUploadWindow(const MainWindowLink &link);

// The size of the file at path, 0 when there is none (an empty path too).
qint64 PictureFileSize(const QString &path);

// The file name part of a picture path: the text after the last "/", "\"
// or ":". This is also its name on the server.
QString PictureFileName(const QString &path);

// Why a picture of this file name is not sent to the score board's folder,
// or empty when it may be: only picture endings, never the board's own files.
QString PictureNameRefusal(const QString &fileName);

// "4.00 KB/s", "Completed in: 001.500 s", with the locale's decimal separator.
QString FormatSpeed(double kilobytesPerSecond);
QString FormatCompletedIn(double seconds);
