/*
 * Sends one echo request over IPv4 or IPv6 and turns what comes back into an EchoResult or an
 * exception. IcmpEcho resolves the host, lets openSocket choose the kind of socket, sends an
 * eight-byte packet and then polls until a deadline. What it receives goes through classify, which
 * must know the address family and the socket kind, because these decide which type numbers apply
 * and whether the identifier can be compared. Failures leave as std::runtime_error through fail
 * and failErrno.
 */
#include "platform/IcmpEcho.h"

#include <QCoreApplication>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Must directly follow the failed system call, since a later call may overwrite errno.
[[noreturn]] void failErrno(const char *what)
{
    fail(QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(strerror(errno))));
}

// Owns the descriptor and closes it on each way out, exceptions included. A copy would close it
// twice, so it is passed by reference.
struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Ones' complement sum of big-endian 16-bit words, with the checksum field still zero. For type 8,
// identifier 0x1234 and sequence 1 the words add up to 0x1A35, which gives 0xE5CA.
quint16 checksum(const unsigned char *data, size_t len)
{
    quint32 sum = 0;
    for (size_t i = 0; i + 1 < len; i += 2)
        sum += quint32(data[i]) << 8 | data[i + 1];
    if (len & 1)
        sum += quint32(data[len - 1]) << 8;
    // Adding the carry can carry again, hence the loop: 0x1FFFF becomes 0x10000, then 1.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

void openSocket(Socket &s, int family)
{
    const int proto = family == AF_INET ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    s.fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, proto);
    if (s.fd >= 0)
        return;
    // Datagram ICMP needs net.ipv4.ping_group_range; a raw socket needs
    // CAP_NET_RAW. Either will do.
    s.fd = ::socket(family, SOCK_RAW | SOCK_CLOEXEC, proto);
    // The error reported is that of the raw attempt; the datagram one is dropped.
    if (s.fd < 0)
        failErrno("Cannot open an ICMP socket");
    s.raw = true;
}

enum class Match { Other, Reply, Error, Unexpected };

// Looks at one received ICMP message (without IP header) and says whether it
// answers our request. For datagram sockets the kernel rewrites the
// identifier, so only the sequence number is compared there.
Match classify(const unsigned char *msg, size_t len, bool v6, bool raw, quint16 id, quint16 seq)
{
    // The identifier and sequence number end at byte 8, so anything shorter cannot be compared.
    if (len < 8)
        return Match::Other;
    const int type = msg[0];
    const quint16 gotId = quint16(msg[4] << 8 | msg[5]);
    const quint16 gotSeq = quint16(msg[6] << 8 | msg[7]);
    const bool ours = gotSeq == seq && (!raw || gotId == id);
    const int echoReply = v6 ? int(ICMP6_ECHO_REPLY) : int(ICMP_ECHOREPLY);
    const int echoRequest = v6 ? int(ICMP6_ECHO_REQUEST) : int(ICMP_ECHO);
    if (type == echoReply)
        return ours ? Match::Reply : Match::Other;
    if (type == echoRequest)
        return Match::Other; // our own request seen on loopback by a raw socket
    const bool isError = v6 ? (type == ICMP6_DST_UNREACH || type == ICMP6_TIME_EXCEEDED)
                            : (type == ICMP_DEST_UNREACH || type == ICMP_TIME_EXCEEDED);
    // An error report quotes the request it is about: for IPv4 the IP
    // header and 8 bytes, for IPv6 the 40-byte header and what follows.
    size_t inner = 8;
    if (!v6) {
        if (len < 8 + 20)
            return Match::Other;
        // The low four bits give the quoted header's length in 32-bit words: 5 means 20 bytes, so
        // the quoted request starts at 28 and the message needs at least 36 bytes.
        inner += size_t(msg[8] & 0x0f) * 4;
    } else {
        inner += 40;
    }
    if (len < inner + 8)
        return Match::Other;
    const unsigned char *quoted = msg + inner;
    const bool quotesOurs = quoted[0] == echoRequest && quint16(quoted[6] << 8 | quoted[7]) == seq
        && (!raw || quint16(quoted[4] << 8 | quoted[5]) == id);
    if (!quotesOurs)
        return Match::Other;
    // The message quotes our request here. For IPv4, type 3 (unreachable) gives Error, while type
    // 12 (parameter problem) gives Unexpected.
    return isError ? Match::Error : Match::Unexpected;
}

} // namespace

