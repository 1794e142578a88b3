#pragma once

#include <QString>

// One ICMP echo request and its answer. Uses an unprivileged datagram ICMP
// socket where the system allows it and a raw socket otherwise.
enum class EchoResult {
    Reply,       // an echo reply came back
    Unreachable, // an error report (unreachable, time exceeded) for our request
    Timeout,     // nothing came back in time
};

// Sends one echo request with no data of its own to host and waits at most
// timeoutMs for the answer. Throws std::runtime_error when the host cannot be
// resolved, no ICMP socket can be opened or used, or an unexpected answer to
// our request arrives.
EchoResult IcmpEcho(const QString &host, int timeoutMs = 5000);
