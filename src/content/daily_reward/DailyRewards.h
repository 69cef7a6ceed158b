#pragma once

namespace Engine {
class AssetLoader;
}

namespace Content {

struct MenuScreen;

/// The calendars (assets/data/daily_rewards.json). After the progression's assets.
void LoadDailyRewards(Engine::AssetLoader& loader);

/// The calendar's popup and its side button.
void AddDailyRewardPanel(const MenuScreen& menu);

} // namespace Content
