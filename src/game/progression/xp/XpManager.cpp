/*
 * Finds a table by its name and reads from it what a level takes, holding the level to the table's
 * range.
 */
#include "game/progression/xp/XpManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int HIGHEST_LEVEL_MAX = 9999;

} // namespace

void XPGroup::SetLevelMax(int level) { _levelMax = std::clamp(level, 1, HIGHEST_LEVEL_MAX); }

float XpManager::GetXPValue(std::string_view graphName, int level) const
{
    const auto group = std::ranges::find(XPGroupList, graphName, &XPGroup::GraphName);
    if (group == XPGroupList.end()) {
        Engine::Log::Info("GraphName is invalid!", this);
        return NO_VALUE;
    }
    const std::vector<float>& values = group->XPValueList;
    // With three entries, level 1 reads entry 0 and level 7 is held to 3 and reads entry 2. The
    // empty test comes first because std::clamp needs an upper bound of at least 1 here.
    return values.empty() ? NO_VALUE : values[std::clamp(level, 1, static_cast<int>(values.size())) - 1];
}

} // namespace Game
