#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

// What travels through the relay broker: every message is sealed with a key
// that only holders of the invite code can derive (XChaCha20-Poly1305, a fresh
// random nonce each time, the topic as associated data so that a message
// moved to another topic does not open). Inside the seal a small header names
// the kind, the sender, the session and a sequence number; the broker sees
// only the topic (a one-way hash of the code) and the size.
namespace RelaySeal {

constexpr int KeyBytes = 32;
constexpr int IdBytes = 16;
using Key = std::array<unsigned char, KeyBytes>;
using Id = QByteArray; // IdBytes random bytes

enum Kind : std::uint8_t {
    Hello = 1,   // client -> server: here I am (session field: the client's nonce)
    Welcome = 2, // server -> client: the server's session (sender), the client's nonce echoed
    Join = 3,    // client -> server: joined the session named
    Data = 4,    // either way: a run of whole play records
    Gone = 5,    // a last will or an orderly leave (session field: the nonce the will was made with)
};

struct Frame {
    Kind kind = Data;
    Id sender;
    Id session;
    std::uint64_t seq = 0;
    QByteArray body;
};

// Header inside the seal: version, kind, sender, session, sequence number.
constexpr int HeaderBytes = 2 + 2 * IdBytes + 8;
constexpr int NonceBytes = 24;
constexpr int TagBytes = 16;
// The most records one message carries, and the largest message we open:
// anything bigger is not ours and is dropped unread.
constexpr int MaxRecordsPerMessage = 8;
constexpr int MaxBodyBytes = MaxRecordsPerMessage * 368;
constexpr int MaxMessageBytes = NonceBytes + HeaderBytes + MaxBodyBytes + TagBytes;

// False when libsodium cannot start (then nothing can be sealed).
bool Init();

Key DeriveKey(const QByteArray &canonicalCode);
// "dobrant/" followed by 32 hex digits: a different hash of the code than the key.
QByteArray TopicRoot(const QByteArray &canonicalCode);
Id RandomId();

QByteArray Seal(const Key &key, const QByteArray &topic, const Frame &frame);
// Empty when the message does not open: altered, truncated, another key or
// another topic, or a header that is not ours.
std::optional<Frame> Open(const Key &key, const QByteArray &topic, const char *message, int size);

} // namespace RelaySeal
