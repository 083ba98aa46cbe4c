#pragma once

#include "ui/shop/UIChestContentPrfb.h"
