/*
 * Turns frames into sealed messages and back, and makes the keys for that. DeriveFromCode
 * stretches an invite code into a shared key and a topic root, while NewKeyPair and LinkKey give
 * two peers a key of their own. Either key goes to Seal, which packs a fixed header and the body,
 * encrypts them and puts the nonce in front; Open undoes these steps in reverse, so the two must
 * agree on every offset. Nothing is kept between calls, but Init has to succeed before the rest is
 * used.
 */
#include "platform/modules/RelaySeal.h"

#include <sodium.h>

#include <cstring>

namespace RelaySeal {

namespace {
// First byte inside the seal. Open refuses any other value, so a change to the header layout needs
// a new number here.
constexpr std::uint8_t Version = 2;

// A fixed salt: the code itself is the random part, and every player must
// reach the same key from it.
constexpr char CodeSalt[crypto_pwhash_SALTBYTES + 1] = "Dobrant relay v2";
constexpr char LinkLabel[] = "Dobrant relay link key, v2";

// Least significant byte first, whatever the machine's own order: 0x0102 in 2 bytes goes out as 02
// 01.
void PutInt(QByteArray &out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

std::uint64_t GetInt(const unsigned char *in, int bytes)
{
    std::uint64_t value = 0;
    // The cast comes before the shift: a byte promoted only to int could not be moved up by as
    // much as 56 bits.
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(in[i]) << (8 * i);
    return value;
}
} // namespace

bool Init()
{
    // libsodium answers 1 when it was already started, so calling this again still gives true.
    return sodium_init() >= 0;
}

std::optional<CodeSecrets> DeriveFromCode(const QByteArray &canonicalCode)
{
    // Argon2id reads exactly this many salt bytes, and the terminating zero is not one of them.
    static_assert(sizeof CodeSalt - 1 == crypto_pwhash_SALTBYTES);
    // One run yields 48 bytes: the first 32 become the key, the last 16 the root's 32 hex digits.
    // The root is public in topics, yet does not reveal the key.
    unsigned char out[KeyBytes + 16];
    if (crypto_pwhash(out, sizeof out, canonicalCode.constData(), canonicalCode.size(),
                      reinterpret_cast<const unsigned char *>(CodeSalt), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return std::nullopt; // out of memory
    CodeSecrets s;
    std::memcpy(s.key.data(), out, KeyBytes);
    s.root = QByteArrayLiteral("dobrant/") + QByteArray(reinterpret_cast<const char *>(out + KeyBytes), 16).toHex();
    sodium_memzero(out, sizeof out);
    return s;
}

Id RandomId()
{
    Id id(IdBytes, '\0');
    randombytes_buf(id.data(), IdBytes);
    return id;
}

Key RandomKey()
{
    Key key{};
    randombytes_buf(key.data(), key.size());
    return key;
}

KeyPair NewKeyPair()
{
    KeyPair pair;
    pair.publicKey = QByteArray(PublicKeyBytes, '\0');
    crypto_box_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()), pair.secretKey.data());
    return pair;
}

std::optional<Key> LinkKey(const Key &secret, const QByteArray &ourPublic, const QByteArray &theirPublic,
                           bool weAreServer)
{
    if (theirPublic.size() != PublicKeyBytes || ourPublic.size() != PublicKeyBytes)
        return std::nullopt;
    unsigned char shared[crypto_scalarmult_BYTES];
    if (crypto_scalarmult(shared, secret.data(), reinterpret_cast<const unsigned char *>(theirPublic.constData())) != 0)
        return std::nullopt; // a low-order point: no secret at all
    // Both ends must hash the public keys in the same order, so they are sorted by role, not by
    // ours and theirs. The client's key comes first on either side; with weAreServer wrong on one
    // end, the two keys differ.
    const QByteArray &client = weAreServer ? theirPublic : ourPublic;
    const QByteArray &server = weAreServer ? ourPublic : theirPublic;
    crypto_generichash_state state;
    crypto_generichash_init(&state, reinterpret_cast<const unsigned char *>(LinkLabel), sizeof LinkLabel - 1, KeyBytes);
    crypto_generichash_update(&state, shared, sizeof shared);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(client.constData()), client.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(server.constData()), server.size());
    Key key{};
    crypto_generichash_final(&state, key.data(), key.size());
    sodium_memzero(shared, sizeof shared);
    return key;
}

QByteArray Mac(const Key &key, const QByteArray &data)
{
    QByteArray mac(16, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(mac.data()), mac.size(),
                       reinterpret_cast<const unsigned char *>(data.constData()), data.size(), key.data(), key.size());
    return mac;
}

QByteArray Seal(const Key &key, const QByteArray &topic, const Frame &frame)
{
    QByteArray plain;
    plain.reserve(HeaderBytes + frame.body.size());
    plain.append(char(Version));
    plain.append(char(frame.kind));
    // Ids are cut or zero-padded to 16 bytes, so that the numbers after them stay at fixed offsets
    // even when an id is empty.
    plain.append(frame.sender.left(IdBytes).leftJustified(IdBytes, '\0'));
    plain.append(frame.session.left(IdBytes).leftJustified(IdBytes, '\0'));
    PutInt(plain, frame.seq, 8);
    PutInt(plain, frame.ack, 8);
    PutInt(plain, frame.window, 4);
    // The length is not stored; Open takes it from the message size. Keep the body within
    // MaxBodyBytes, or Open refuses the message.
    plain.append(frame.body);

    QByteArray message(NonceBytes + plain.size() + TagBytes, '\0');
    auto *out = reinterpret_cast<unsigned char *>(message.data());
    randombytes_buf(out, NonceBytes);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + NonceBytes, &sealedSize,
                                               reinterpret_cast<const unsigned char *>(plain.constData()), plain.size(),
                                               reinterpret_cast<const unsigned char *>(topic.constData()), topic.size(),
                                               nullptr, out, key.data());
    message.truncate(NonceBytes + int(sealedSize));
    return message;
}

