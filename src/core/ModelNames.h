#pragma once

namespace Moravel::Models {
class CommonData;
class PlayerData;
struct TransactionResult;
namespace Json {}
}  // namespace Moravel::Models

namespace Moravel::Rest::Contracts {}

// Short names for the game model: `Models::Price`, `Rest::QueueResponse`, `Json::Serialize`.
namespace Quorvane {
namespace Models = Moravel::Models;
namespace Rest = Moravel::Rest::Contracts;
namespace Json = Moravel::Models::Json;
}  // namespace Quorvane
