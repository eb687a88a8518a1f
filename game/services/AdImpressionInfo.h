#pragma once
// What the ad provider passes with every revenue callback: the SDK's own record
// of the impression (network name, ad unit, format, placement, revenue in USD).
#include "engine/services/AdInfo.h"

namespace game {

using AdImpressionInfo = engine::AdInfo;

}  // namespace game
