#include "platform/modules/RelayLink.h"

#include "platform/Sockets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUrl>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
const QEvent::Type WakeEvent = QEvent::Type(QEvent::User + 917);
using LinkEvent = RelayLink::Event;
} // namespace

struct RelayLink::Shared {
    Config config;
    mosquitto *mosq = nullptr;
    std::atomic<bool> stop{false};
    std::atomic<bool> up{false};
    bool refused = false; // worker thread only

    std::mutex mutex;
    QObject *sink = nullptr; // cleared when the GUI side goes
    bool wakePosted = false;
    std::deque<LinkEvent> events;
    qsizetype inboxBytes = 0;

    ~Shared()
    {
        if (mosq)
            mosquitto_destroy(mosq);
    }

    void Push(LinkEvent event)
    {
        std::lock_guard lock(mutex);
        if (!sink)
            return;
        if (event.kind == LinkEvent::Received) {
            const qsizetype size = event.message.frame.body.size() + event.message.topic.size() + 64;
            if (inboxBytes + size > MaxInboxBytes)
                return; // the GUI is behind: drop rather than grow
            inboxBytes += size;
        }
        events.push_back(std::move(event));
        if (!wakePosted) {
            wakePosted = true;
            QCoreApplication::postEvent(sink, new QEvent(WakeEvent));
        }
    }
};

namespace {

// The link threads still running. At exit the program waits a little for
// them (they are saying goodbye to the broker) before the libraries they use
// are torn down. Made after libmosquitto's start, so it is undone before it.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
    ~LiveThreads()
    {
        std::unique_lock lock(mutex);
        done.wait_for(lock, std::chrono::seconds(2), [this] { return count == 0; });
    }
};

LiveThreads &Live()
{
    static LiveThreads live;
    return live;
}

void HandleConnect(mosquitto *mosq, void *obj, int rc, int, const mosquitto_property *)
{
    auto *shared = static_cast<RelayLink::Shared *>(obj);
    if (rc != 0) {
        shared->refused = true;
        shared->Push({LinkEvent::Failed, RELAY_REFUSED, {}});
        return;
    }
    std::vector<char *> topics;
    for (const QByteArray &topic : shared->config.subscriptions)
        topics.push_back(const_cast<char *>(topic.constData()));
    mosquitto_subscribe_multiple(mosq, nullptr, int(topics.size()), topics.data(), 1, 0, nullptr);
}

// Our end of the connection to the broker, as "address port".
QByteArray LocalEnd(mosquitto *mosq)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int fd = mosquitto_socket(mosq);
    if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return QByteArray();
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (address.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, host, sizeof host);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, host, sizeof host);
        port = ntohs(v6->sin6_port);
    }
    return QByteArray(host) + ' ' + QByteArray::number(port);
}

void HandleSubscribe(mosquitto *mosq, void *obj, int, int count, const int *granted, const mosquitto_property *)
{
    auto *shared = static_cast<RelayLink::Shared *>(obj);
    for (int i = 0; i < count; ++i)
        if (granted[i] > 2) { // refused subscription: the broker does not let us use the topics
            shared->refused = true;
            shared->Push({LinkEvent::Failed, RELAY_REFUSED, {}});
            return;
        }
    if (!shared->up.exchange(true))
        shared->Push({LinkEvent::Up, 0, {LocalEnd(mosq), {}}});
}

void HandleOnPublish(mosquitto *, void *obj, int mid, int, const mosquitto_property *)
{
    static_cast<RelayLink::Shared *>(obj)->Push({LinkEvent::Published, mid, {}});
}

void HandleMessage(mosquitto *, void *obj, const mosquitto_message *message, const mosquitto_property *)
{
    auto *shared = static_cast<RelayLink::Shared *>(obj);
    if (!message->topic || message->payloadlen > RelaySeal::MaxMessageBytes)
        return;
    const QByteArray topic(message->topic);
    if (!shared->config.subscriptions.contains(topic))
        return;
    auto frame = RelaySeal::Open(shared->config.key, topic, static_cast<const char *>(message->payload),
                                 message->payloadlen);
    if (!frame)
        return; // not sealed with our code: dropped without a word
    shared->Push({LinkEvent::Received, 0, {topic, std::move(*frame)}});
}

int ClassifyConnectFailure(int rc, bool tls)
{
    if (rc == MOSQ_ERR_TLS || (tls && rc == MOSQ_ERR_TLS_HANDSHAKE))
        return RELAY_CERTIFICATE;
    return RELAY_UNREACHABLE;
}

void Run(std::shared_ptr<RelayLink::Shared> shared)
{
    mosquitto *mosq = shared->mosq;
    const RelayLink::Config &c = shared->config;
    mosquitto_property *props = nullptr;
    // The broker sends us nothing larger than our biggest message.
    mosquitto_property_add_int32(&props, MQTT_PROP_MAXIMUM_PACKET_SIZE, RelaySeal::MaxMessageBytes + 1024);
    int rc = mosquitto_connect_bind_v5(mosq, c.host.constData(), c.port, c.keepAliveSeconds, nullptr, props);
    mosquitto_property_free_all(&props);
    if (rc != MOSQ_ERR_SUCCESS) {
        shared->Push({LinkEvent::Failed, ClassifyConnectFailure(rc, c.tls), {}});
        return;
    }
    while (!shared->stop) {
        rc = mosquitto_loop(mosq, 100, 1);
        if (rc != MOSQ_ERR_SUCCESS && !shared->stop) {
            if (shared->refused)
                return;
            if (shared->up)
                shared->Push({LinkEvent::Lost, 0, {}});
            else
                shared->Push({LinkEvent::Failed, ClassifyConnectFailure(rc, c.tls), {}});
            return;
        }
    }
    // An orderly leave: the broker publishes our will, so the peers hear of it
    // at once. What was published before goes out first.
    mosquitto_disconnect_v5(mosq, MQTT_RC_DISCONNECT_WITH_WILL_MSG, nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until && mosquitto_loop(mosq, 50, 1) == MOSQ_ERR_SUCCESS) {
    }
}

} // namespace