EchoResult IcmpEcho(const QString &host, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing an address once per type; it does not
    // bind openSocket to a raw socket.
    hints.ai_socktype = SOCK_RAW;
    addrinfo *found = nullptr;
    const QByteArray name = host.toUtf8();
    // An embedded null would end the C string early, so that "a\0b" would be looked up as "a".
    if (name.isEmpty() || name.contains('\0') || ::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        fail(QCoreApplication::translate("IcmpEcho", "Cannot resolve the host name \"%1\"").arg(host));
    // Prefer IPv4, which every echo responder answers.
    const addrinfo *target = found;
    // Without an IPv4 address the first entry found stays the target.
    for (const addrinfo *a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            target = a;
            break;
        }
    }
    sockaddr_storage addr{};
    const socklen_t addrLen = target->ai_addrlen;
    // Copied out because the list is freed before the address is used for sending.
    std::memcpy(&addr, target->ai_addr, addrLen);
    const int family = target->ai_family;
    ::freeaddrinfo(found);
    if (family != AF_INET && family != AF_INET6)
        fail(QCoreApplication::translate("IcmpEcho", "Cannot resolve the host name \"%1\"").arg(host));
    const bool v6 = family == AF_INET6;

    Socket s;
    openSocket(s, family);

    const quint16 id = quint16(::getpid());
    // Kept between calls so that a late reply to an earlier request does not match this one. The
    // first request gets 1, and 65535 is followed by 0.
    static quint16 nextSeq = 0;
    const quint16 seq = ++nextSeq;
    unsigned char packet[8] = {
        static_cast<unsigned char>(v6 ? int(ICMP6_ECHO_REQUEST) : int(ICMP_ECHO)), 0, 0, 0,
        static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id & 0xff),
        static_cast<unsigned char>(seq >> 8), static_cast<unsigned char>(seq & 0xff)};
    if (!v6) { // the kernel fills in the ICMPv6 checksum itself
        const quint16 sum = checksum(packet, sizeof packet);
        packet[2] = static_cast<unsigned char>(sum >> 8);
        packet[3] = static_cast<unsigned char>(sum & 0xff);
    }
    if (::sendto(s.fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&addr), addrLen) < 0)
        failErrno("Cannot send the echo request");

    using Clock = std::chrono::steady_clock;
    // Fixed once, so unrelated packets cannot lengthen the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    unsigned char buffer[1500];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Less than a millisecond left is cut to 0 and ends the wait. A negative value must not
        // reach poll, which would then wait without limit.
        if (left <= 0)
            return EchoResult::Timeout;
        pollfd p{s.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            failErrno("Cannot wait for the echo reply");
        }
        if (ready == 0)
            return EchoResult::Timeout;
        const ssize_t got = ::recv(s.fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            // A datagram socket reports an ICMP error for our request this way.
            if (errno == EHOSTUNREACH || errno == ENETUNREACH || errno == ECONNREFUSED)
                return EchoResult::Unreachable;
            failErrno("Cannot read the echo reply");
        }
        const unsigned char *msg = buffer;
        size_t len = size_t(got);
        // With a length field of 5, a 28-byte packet leaves 8 bytes, just the minimum classify
        // accepts.
        if (s.raw && !v6) { // a raw IPv4 socket hands over the IP header too
            if (len < 20)
                continue;
            const size_t header = size_t(buffer[0] & 0x0f) * 4;
            if (len < header)
                continue;
            msg += header;
            len -= header;
        }
        switch (classify(msg, len, v6, s.raw, id, seq)) {
        case Match::Reply:
            return EchoResult::Reply;
        case Match::Error:
            return EchoResult::Unreachable;
        case Match::Unexpected:
            // Does not fall through into the next case, as fail never returns.
            fail(QCoreApplication::translate("IcmpEcho", "Unexpected answer to the echo request"));
        case Match::Other:
            break;
        }
    }
}
