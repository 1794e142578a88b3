#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The window's work off the GUI thread: each job runs on a thread of its own
// and posts its result back to the GUI thread. Owned by the application
// object, which joins every thread when it goes.
class Workers : public QObject {
public:
    static Workers &instance();
    ~Workers() override;

    // Hands work to the GUI thread.
    using Post = std::function<void(std::function<void()>)>;
    void run(std::function<void(Post)> job);

private:
    explicit Workers(QObject *parent);
    std::vector<std::thread> m_threads;
};
