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
// own (its connect looks the broker up and may wait on it, and the invite
// code's key is stretched there too); what it brings is opened there and
// handed to the GUI thread through a bounded inbox, so a flood costs the GUI
// nothing and memory stays bounded. A message the inbox has no room for is
// not lost: nobody acknowledges it, so its sender sends it again. When the
// broker goes away the thread reconnects by itself, with growing pauses,
// for two minutes. Everything below is called, and calls back, on the
// GUI thread.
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
        int reconnectGiveUpMs = 120000; // how long a lost broker is tried again
        QByteArray code;         // the canonical invite code, stretched into key and topics on the link's thread
        QByteArray willSuffix;   // below the topics' root; published by the broker when we vanish
        RelaySeal::Frame will;   // sealed with the code's key
        QList<QByteArray> subscriptions; // below the root; one may end in "/+"
    };
    struct Message {
        QByteArray topic;
        RelaySeal::Frame frame;
    };

    struct Event {
        enum Kind { Up, Down, Failed, Lost, Received } kind;
        int value = 0; // the error for Failed
        Message message;
        RelaySeal::CodeSecrets secrets; // with the first Up
    };

    // How long the broker may take to let us in.
    static constexpr int ConnectTimeoutMs = 15000;
    // Most opened bytes waiting for the GUI thread.
    static constexpr qsizetype MaxInboxBytes = 1024 * 1024;

    explicit RelayLink(Config config, QObject *parent = nullptr);
    // Leaves the broker; no callbacks after it.
    ~RelayLink() override;

    void Start();
    // Ends the link as the destructor does; no callbacks after it.
    void Stop();
    bool Up() const { return m_up; }
    // Known from the first Up on.
    QByteArray Root() const { return m_secrets.root; }
    const RelaySeal::Key &CodeKey() const { return m_secrets.key; }
    // Our end of the connection to the broker, once up.
    QString LocalAddress() const { return m_localAddress; }
    int LocalPort() const { return m_localPort; }

    // Messages on this topic open with this key rather than the code's.
    void SetTopicKey(const QByteArray &topic, const RelaySeal::Key &key);
    void RemoveTopicKey(const QByteArray &topic);

    // Seals and publishes; false when the link is not up.
    bool Publish(const QByteArray &topic, const RelaySeal::Key &key, const RelaySeal::Frame &frame);

    std::function<void()> OnUp;                   // logged in and subscribed (again)
    std::function<void()> OnDown;                 // was up, reconnecting now
    std::function<void(int relayError)> OnFailed; // never came up
    std::function<void()> OnLost;                 // gone for good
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
    bool m_wasUp = false;
    RelaySeal::CodeSecrets m_secrets;
    QString m_localAddress;
    int m_localPort = 0;
    bool m_done = false; // failed, lost or stopped: nothing more is reported
};
