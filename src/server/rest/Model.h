#pragma once

#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/rest/RestContracts.h"

/// The backend is written in the model's terms.
namespace Server {

using namespace Moravel::Models;
using namespace Moravel::Rest::Contracts;

}  // namespace Server
