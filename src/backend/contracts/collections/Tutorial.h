#pragma once

#include "backend/contracts/collections/Common.h"

/// Reads any document as an empty record.
namespace Moravel::DataAccess::Contracts::Tutorial {

struct Tutorial {
    JSON_MEMBERS()
};

}  // namespace Moravel::DataAccess::Contracts::Tutorial
