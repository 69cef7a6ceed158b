#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// The placements outside the store, whose items name their own. One video pays every enabled button of its placement.
namespace Placement {

inline constexpr const char* MISSION = "Mission";
inline constexpr const char* DOUBLE_MINING = "DoubleMining";
inline constexpr const char* QUICK_MINE = "QuickMine";
inline constexpr const char* ALL[] = {MISSION, DOUBLE_MINING, QUICK_MINE};

} // namespace Placement

/// A TorvelinRewardedButton with the video glyph and a label, "Caption". Its pay action is left to its owner.
Ui::Builder AddVideoButton(const Ui::Builder& parent, std::string name, std::string_view caption,
                           std::string placement = {});

} // namespace Content
