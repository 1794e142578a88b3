/*
 * Runs one MQTT connection on a worker thread and passes what it brings to the GUI thread as
 * events. Start prepares the mosquitto client and launches Run, which derives the secrets,
 * connects and drives the loop; the callbacks for connect, subscribe and message run inside that
 * loop. They report through Shared::Push, which queues an event and wakes the link object, and
 * Drain then calls the owner's handlers. Stop cuts the worker off from the object without waiting
 * for it, and LiveThreads keeps the threads so they can be joined later.
 */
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

#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace {
const QEvent::Type WakeEvent = QEvent::Type(QEvent::User + 917);
using LinkEvent = RelayLink::Event;
} // namespace

// What both threads use. The link object and the worker each hold a shared_ptr to it, so it
// outlives whichever ends first, and the mosquitto client goes with the last of them. Config and
// mosq are set before the thread starts and need no lock.
struct RelayLink::Shared {
    Config config;
    mosquitto *mosq = nullptr;
    std::atomic<bool> stop{false};
    std::atomic<bool> up{false};
    bool everUp = false;  // worker thread only
    bool refused = false; // worker thread only
    RelaySeal::CodeSecrets secrets; // worker thread only, set before the connect
    QList<QByteArray> topics;       // the subscriptions in full, likewise

    // Guards the members declared below it, which both threads touch.
    std::mutex mutex;
    QObject *sink = nullptr; // cleared when the GUI side goes
    // True from posting a wake until Drain takes the batch, so a burst of events costs one posted
    // event.
    bool wakePosted = false;
    std::deque<LinkEvent> events;
    qsizetype inboxBytes = 0;
    QHash<QByteArray, RelaySeal::Key> topicKeys;

    ~Shared()
    {
        if (mosq)
            mosquitto_destroy(mosq);
    }

    void Push(LinkEvent event)
    {
        std::lock_guard lock(mutex);
        // The sink is checked and posted to under one lock. Stop clears it under the same lock
        // before the object dies, so no event is posted to a dead object.
        if (!sink)
            return;
        if (event.kind == LinkEvent::Received) {
            // A 1000-byte body on a 40-byte topic counts as 1104 bytes, so 949 of them fit into
            // the 1048576 allowed and the next is dropped. Changes of state are not counted and
            // get in even when the inbox is full.
            const qsizetype size = event.message.frame.body.size() + event.message.topic.size() + 64;
            // The GUI is behind: nobody acknowledges what we drop, so it comes again.
            if (inboxBytes + size > MaxInboxBytes)
                return;
            inboxBytes += size;
        }
        events.push_back(std::move(event));
        if (!wakePosted) {
            wakePosted = true;
            QCoreApplication::postEvent(sink, new QEvent(WakeEvent));
        }
    }

    bool Subscribed(const QByteArray &topic) const
    {
        for (const QByteArray &t : topics) {
            if (t == topic)
                return true;
            // For "R/u/+" the prefix is "R/u/": "R/u/ab" matches, while "R/u/ab/c" does not,
            // because "+" stands for a single level.
            if (t.endsWith("/+") && topic.startsWith(t.chopped(1)) && !topic.mid(t.size() - 1).contains('/'))
                return true;
        }
        return false;
    }
};

namespace {

// The link threads, so that the module's unload (or the program's exit) can
// stop and join them before libmosquitto is cleaned up. Made on the first
// link, after libmosquitto's start, so it is undone before the rest.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable done;
    struct Entry {
        // Weak, so that this list does not keep a finished link's mosquitto client alive.
        std::weak_ptr<RelayLink::Shared> shared;
        std::shared_ptr<bool> finished; // under the mutex
        std::thread thread;
    };
    std::list<Entry> threads;
    // Threads launched that have not yet reported their end; StopAll waits for it to reach 0.
    int running = 0;

    void StopAll()
    {
        std::unique_lock lock(mutex);
        if (threads.empty())
            return;
        for (Entry &t : threads)
            if (auto shared = t.shared.lock())
                shared->stop = true;
        // A connect that hangs on a look-up cannot be stopped: it is left behind
        // rather than holding the program's exit for long.
        const bool allDone = done.wait_for(lock, std::chrono::seconds(3), [this] { return running == 0; });
        for (Entry &t : threads) {
            if (!t.thread.joinable())
                continue;
            // Joining with the mutex held cannot deadlock: running reaches 0 only after each
            // thread has taken the mutex for the last time.
            if (allDone)
                t.thread.join();
            else
                t.thread.detach();
        }
        threads.clear();
        // A thread left behind may still be inside libmosquitto, so the library is cleaned up only
        // when all have ended.
        if (allDone)
            mosquitto_lib_cleanup();
    }