RelayLink::RelayLink(Config config, QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->config = std::move(config);
    m_shared->sink = this;
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(ConnectTimeoutMs);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        if (!m_up)
            Fail(RELAY_UNREACHABLE);
    });
}

RelayLink::~RelayLink()
{
    Stop();
}

bool RelayLink::ParseBroker(const QString &text, Config *config)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts")))
        return false;
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return false;
    config->tls = scheme == QLatin1String("mqtts");
    config->host = url.host().toUtf8();
    config->port = url.port(config->tls ? 8883 : 1883);
    return config->port > 0 && config->port < 65536;
}

void RelayLink::Start()
{
    Shared &s = *m_shared;
    const Config &c = s.config;
    // A fresh identity each time: it carries nothing about us.
    const QByteArray clientId = "d" + RelaySeal::RandomId().toHex().left(22);
    s.mosq = mosquitto_new(clientId.constData(), true, &s);
    if (!s.mosq) {
        Fail(RELAY_UNREACHABLE);
        return;
    }
    mosquitto_int_option(s.mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_threaded_set(s.mosq, true);
    mosquitto_connect_v5_callback_set(s.mosq, HandleConnect);
    mosquitto_subscribe_v5_callback_set(s.mosq, HandleSubscribe);
    mosquitto_publish_v5_callback_set(s.mosq, HandleOnPublish);
    mosquitto_message_v5_callback_set(s.mosq, HandleMessage);
    if (!c.user.isEmpty())
        mosquitto_username_pw_set(s.mosq, c.user.constData(), c.password.isEmpty() ? nullptr : c.password.constData());
    if (c.tls) {
        // The broker's certificate is checked, host name included, against the
        // system's store and the file given; there is no plain fallback.
        const int rc = mosquitto_tls_set(s.mosq, c.caFile.isEmpty() ? nullptr : c.caFile.constData(), "/etc/ssl/certs",
                                         nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            Fail(RELAY_CERTIFICATE);
            return;
        }
        mosquitto_tls_opts_set(s.mosq, 1, nullptr, nullptr);
        mosquitto_tls_insecure_set(s.mosq, false);
    }
    if (!c.willTopic.isEmpty())
        mosquitto_will_set_v5(s.mosq, c.willTopic.constData(), int(c.willPayload.size()), c.willPayload.constData(), 1,
                              false, nullptr);
    m_connectTimer.start();
    LiveThreads &live = Live();
    {
        std::lock_guard lock(live.mutex);
        ++live.count;
    }
    // Detached: a connect that hangs must never hold up the GUI thread.
    std::thread([shared = m_shared, &live]() mutable {
        Run(shared);
        shared.reset();
        std::lock_guard lock(live.mutex);
        --live.count;
        live.done.notify_all();
    }).detach();
}

void RelayLink::Stop()
{
    m_done = true;
    m_up = false;
    m_connectTimer.stop();
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->sink = nullptr;
        m_shared->events.clear();
    }
    m_shared->stop = true;
}

int RelayLink::Publish(const QByteArray &topic, const RelaySeal::Frame &frame, int *sealedSize)
{
    if (!m_up || m_done)
        return -1;
    const QByteArray message = RelaySeal::Seal(m_shared->config.key, topic, frame);
    if (sealedSize)
        *sealedSize = int(message.size());
    int mid = -1;
    if (mosquitto_publish_v5(m_shared->mosq, &mid, topic.constData(), int(message.size()), message.constData(), 1,
                             false, nullptr)
        != MOSQ_ERR_SUCCESS)
        return -1;
    return mid;
}

bool RelayLink::event(QEvent *event)
{
    if (event->type() != WakeEvent)
        return QObject::event(event);
    Drain();
    return true;
}

void RelayLink::Fail(int relayError)
{
    const bool wasUp = m_up;
    Stop();
    if (wasUp) {
        if (OnLost)
            OnLost();
    } else if (OnFailed) {
        OnFailed(relayError);
    }
}

void RelayLink::Drain()
{
    {
        std::lock_guard lock(m_shared->mutex);
        for (LinkEvent &e : m_shared->events)
            m_pending.push_back(std::move(e));
        m_shared->events.clear();
        m_shared->wakePosted = false;
        m_shared->inboxBytes = 0;
    }
    // A handler may open a message box, whose event loop brings us here
    // again: both take from the one queue, so events keep their order.
    while (!m_pending.empty()) {
        if (m_done) {
            m_pending.clear();
            return;
        }
        LinkEvent e = std::move(m_pending.front());
        m_pending.pop_front();
        switch (e.kind) {
        case LinkEvent::Up: {
            m_up = true;
            const QList<QByteArray> local = e.message.topic.split(' ');
            m_localAddress = QString::fromLatin1(local.value(0));
            m_localPort = local.value(1).toInt();
            m_connectTimer.stop();
            if (OnUp)
                OnUp();
            break;
        }
        case LinkEvent::Failed:
            Fail(e.value);
            break;
        case LinkEvent::Lost:
            Fail(RELAY_LOST);
            break;
        case LinkEvent::Published:
            if (OnPublished)
                OnPublished(e.value);
            break;
        case LinkEvent::Received:
            if (OnMessage)
                OnMessage(e.message);
            break;
        }
    }
}
