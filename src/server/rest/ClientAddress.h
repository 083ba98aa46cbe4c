#pragma once

#include <string>
#include <string_view>

namespace Server {

/// What the backend counts a client's limits by: an IPv4 address as it is, and an IPv6 one by its /64, the least
/// that a household or a rented server is handed. An IPv4 address written as IPv6 counts as itself.
std::string AddressGroup(std::string_view address);

/// The client that a proxy names in the last X-Forwarded-For line it passes on: the last element of that line, which
/// the proxy wrote itself whether it appends to the client's own line (nginx) or adds a line after it (HAProxy).
/// Everything before it is the client's to choose. A port after the address is dropped, and an IPv6 address may be
/// bracketed. Empty when that element is no address: the request then counts as the proxy's own.
std::string ForwardedClient(std::string_view lastLine);

}  // namespace Server
