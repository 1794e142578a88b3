#pragma once

#include "platform/BuiltOnUse.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class RadioGroup;
class StartScreen;
class NetworkPanel;

// Up to 15 default human names.
extern const QStringList DefaultNames;

// The player set-up: play mode, network role, seat counts and names. The
// main window binds createButton to its game creation; the frame connects its
// other handlers itself. The frame shows one of two pages: the start screen
// (title, later the rename view) or the set-up's controls. The controls are
// built at Start, or on the first use of any of them.
class SetupPanel : public QFrame, public PartGroup {
    Q_OBJECT
public:
    explicit SetupPanel(QWidget *parent = nullptr);

    BuiltOnUse<QPushButton> createButton{this};
    BuiltOnUse<QLineEdit> humansEdit{this};
    BuiltOnUse<QLineEdit> computersEdit{this};
    BuiltOnUse<QGroupBox> playersBox{this}; // "Players"
    BuiltOnUse<QLabel> humansLabel{this};       // "Humans"
    BuiltOnUse<QLabel> computersLabel{this};       // "Computers"
    BuiltOnUse<QGroupBox> namesBox{this}; // "Names"
    BuiltOnUse<QTableWidget> humanNamesTable{this};
    BuiltOnUse<QTableWidget> computerNamesTable{this};
    StartScreen *startScreen;                      // the start screen, built at once
    BuiltOnUse<QGroupBox> playOptionsBox{this}; // "Play Options"
    BuiltOnUse<RadioGroup> playModeChoice{this};
    BuiltOnUse<RadioGroup> roleChoice{this};
    BuiltOnUse<NetworkPanel> networkPanel{this};

    QStringList humanNames;
    QStringList computerNames;
    QStringList seatNames;
    int selectedRow = 0;
    int renamingComputer = 0;

    // The page that holds the set-up's controls, shown while the start screen is not.
    QWidget *ControlsPage() const { return m_controls; }
    // Places a control of the controls' page in the empty lower left, under
    // the play options, where it stays on a short page.
    void PlaceLowerLeft(QWidget *control);

public slots:
    void humansChanged();
    void computersChanged();
    // pos is the pointer position in the grid's viewport.
    void humanNamesPressed(const QPoint &pos);
    void computerNamesPressed(const QPoint &pos);
    void renameOkClicked();
    void playModeClicked();
    void roleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SeatGrid;
    void countChanged(bool computers);
    void pressNameGrid(QTableWidget *grid, const QPoint &pos, bool computers);
    void SetSeatControlsEnabled(bool enabled);
    void BuildParts() override;

    QWidget *m_controls;
    QPointer<QWidget> m_lowerLeft;
};
