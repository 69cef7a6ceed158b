#pragma once

#include "engine/core/EnumNames.h"

namespace Game {

/// The kinds of store crate, and of the keys that open them. The names are saved.
enum class CrateTypes { Bronze, Silver, Gold };
ENGINE_ENUM_NAMES(CrateTypes, Bronze, Silver, Gold)

} // namespace Game
