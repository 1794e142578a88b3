#pragma once

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>

class CentredPanel;
class QPushButton;
class QTableWidget;
// What the results and upload windows need of the main window.
struct MainWindowLink {
    QWidget *window = nullptr;                 // disabled while the results show
    QStringList names;                         // the seats' names, in seat order
    QVector<int> totals;                       // their totals
    std::function<void()> disableThrowAndUndo; // run when the results are dismissed
};

// The ranked results of a finished game, from the link's names and totals.
// Owned by the application; closing or "OK" only hides it, unless it was
// asked to go once done (as the game's own results window is).
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(const MainWindowLink &link, QWidget *parent = nullptr);
    ~ResultsWindow() override;

    QTableWidget *resultsGrid;
    QPushButton *okButton;
    QPushButton *uploadButton;
    QPushButton *statisticsButton;

    void ShowResults();
    void okClicked();
    void uploadClicked();

    // -1 when one echo request to the ping host cannot be carried out.
    // Blocks for up to 5 s: "Upload Results" runs it on a worker thread.
    int CheckInternetConnection();
    // The check itself, as Upload Results runs it off the GUI thread: -1 when it fails.
    static int CheckConnectionTo(const QString &host);
    bool checking() const { return m_check.joinable(); }

    // Deletes the window once it is closed and its connection check has
    // ended; upload windows opened from it then go likewise once closed and
    // sent. Each game opens one: without this they pile up over an evening.
    void DeleteWhenDone() { m_deleteWhenDone = true; }

signals:
    // The connection check of "Upload Results" has ended (and its message
    // or its upload window is up).
    void checkEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void windowClosed();
    void endAtQuit();

    MainWindowLink m_link;
    QPointer<QWidget> m_window; // the main window may go first at shutdown
    CentredPanel *m_panel;
    std::thread m_check;
    bool m_deleteWhenDone = false;
};
