#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIHullSails : public BaseUI {};

}  // namespace Quorvane
