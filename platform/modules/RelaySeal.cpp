#include "platform/modules/RelaySeal.h"

#include <sodium.h>

#include <cstring>

namespace RelaySeal {

namespace {
constexpr std::uint8_t Version = 1;

// Two fixed labels keep the key and the topic independent hashes of the code.
constexpr char KeyLabel[] = "Dobrant relay seal key, v1";
constexpr char TopicLabel[] = "Dobrant relay topic name, v1";
} // namespace

bool Init()
{
    return sodium_init() >= 0;
}

Key DeriveKey(const QByteArray &canonicalCode)
{
    // The code is 80 random bits: a keyed hash is enough, no password stretching needed.
    Key key{};
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char *>(canonicalCode.constData()),
                       canonicalCode.size(), reinterpret_cast<const unsigned char *>(KeyLabel), sizeof KeyLabel - 1);
    return key;
}

QByteArray TopicRoot(const QByteArray &canonicalCode)
{
    unsigned char digest[16];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char *>(canonicalCode.constData()),
                       canonicalCode.size(), reinterpret_cast<const unsigned char *>(TopicLabel), sizeof TopicLabel - 1);
    return QByteArrayLiteral("dobrant/") + QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex();
}

Id RandomId()
{
    Id id(IdBytes, '\0');
    randombytes_buf(id.data(), IdBytes);
    return id;
}

QByteArray Seal(const Key &key, const QByteArray &topic, const Frame &frame)
{
    QByteArray plain;
    plain.reserve(HeaderBytes + frame.body.size());
    plain.append(char(Version));
    plain.append(char(frame.kind));
    plain.append(frame.sender.left(IdBytes).leftJustified(IdBytes, '\0'));
    plain.append(frame.session.left(IdBytes).leftJustified(IdBytes, '\0'));
    for (int i = 0; i < 8; ++i)
        plain.append(char((frame.seq >> (8 * i)) & 0xff));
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
    if (plainSize < HeaderBytes || plain[0] != Version || plain[1] < Hello || plain[1] > Gone)
        return std::nullopt;
    Frame f;
    f.kind = Kind(plain[1]);
    f.sender = QByteArray(reinterpret_cast<const char *>(plain + 2), IdBytes);
    f.session = QByteArray(reinterpret_cast<const char *>(plain + 2 + IdBytes), IdBytes);
    for (int i = 0; i < 8; ++i)
        f.seq |= std::uint64_t(plain[2 + 2 * IdBytes + i]) << (8 * i);
    f.body = QByteArray(reinterpret_cast<const char *>(plain + HeaderBytes), int(plainSize) - HeaderBytes);
    return f;
}

} // namespace RelaySeal
