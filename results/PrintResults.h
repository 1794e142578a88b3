#pragma once

#include <QWidget>
#include <functional>

class ScoreSheet;

// What the results and upload windows need of the main window.
struct MainWindowLink {
    QWidget *window = nullptr;                 // disabled while the results show
    const ScoreSheet *sheet = nullptr;         // names (row 0) and totals (row 19)
    std::function<void()> disableThrowAndUndo; // run when the results are dismissed
};

// The ranked results of a finished game, read from gameState().ResultLines.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const MainWindowLink &link, QWidget *parent = nullptr);

private:
    MainWindowLink m_link;
};
