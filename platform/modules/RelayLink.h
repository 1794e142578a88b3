#pragma once

#include "platform/modules/RelaySeal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

// One connection to the relay broker. libmosquitto runs on a thread of its
// own (its connect looks the broker up and may wait on it); what it brings is
// opened there and handed to the GUI thread through a bounded inbox, so a
// flood costs the GUI nothing and memory stays bounded. Everything below is
// called, and calls back, on the GUI thread.
class RelayLink final : public QObject {
public:
    struct Config {
        QByteArray host;
        int port = 0;
        bool tls = false;
        QByteArray caFile;
        QByteArray user;
        QByteArray password;
        int keepAliveSeconds = 20;
        QByteArray willTopic;   // published by the broker when we vanish or leave
        QByteArray willPayload;
        QList<QByteArray> subscriptions;
        RelaySeal::Key key{};
    };
    struct Message {
        QByteArray topic;
        RelaySeal::Frame frame;
    };

    struct Event {
        enum Kind { Up, Failed, Lost, Published, Received } kind;
        int value = 0; // the error for Failed, the message id for Published
        Message message;
    };

    // How long the broker may take to let us in.
    static constexpr int ConnectTimeoutMs = 15000;
    // Most opened bytes waiting for the GUI thread; past them messages are dropped.
    static constexpr qsizetype MaxInboxBytes = 1024 * 1024;

    explicit RelayLink(Config config, QObject *parent = nullptr);
    // Leaves the broker with our will published, so peers see us go at once.
    ~RelayLink() override;

    void Start();
    // Ends the link as the destructor does; no callbacks after it.
    void Stop();
    bool Up() const { return m_up; }
    // Our end of the connection to the broker, once up.
    QString LocalAddress() const { return m_localAddress; }
    int LocalPort() const { return m_localPort; }

    // Seals and publishes (at least once, in order); returns the message id,
    // or -1 when the link is not up.
    int Publish(const QByteArray &topic, const RelaySeal::Frame &frame, int *sealedSize = nullptr);

    std::function<void()> OnUp;                   // logged in and subscribed
    std::function<void(int relayError)> OnFailed; // never came up
    std::function<void()> OnLost;                 // was up, went down
    std::function<void(int mid)> OnPublished;
    std::function<void(const Message &message)> OnMessage;

    // Reads "mqtt://host[:port]" or "mqtts://host[:port]"; false when it cannot.
    static bool ParseBroker(const QString &text, Config *config);

    struct Shared;

protected:
    bool event(QEvent *event) override;

private:
    void Drain();
    void Fail(int relayError);

    std::shared_ptr<Shared> m_shared;
    std::deque<Event> m_pending;
    QTimer m_connectTimer;
    bool m_up = false;
    QString m_localAddress;
    int m_localPort = 0;
    bool m_done = false; // failed, lost or stopped: nothing more is reported
};
