#pragma once

#include <string>
#include <string_view>

namespace Server {

/// What the backend counts a client's limits by: an IPv4 address as it is, and an IPv6 one by its /64, the least
/// that a household or a rented server is handed. An IPv4 address written as IPv6 counts as itself.
std::string AddressGroup(std::string_view address);

}  // namespace Server
