#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

// What travels through the relay broker: every message is sealed
// (XChaCha20-Poly1305, a fresh random nonce each time, the topic as associated
// data so that a message moved to another topic does not open). Joining is
// sealed with a key every holder of the invite code can derive; after it each
// link has keys of its own from an X25519 exchange, so one player cannot read
// or forge another's link. Inside the seal a small header names the kind, the
// sender, the session, the sequence number and what the sender has taken of
// the other direction; the broker sees only the topic and the size.
namespace RelaySeal {

constexpr int KeyBytes = 32;
constexpr int IdBytes = 16;
using Key = std::array<unsigned char, KeyBytes>;
using Id = QByteArray; // IdBytes random bytes

enum Kind : std::uint8_t {
    Hello = 1,   // client -> server, code key: here I am (session: the client's nonce; body: its public key)
    Welcome = 2, // server -> client, code key: the server's session (sender), the nonce echoed,
                 // body: the server's public key and a challenge to carry back
    Join = 3,    // client -> server, code key: the challenge back and proof of the link key
    Data = 4,    // either way, link key: a run of whole play records, numbered
    Gone = 5,    // link key: an orderly leave; code key: a last will, which only asks for a check
    Ack = 6,     // either way, link key: what was taken and how much room is left; also the heartbeat
    Probe = 7,   // either way, link key: an Ack that asks for an Ack back at once
};

struct Frame {
    Kind kind = Data;
    Id sender;
    Id session;
    std::uint64_t seq = 0;
    QByteArray body;
    std::uint64_t ack = 0;    // the last sequence number taken in order from the other side
    std::uint32_t window = 0; // bytes the sender can still take beyond ack
};

// Header inside the seal: version, kind, sender, session, sequence, ack, window.
constexpr int HeaderBytes = 2 + 2 * IdBytes + 8 + 8 + 4;
constexpr int NonceBytes = 24;
constexpr int TagBytes = 16;
// The most records one message carries, and the largest message we open:
// anything bigger is not ours and is dropped unread.
constexpr int MaxRecordsPerMessage = 8;
constexpr int MaxBodyBytes = MaxRecordsPerMessage * 368;
constexpr int MaxMessageBytes = NonceBytes + HeaderBytes + MaxBodyBytes + TagBytes;
constexpr int PublicKeyBytes = 32;

// False when libsodium cannot start (then nothing can be sealed).
bool Init();

// What the invite code gives: the joining key and the topics' root. Made
// with Argon2id (interactive limits), so a guess at a code costs a guesser
// tens of milliseconds and 64 MiB; call it off the GUI thread.
struct CodeSecrets {
    Key key{};
    QByteArray root; // "dobrant/" followed by 32 hex digits
};
std::optional<CodeSecrets> DeriveFromCode(const QByteArray &canonicalCode);

Id RandomId();
Key RandomKey();

// An X25519 key pair for the exchange at join time.
struct KeyPair {
    QByteArray publicKey;
    Key secretKey{};
};
KeyPair NewKeyPair();
// The link's key from our secret and the other side's public key; both
// public keys are hashed in. Empty when the public key is unusable.
std::optional<Key> LinkKey(const Key &secret, const QByteArray &ourPublic, const QByteArray &theirPublic,
                           bool weAreServer);
// A 16-byte keyed hash.
QByteArray Mac(const Key &key, const QByteArray &data);

QByteArray Seal(const Key &key, const QByteArray &topic, const Frame &frame);
// Empty when the message does not open: altered, truncated, another key or
// another topic, or a header that is not ours.
std::optional<Frame> Open(const Key &key, const QByteArray &topic, const char *message, int size);

} // namespace RelaySeal
