/*
 * Turns host names and network interfaces into numeric address text, and times one echo request
 * over a socket. Ping reads such text without a resolver, sends from its constructor and leaves
 * the reply in the socket until Time is polled. A failed system call shows up as an empty list, a
 * skipped entry or a time of -1.
 */
#include "platform/http/HostLookup.h"

#include <ifaddrs.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Platform {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;
using EchoPacket = std::array<std::uint8_t, 16>;

// Naming one socket type keeps the resolver from listing an address once per type. On failure the
// pointer is null, and its deleter is then not run.
AddressList Lookup(const std::string& host, int flags) {
    addrinfo hints{};
    hints.ai_flags = flags;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    return {getaddrinfo(host.c_str(), nullptr, &hints, &list) == 0 ? list : nullptr, freeaddrinfo};
}

}  // namespace

std::vector<std::string> ResolveHost(const std::string& host) {
    std::vector<std::string> addresses;
    const AddressList list = Lookup(host, 0);
    // One pass per family puts IPv4 first and keeps the resolver's order within each family.
    for (const int family : {AF_INET, AF_INET6}) {
        for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
            std::array<char, NI_MAXHOST> text{};
            if (entry->ai_family != family) continue;
            if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) !=
                0)
                continue;
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

std::vector<std::string> OwnAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface without an address is listed with a null pointer.
        if (!entry->ifa_addr) continue;
        // Other families, such as link-layer entries, also get the IPv6 size; getnameinfo refuses
        // them, so they are left out.
        const socklen_t size = entry->ifa_addr->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text.data());
    }
    freeifaddrs(list);
    return addresses;
}

Ping::Ping(const std::string& address) {
    const AddressList target = Lookup(address, AI_NUMERICHOST);
    if (!target) return;
    const bool isV6 = target->ai_family == AF_INET6;
    // A datagram ICMP socket needs no raw-socket privilege, and being non-blocking it lets Time
    // return at once when nothing has arrived.
    _socket = socket(target->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     isV6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
    if (_socket < 0) return;

    // The first query makes the kernel stamp arrivals, so the time does not depend on when the caller next looks.
    timeval unused{};
    ioctl(_socket, SIOCGSTAMP, &unused);
    EchoPacket request{};  // The kernel fills in the identifier and the checksum.
    request[0] = isV6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
    _sentAt = std::chrono::system_clock::now();
    sendto(_socket, request.data(), request.size(), 0, target->ai_addr, target->ai_addrlen);
}

Ping::~Ping() {
    if (_socket >= 0) close(_socket);
}

int Ping::Time() {
    using namespace std::chrono;
    EchoPacket reply{};
    timeval arrival{};
    // The stamp belongs to the packet last received, so recv has to come first. Once a time is
    // stored, the socket is not read again.
    if (!_milliseconds && _socket >= 0 && recv(_socket, reply.data(), reply.size(), 0) > 0 &&
        ioctl(_socket, SIOCGSTAMP, &arrival) == 0) {
        const auto roundTrip = seconds(arrival.tv_sec) + microseconds(arrival.tv_usec) - _sentAt.time_since_epoch();
        // 12.3 ms becomes 13 and 0.2 ms becomes 1. The lower bound also covers a wall clock set
        // back in between, which would make the difference negative.
        _milliseconds = std::max(1, static_cast<int>(ceil<milliseconds>(roundTrip).count()));
    }
    return _milliseconds.value_or(-1);
}

}  // namespace Platform
