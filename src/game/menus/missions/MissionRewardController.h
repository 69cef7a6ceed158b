#pragma once

#include "engine/tween/Tween.h"
#include "game/menus/missions/MissionNotify.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class TorvelinProgressBar;
}

namespace Game {

class MissionLibrary;
class MissionPanelController;
class MissionRewardChest;
class MissionRewardHolder;
struct MissionRewardChestData;

/// The badge bar with its chests and its countdown. It feeds the dots, so keep it on an object that stays active.
class MissionRewardController final : public Engine::Component, public MissionFlags {
public:
    static constexpr int MAX_PROGRESS = 100; ///< The badges that fill the bar.

    Engine::Ref<Torvelin::TorvelinProgressBar> ProgressBar;
    std::vector<Engine::Ref<MissionRewardChest>> Chests; ///< By rising threshold.
    MissionRewardHolder* DailyRewardHolder = nullptr;
    MissionRewardHolder* WeeklyRewardHolder = nullptr;
    MissionLibrary* Library = nullptr;
    Engine::Ref<MissionPanelController> PanelController;
    Engine::Ref<Engine::TextBlock> RemainingTimeTextBlock;

    /// Whether the open tab has the badges for that chest.
    bool CanClaim(int index) const;
    void UpdateRefs();
    void OnDailyTabActivated() { ShowTab(true); }
    void OnWeeklyTabActivated() { ShowTab(false); }

private:
    /// What the bar keeps for one set of missions.
    struct Tab {
        int Badges = 0;
        std::vector<std::shared_ptr<MissionRewardChestData>> ChestData;

        bool HasUnclaimedChest() const;
        bool HasClaimableChest() const;
    };

    void Created() override;
    void Started() override { UpdateRefs(); }
    void Update() override;

    void Subscribe();
    void BuildChestData(Tab& tab, std::string_view keyPattern, int day) const;
    void ShowTab(bool daily);
    void UpdateBadges();
    void UpdateBar();
    void RefreshChests();
    const Tab& ActiveTab() const { return _isDailyActive ? _daily : _weekly; }
    float BarTarget() const { return static_cast<float>(ActiveTab().Badges) / MAX_PROGRESS; }

    Engine::Tween _progressTween;
    Tab _daily;
    Tab _weekly;
    bool _isDailyActive = true;
};

} // namespace Game
