#pragma once

#include <QPushButton>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class SetupPanel;
class NetworkPanel;

// The chat of the network panel in a window of its own, for use during a
// game, when the set-up frame and the panel with it are hidden. It shows the
// panel's memo lines and sends through the panel.
class ChatWindow : public QWidget {
    Q_OBJECT
public:
    ChatWindow(NetworkPanel *panel, QWidget *parent);

    QPlainTextEdit *memo;
    QLineEdit *lineEdit;
    QPushButton *sendButton;
    // The panel's "Enable Chat", in the game: ticked here, ticked there.
    QCheckBox *enableChatCheck;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sendClicked();

    NetworkPanel *m_panel;
};

// The main window's "Chat" button: shown while a game runs and a connection
// is open; it opens the chat window and counts the lines that came while that
// window was closed.
class ChatButton : public QPushButton {
    Q_OBJECT
public:
    // The button lies on page; the chat window opens beside form.
    ChatButton(QWidget *page, QWidget *form, SetupPanel *setupFrame);

    ChatWindow *Window() const { return m_window; }
    int Unread() const { return m_unread; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateShown();
    void LineAdded(const QString &line);
    void ShowUnread();

    SetupPanel *m_setupFrame;
    NetworkPanel *m_panel = nullptr;     // with the set-up
    ChatWindow *m_window = nullptr; // likewise
    int m_unread = 0;
};
