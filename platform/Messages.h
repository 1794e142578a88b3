#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Every message box of the game goes through here, so that tests can record
// the texts instead of blocking on a modal box.
using MessageHandler = std::function<void(const QString &text)>;

void ShowMessage(const QString &text, QWidget *parent = nullptr);

// Replaces the handler; returns the previous one. An empty handler restores
// the real message box.
MessageHandler SetMessageHandler(MessageHandler handler);

// A question with Yes and No; true for Yes. Goes through its own seam, or,
// where only the message seam is set (tests), is told there and answered Yes.
using QuestionHandler = std::function<bool(const QString &text)>;
bool AskYesNo(const QString &text, QWidget *parent = nullptr);
QuestionHandler SetQuestionHandler(QuestionHandler handler);

// Runs an event handler and turns any exception it lets out into a message,
// as the application's default error message would. Nothing crosses the loop.
void RunGuarded(QWidget *parent, const std::function<void()> &handler);

// Counts the message boxes open (through the seam too): work that must not
// run behind a box (a network record) waits until AllClosed.
class DialogWatcher : public QObject {
    Q_OBJECT
public:
    bool Open() const { return m_depth > 0; }
    void Enter() { ++m_depth; }
    void Leave();

signals:
    void AllClosed();

private:
    int m_depth = 0;
};

DialogWatcher &DialogWatch();