    ~LiveThreads() { StopAll(); }
};

LiveThreads &Live()
{
    static LiveThreads live;
    return live;
}

// Runs on the worker after a reconnect too, so the topics are subscribed again on each new
// connection.
void HandleConnect(mosquitto *mosq, void *obj, int rc, int, const mosquitto_property *)
{
    auto *shared = static_cast<RelayLink::Shared *>(obj);
    if (rc != 0) {
        // Makes Run end at the next loop error instead of reconnecting or reporting a second
        // failure.
        shared->refused = true;
        shared->Push({LinkEvent::Failed, RELAY_REFUSED, {}, {}});
        return;
    }
    std::vector<char *> topics;
    for (const QByteArray &topic : shared->topics)
        topics.push_back(const_cast<char *>(topic.constData()));
    // One request carries all the topics, so a single HandleSubscribe call sees all the answers.
    // QoS 1 is the ceiling: wills are sent at 1, what Publish sends stays at 0.
    mosquitto_subscribe_multiple(mosq, nullptr, int(topics.size()), topics.data(), 1, 0, nullptr);
}

// Our end of the connection to the broker, as "address port".
QByteArray LocalEnd(mosquitto *mosq)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int fd = mosquitto_socket(mosq);
    // Drain reads the empty result as no address and port 0.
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
    // Codes 0 to 2 are the QoS granted; higher ones, such as 135 for "not authorized", are
    // refusals. One refused topic ends the link even if the others were granted.
    for (int i = 0; i < count; ++i)
        if (granted[i] > 2) { // refused subscription: the broker does not let us use the topics
            shared->refused = true;
            shared->Push({LinkEvent::Failed, RELAY_REFUSED, {}, {}});
            return;
        }
    // The exchange reports Up once per connection; Reconnect sets the flag back so that the next
    // success is reported again.
    if (!shared->up.exchange(true)) {
        shared->everUp = true;
        // The topic field is borrowed to carry our local address and port; Drain splits it at the
        // space.
        shared->Push({LinkEvent::Up, 0, {LocalEnd(mosq), {}}, shared->secrets});
    }
}

void HandleMessage(mosquitto *, void *obj, const mosquitto_message *message, const mosquitto_property *)
{
    auto *shared = static_cast<RelayLink::Shared *>(obj);
    if (!message->topic || message->payloadlen > RelaySeal::MaxMessageBytes)
        return;
    const QByteArray topic(message->topic);
    if (!shared->Subscribed(topic))
        return;
    RelaySeal::Key key = shared->secrets.key;
    {
        // The key is copied under the lock, because the GUI thread may change the table meanwhile,
        // and the message is opened after the lock is released. A topic without an entry keeps the
        // code's key.
        std::lock_guard lock(shared->mutex);
        const auto it = shared->topicKeys.constFind(topic);
        if (it != shared->topicKeys.cend())
            key = it.value();
    }
    auto frame = RelaySeal::Open(key, topic, static_cast<const char *>(message->payload), message->payloadlen);
    if (!frame)
        return; // not sealed for us: dropped without a word
    shared->Push({LinkEvent::Received, 0, {topic, std::move(*frame)}, {}});
}

int ClassifyConnectFailure(int rc, bool tls)
{
    if (rc == MOSQ_ERR_TLS || (tls && rc == MOSQ_ERR_TLS_HANDSHAKE))
        return RELAY_CERTIFICATE;
    return RELAY_UNREACHABLE;
}

// Sleeps for ms unless told to stop first.
bool Pause(const RelayLink::Shared &shared, int ms)
{
    // Sleeping in slices of 20 ms lets a stop cut even the longest pause short.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!shared.stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !shared.stop;
}

// The broker went away: try again, with growing pauses, until it lets us in
// (the connect callback subscribes again and reports Up) or time runs out.
bool Reconnect(RelayLink::Shared &shared)
{
    shared.up = false;
    shared.Push({LinkEvent::Down, 0, {}, {}});
    const auto since = std::chrono::steady_clock::now();
    int pause = 250;
    // The pauses run 250, 500, 1000, 2000 and then 4000 ms. The time limit is checked after a
    // pause and before the next try, so Lost can come up to a pause later than the limit. A stop
    // ends the loop without a Lost event.
    while (Pause(shared, pause)) {
        if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(shared.config.reconnectGiveUpMs)) {
            shared.Push({LinkEvent::Lost, 0, {}, {}});
            return false;
        }
        if (mosquitto_reconnect(shared.mosq) == MOSQ_ERR_SUCCESS)
            return true;
        pause = std::min(pause * 2, 4000);
    }
    return false;
}

