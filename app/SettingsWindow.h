#pragma once

#include "app/SettingsEditor.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TRelayProbe;
struct ScoreBoardCheck;

// One window for every setting: Internet Play, the score board, the game and
// the hidden picture. A view over SettingsEditor: each field is checked as it
// is left, with the reason beside it, and OK is refused while one is wrong.
// OK writes only the keys the player changed; passwords go to the keyring.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);
    ~SettingsWindow() override;

    SettingsEditor &editor() { return m_editor; }
    // The field that edits a settings key (a line edit, combo box, check box
    // or spin box), or a password field ("RelayPassword", "FtpPassword").
    QWidget *field(const QString &key) const { return m_fields.value(key); }
    // The reason shown beside a field; hidden while the field is right.
    QLabel *reason(const QString &key) const { return m_reasons.value(key); }

    QPushButton *okButton = nullptr;
    QPushButton *testRelayButton = nullptr;
    QPushButton *testScoreBoardButton = nullptr;
    QLabel *relayResult = nullptr;      // one line on the last relay test
    QLabel *scoreBoardResult = nullptr; // one line on the last score-board test
    QLabel *passwordPlace = nullptr;    // where passwords are kept

    // Time limit of each test.
    static constexpr int TestTimeLimitMs = 30000;

public slots:
    void accept() override;

signals:
    // The files hold the new values (passwords may still be on their way).
    void saved();
    void relayTestEnded();
    void scoreBoardTestEnded();

private:
    QWidget *buildInternetPlay();
    QWidget *buildScoreBoard();
    QWidget *buildGame();
    QWidget *buildHiddenPicture();
    QLineEdit *addLine(class QFormLayout *form, const QString &key, const QString &label);
    QLineEdit *addPassword(QFormLayout *form, const QString &key, const QString &label);
    void addChoice(QFormLayout *form, const QString &key, const QString &label, const QStringList &names,
                   const QStringList &values);
    void addReason(QFormLayout *form, const QString &key);
    void fieldLeft(const QString &key);
    bool showCheck(const QString &key);
    void updateOk();
    void readPassword(const QString &key);
    void showPasswordPlace();

    void testRelay();
    void relayTested(int result);
    void testScoreBoard();
    void scoreBoardTested(const QString &error, bool stopped);
    void stopTests();

    SettingsEditor m_editor;
    QHash<QString, QWidget *> m_fields;
    QHash<QString, QLabel *> m_reasons;
    QHash<QString, QString> m_passwordsLoaded;
    std::unique_ptr<TRelayProbe> m_relayProbe;
    class QTimer *m_relayDeadline = nullptr;
    std::shared_ptr<ScoreBoardCheck> m_scoreBoardCheck;
};

// Opens the one Settings window (Ctrl+, and the Settings buttons); onSaved
// runs after each OK of the window made here.
SettingsWindow *ShowSettings(QWidget *parent, const std::function<void()> &onSaved = {});