std::optional<Frame> Open(const Key &key, const QByteArray &topic, const char *message, int size)
{
    // These bounds also protect what follows: the plaintext is shorter than the message, so it
    // fits the buffer below, and an empty body still makes 24 + 54 + 16 = 94 bytes.
    if (size < NonceBytes + HeaderBytes + TagBytes || size > MaxMessageBytes)
        return std::nullopt;
    const auto *in = reinterpret_cast<const unsigned char *>(message);
    unsigned char plain[MaxMessageBytes];
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain, &plainSize, nullptr, in + NonceBytes, size - NonceBytes,
                                                   reinterpret_cast<const unsigned char *>(topic.constData()),
                                                   topic.size(), in, key.data())
        != 0)
        return std::nullopt;
    // The range test relies on Kind being numbered without gaps from Hello to Probe; a kind added
    // after Probe must be let in here.
    if (plainSize < HeaderBytes || plain[0] != Version || plain[1] < Hello || plain[1] > Probe)
        return std::nullopt;
    Frame f;
    f.kind = Kind(plain[1]);
    f.sender = QByteArray(reinterpret_cast<const char *>(plain + 2), IdBytes);
    f.session = QByteArray(reinterpret_cast<const char *>(plain + 2 + IdBytes), IdBytes);
    // Offset 34: seq there, ack at 42, window at 50, body from 54, in the order Seal wrote them.
    const unsigned char *numbers = plain + 2 + 2 * IdBytes;
    f.seq = GetInt(numbers, 8);
    f.ack = GetInt(numbers + 8, 8);
    f.window = std::uint32_t(GetInt(numbers + 16, 4));
    f.body = QByteArray(reinterpret_cast<const char *>(plain + HeaderBytes), int(plainSize) - HeaderBytes);
    return f;
}

} // namespace RelaySeal
