#include "platform/AfterExpose.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the widget for its first show, when its window-system window
// exists, then that window for its first expose. The filter sees the expose
// before the widget paints it.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWidget *window, std::function<void()> work, bool afterPaint)
        : QObject(window)
        , m_widget(window)
        , m_work(std::move(work))
        , m_afterPaint(afterPaint)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show && m_widget->windowHandle()) {
            m_widget->removeEventFilter(this);
            m_widget->windowHandle()->installEventFilter(this);
        } else if (watched != m_widget && event->type() == QEvent::Expose
                   && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (m_afterPaint)
                QTimer::singleShot(0, m_widget, std::move(m_work));
            else
                m_work();
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_work;
    bool m_afterPaint;
};

} // namespace

void OnFirstExpose(QWidget *window, std::function<void()> work)
{
    new ExposeWatcher(window, std::move(work), false);
}

void AfterFirstExpose(QWidget *window, std::function<void()> work)
{
    new ExposeWatcher(window, std::move(work), true);
}
