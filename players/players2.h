#pragma once

#include <QFrame>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class RadioGroup;
class TFrame4;
class TFrame5;

// 0 when this machine is to serve a network game, 1 when it connects to one.
extern int ClientMode;

// Up to 15 default human names.
extern const QStringList DefaultNames;

// The player set-up: play mode, network role, seat counts and names. The
// main window binds CreateGame to its game creation; the frame connects its
// other handlers itself.
class TFrame2 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame2(QWidget *parent = nullptr);

    QPushButton *CreateGame;
    QLineEdit *Humans;
    QLineEdit *Computers;
    QGroupBox *GroupBox1;   // "Players"
    QLabel *Label3;         // "Humans"
    QLabel *Label4;         // "Computers"
    QGroupBox *GroupBox2;   // "Names"
    QTableWidget *NamesTable1;
    QTableWidget *NamesTable2;
    TFrame4 *Frame41;
    QGroupBox *GroupBox3;   // "Play Options"
    RadioGroup *PlayMode;
    RadioGroup *Modus;
    TFrame5 *Frame51;

    QStringList HumanNames;
    QStringList ComputerNames;
    QStringList SeatNames;
    int SelectedRow = 0;
    int RenamingComputer = 0;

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
};
