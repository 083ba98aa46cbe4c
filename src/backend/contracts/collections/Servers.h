#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with a server for each region.
namespace Moravel::DataAccess::Contracts::Servers {

struct Server {
    String Host;
    String Info;
    String Name;
    int Port = 0;
    JSON_MEMBERS(Host, Info, Name, Port)
};

struct Servers {
    String Id;
    int ServerId = 0;
    std::optional<Server> America;
    std::optional<Server> Europe;
    JSON_MEMBERS_AS("_id, id, america, europe", Id, ServerId, America, Europe)
};

}  // namespace Moravel::DataAccess::Contracts::Servers