void Run(RelayLink::Shared &shared)
{
    mosquitto *mosq = shared.mosq;
    const RelayLink::Config &c = shared.config;
    // Stretching the code takes a noticeable moment: here, not on the GUI thread.
    const auto secrets = RelaySeal::DeriveFromCode(c.code);
    if (!secrets) {
        shared.Push({LinkEvent::Failed, RELAY_UNREACHABLE, {}, {}});
        return;
    }
    shared.secrets = *secrets;
    for (const QByteArray &suffix : c.subscriptions)
        shared.topics << secrets->root + suffix;
    // The will travels in the connect request, so it has to be sealed and set before connecting.
    // The broker later publishes these bytes as they are.
    if (!c.willSuffix.isEmpty()) {
        const QByteArray topic = secrets->root + c.willSuffix;
        const QByteArray payload = RelaySeal::Seal(secrets->key, topic, c.will);
        mosquitto_will_set_v5(mosq, topic.constData(), int(payload.size()), payload.constData(), 1, false, nullptr);
    }
    mosquitto_property *props = nullptr;
    // The broker sends us nothing larger than our biggest message.
    mosquitto_property_add_int32(&props, MQTT_PROP_MAXIMUM_PACKET_SIZE, RelaySeal::MaxMessageBytes + 1024);
    int rc = mosquitto_connect_bind_v5(mosq, c.host.constData(), c.port, c.keepAliveSeconds, nullptr, props);
    mosquitto_property_free_all(&props);
    if (rc != MOSQ_ERR_SUCCESS) {
        shared.Push({LinkEvent::Failed, ClassifyConnectFailure(rc, c.tls), {}, {}});
        return;
    }
    while (!shared.stop) {
        // Waits at most 100 ms for traffic, so a stop is noticed soon even on a quiet connection.
        rc = mosquitto_loop(mosq, 100, 1);
        if (rc == MOSQ_ERR_SUCCESS || shared.stop)
            continue;
        // The order matters: a refusal has already been reported, an error before the first Up is
        // a failed start, and only a link that was up once is worth reconnecting.
        if (shared.refused)
            return;
        if (!shared.everUp) {
            shared.Push({LinkEvent::Failed, ClassifyConnectFailure(rc, c.tls), {}, {}});
            return;
        }
        if (!Reconnect(shared))
            return;
    }
    if (!shared.up)
        return;
    // An orderly leave without the will: our peers have been told already.
    mosquitto_disconnect_v5(mosq, MQTT_RC_NORMAL_DISCONNECTION, nullptr);
    // These last passes send what is still queued, the disconnect included. They end when the loop
    // reports the connection gone, or after two seconds.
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
    // Runs on the GUI thread, so it can end a link whose worker is still stuck in the connect.
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        if (!m_up)
            Fail(RELAY_UNREACHABLE);
    });
}

RelayLink::~RelayLink()
{
    // Does not wait for the worker, which keeps Shared alive and leaves the broker by itself.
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
    // Port 0 is turned down here, after the config has been written, so a caller must not use the
    // config when this returns false.
    return config->port > 0 && config->port < 65536;
}

