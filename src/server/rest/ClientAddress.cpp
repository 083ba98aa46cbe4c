#include "server/rest/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

#include "base/Strings.h"

namespace Server {
namespace {

/// Nothing, or a colon and a port number.
bool IsPortOrNothing(std::string_view text) {
    if (text.empty()) return true;
    if (!text.starts_with(':') || text.size() > 6) return false;
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), port);
    return error == std::errc{} && end == text.data() + text.size() && port <= 65535;
}

/// The address in its one written form, or empty when `text` is none of the family.
std::string Written(int family, std::string_view text) {
    const std::string address(text);
    in6_addr parsed{};  // Large enough for either.
    if (inet_pton(family, address.c_str(), &parsed) != 1) return {};
    char out[INET6_ADDRSTRLEN] = {};
    inet_ntop(family, &parsed, out, sizeof out);
    return out;
}

}  // namespace

std::string AddressGroup(std::string_view address) {
    const std::string text(address);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;
    char out[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        inet_ntop(AF_INET, &v6.s6_addr[12], out, sizeof out);
        return out;
    }
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), uint8_t{0});
    inet_ntop(AF_INET6, &v6, out, sizeof out);
    return std::string(out) + "/64";
}

std::string ForwardedClient(std::string_view lastLine) {
    const std::string_view last = Strings::Trim(lastLine.substr(lastLine.rfind(',') + 1));
    if (last.starts_with('[')) {
        const auto close = last.find(']');
        if (close == std::string_view::npos || !IsPortOrNothing(last.substr(close + 1))) return {};
        return Written(AF_INET6, last.substr(1, close - 1));
    }
    // One colon is an IPv4 address and its port; more are an IPv6 address, which takes brackets to carry a port.
    const auto colon = last.find(':');
    if (colon != std::string_view::npos && last.find(':', colon + 1) == std::string_view::npos) {
        return IsPortOrNothing(last.substr(colon)) ? Written(AF_INET, last.substr(0, colon)) : std::string();
    }
    std::string v4 = Written(AF_INET, last);
    return v4.empty() ? Written(AF_INET6, last) : v4;
}

}  // namespace Server
