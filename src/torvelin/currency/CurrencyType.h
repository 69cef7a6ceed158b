#pragma once

#include "engine/core/EnumNames.h"

namespace Torvelin {

/// What a price is paid in. Only coins and gems are balances; whoever asks for a video or a key handles it.
enum class CurrencyType { Coin = 0, Gem = 1, RewardedVideo = 3, Key = 4 };
ENGINE_ENUM_NAMES(CurrencyType, Coin, Gem, RewardedVideo, Key)

} // namespace Torvelin
