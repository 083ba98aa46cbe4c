#include "server/HeldPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Server {
namespace {

int BoundSocket(const std::string& host, int port, int type) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    if (port <= 0 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return -1;
    const int socket = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // The stopped backend's own connections linger on its port for a while, and only this option lets a new socket
    // past them. A datagram socket has none, and without the option it keeps every other program off the port.
    const int on = 1;
    if (type == SOCK_STREAM) setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

HeldPorts::HeldPorts(const std::string& host, int backendPort, uint16_t roomsPort)
    : _datagrams(BoundSocket(host, roomsPort, SOCK_DGRAM)) {
    // Only a listening socket keeps off another that asks for the port with SO_REUSEADDR, as servers do.
    _listener = BoundSocket(host, backendPort, SOCK_STREAM);
    if (_listener >= 0 && listen(_listener, SOMAXCONN) != 0) {
        close(_listener);
        _listener = -1;
    }
    if (_listener >= 0) _refuser = std::thread([this] { Refuse(); });
}

HeldPorts::~HeldPorts() {
    _stopping = true;
    if (_refuser.joinable()) _refuser.join();
    if (_listener >= 0) close(_listener);
    if (_datagrams >= 0) close(_datagrams);
}

void HeldPorts::Refuse() {
    pollfd waiting{.fd = _listener, .events = POLLIN, .revents = 0};
    while (!_stopping) {
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Closed with nothing left to send, it is reset, as a port with no server turns a client away.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close(connection);
    }
}

}  // namespace Server