void RelayLink::Start()
{
    Shared &s = *m_shared;
    const Config &c = s.config;
    // A fresh identity each time: it carries nothing about us.
    const QByteArray clientId = "d" + RelaySeal::RandomId().toHex().left(22);
    // The id has at most 23 characters, the length MQTT obliges servers to accept. The callbacks
    // get &s as a bare pointer, which holds because Shared destroys the client itself.
    s.mosq = mosquitto_new(clientId.constData(), true, &s);
    if (!s.mosq) {
        // Reported from the event loop, so OnFailed never runs before Start has returned; the
        // timer is dropped if the link dies first.
        QTimer::singleShot(0, this, [this] { Fail(RELAY_UNREACHABLE); });
        return;
    }
    mosquitto_int_option(s.mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // Needed because Publish is called on the GUI thread while the worker drives the loop.
    mosquitto_threaded_set(s.mosq, true);
    mosquitto_connect_v5_callback_set(s.mosq, HandleConnect);
    mosquitto_subscribe_v5_callback_set(s.mosq, HandleSubscribe);
    mosquitto_message_v5_callback_set(s.mosq, HandleMessage);
    if (!c.user.isEmpty())
        mosquitto_username_pw_set(s.mosq, c.user.constData(), c.password.isEmpty() ? nullptr : c.password.constData());
    if (c.tls) {
        // The broker's certificate is checked, host name included, against the
        // system's store and the file given; there is no plain fallback.
        const int rc = mosquitto_tls_set(s.mosq, c.caFile.isEmpty() ? nullptr : c.caFile.constData(), "/etc/ssl/certs",
                                         nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            QTimer::singleShot(0, this, [this] { Fail(RELAY_CERTIFICATE); });
            return;
        }
        mosquitto_tls_opts_set(s.mosq, 1, nullptr, nullptr);
        mosquitto_tls_insecure_set(s.mosq, false);
    }
    m_connectTimer.start();
    LiveThreads &live = Live();
    // Threads that have finished are joined as new ones start (outside the
    // lock, which a finishing thread takes last); the rest at unload.
    std::list<LiveThreads::Entry> finished;
    {
        std::lock_guard lock(live.mutex);
        for (auto it = live.threads.begin(); it != live.threads.end();) {
            // Taken before the splice, after which the iterator walks the other list.
            const auto next = std::next(it);
            if (*it->finished)
                finished.splice(finished.end(), live.threads, it);
            it = next;
        }
        ++live.running;
        auto done = std::make_shared<bool>(false);
        live.threads.push_back({m_shared, done, std::thread([shared = m_shared, done, &live]() mutable {
                                    Run(*shared);
                                    // Let go before the end is reported: if this is the last
                                    // reference, the client is destroyed before StopAll can clean
                                    // up the library.
                                    shared.reset();
                                    std::lock_guard lock(live.mutex);
                                    --live.running;
                                    *done = true;
                                    live.done.notify_all();
                                })});
    }
    for (LiveThreads::Entry &e : finished)
        if (e.thread.joinable())
            e.thread.join();
}

void RelayLink::Stop()
{
    // Drain checks this before each event, so a handler that stops the link also cancels the rest
    // of the batch. Calling Stop again does no harm.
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

void RelayLink::SetTopicKey(const QByteArray &topic, const RelaySeal::Key &key)
{
    // Applies to messages the worker opens from now on; an earlier key for the topic is replaced.
    std::lock_guard lock(m_shared->mutex);
    m_shared->topicKeys.insert(topic, key);
}

void RelayLink::RemoveTopicKey(const QByteArray &topic)
{
    // Later messages on the topic are tried with the code's key again.
    std::lock_guard lock(m_shared->mutex);
    m_shared->topicKeys.remove(topic);
}

bool RelayLink::Publish(const QByteArray &topic, const RelaySeal::Key &key, const RelaySeal::Frame &frame)
{
    // m_up changes when Drain handles an event, so it may lag behind the worker. A true result
    // means libmosquitto took the message, not that it arrived.
    if (!m_up || m_done)
        return false;
    const QByteArray message = RelaySeal::Seal(key, topic, frame);
    // QoS 0: our own stream numbers, acknowledges and resends.
    return mosquitto_publish_v5(m_shared->mosq, nullptr, topic.constData(), int(message.size()), message.constData(), 0,
                                false, nullptr)
        == MOSQ_ERR_SUCCESS;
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
    const bool wasUp = m_wasUp;
    // Stops first, so the handler finds a link that has ended. A refusal during a reconnect comes
    // out as OnLost, and its error code is not passed on.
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
        // The batch is moved out under the lock and handled without it, since handlers may call
        // Stop or SetTopicKey, which take the same mutex.
        std::lock_guard lock(m_shared->mutex);
        for (LinkEvent &e : m_shared->events)
            m_pending.push_back(std::move(e));
        m_shared->events.clear();
        // Reset together with taking the events; otherwise Push would never post another wake.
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
        // Moved out and removed before its handler runs, because a nested Drain may change the
        // queue. The loop uses members again afterwards, so a handler must end the link with Stop
        // and deleteLater, not delete.
        LinkEvent e = std::move(m_pending.front());
        m_pending.pop_front();
        switch (e.kind) {
        case LinkEvent::Up: {
            m_up = true;
            m_wasUp = true;
            m_secrets = e.secrets;
            const QList<QByteArray> local = e.message.topic.split(' ');
            m_localAddress = QString::fromLatin1(local.value(0));
            m_localPort = local.value(1).toInt();
            m_connectTimer.stop();
            if (OnUp)
                OnUp();
            break;
        }
        case LinkEvent::Down:
            m_up = false;
            if (OnDown)
                OnDown();
            break;
        case LinkEvent::Failed:
            Fail(e.value);
            break;
        case LinkEvent::Lost:
            Fail(RELAY_LOST);
            break;
        case LinkEvent::Received:
            if (OnMessage)
                OnMessage(e.message);
            break;
        }
    }
}
