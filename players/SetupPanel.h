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
// main window binds CreateGame to its game creation; the frame connects its
// other handlers itself. The frame shows one of two pages: the start screen
// (title, later the rename view) or the set-up's controls. The controls are
// built at Start, or on the first use of any of them.
class SetupPanel : public QFrame, public PartGroup {
    Q_OBJECT
public:
    explicit SetupPanel(QWidget *parent = nullptr);

    BuiltOnUse<QPushButton> CreateGame{this};
    BuiltOnUse<QLineEdit> Humans{this};
    BuiltOnUse<QLineEdit> Computers{this};
    BuiltOnUse<QGroupBox> GroupBox1{this}; // "Players"
    BuiltOnUse<QLabel> Label3{this};       // "Humans"
    BuiltOnUse<QLabel> Label4{this};       // "Computers"
    BuiltOnUse<QGroupBox> GroupBox2{this}; // "Names"
    BuiltOnUse<QTableWidget> NamesTable1{this};
    BuiltOnUse<QTableWidget> NamesTable2{this};
    StartScreen *startScreen;                      // the start screen, built at once
    BuiltOnUse<QGroupBox> GroupBox3{this}; // "Play Options"
    BuiltOnUse<RadioGroup> PlayMode{this};
    BuiltOnUse<RadioGroup> Modus{this};
    BuiltOnUse<NetworkPanel> networkPanel{this};

    QStringList HumanNames;
    QStringList ComputerNames;
    QStringList SeatNames;
    int SelectedRow = 0;
    int RenamingComputer = 0;

    // The page that holds the set-up's controls, shown while the start screen is not.
    QWidget *ControlsPage() const { return m_controls; }
    // Places a control of the controls' page in the empty lower left, under
    // the play options, where it stays on a short page.
    void PlaceLowerLeft(QWidget *control);

public slots:
    void HumansChange();
    void ComputersChange();
    // pos is the pointer position in the grid's viewport.
    void NamesTable1onMouseDown(const QPoint &pos);
    void NamesTable2onMouseDown(const QPoint &pos);
    void Frame41ChangeNameOKButtonClick();
    void PlayModeClick();
    void ModusClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SeatGrid;
    void CountChange(bool computers);
    void NameGridMouseDown(QTableWidget *grid, const QPoint &pos, bool computers);
    void SetSeatControlsEnabled(bool enabled);
    void BuildParts() override;

    QWidget *m_controls;
    QPointer<QWidget> m_lowerLeft;
};
