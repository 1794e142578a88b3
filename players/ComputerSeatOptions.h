#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// "Computers play", its strength and its pace, in the set-up's free lower half. The
// choice is kept in a file of its own beside the settings file (which the
// program only ever reads), written whole or not at all.
class ComputerSeatOptions : public QWidget {
    Q_OBJECT
public:
    explicit ComputerSeatOptions(QWidget *parent = nullptr);

    QCheckBox *ComputersPlay;
    QComboBox *Strength; // "Optimal", "Casual"
    QComboBox *Pace;     // "Slow", "Normal", "Fast", "Instant"

    enum PaceChoice { Slow, Normal, Fast, Instant };

    bool computersPlay() const;
    bool casual() const;
    PaceChoice pace() const;

    // Disabled, with the reason as tooltip, where computer seats are played by hand.
    void setAvailable(bool available);

    static QString choiceFile(); // $XDG_CONFIG_HOME/Dobrant/ComputerSeats.conf

    // Reads the choice file again (the Settings window writes it too).
    void load();

signals:
    void changed();

private:
    void save() const;
    bool m_loading = false;
};
