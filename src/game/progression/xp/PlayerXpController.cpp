#include "game/progression/xp/PlayerXpController.h"

#include "engine/save/SaveStore.h"
#include "game/progression/xp/XpManager.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int FIRST_LEVEL = 1;

} // namespace

int PlayerXpController::Level() const { return Require(CurrentLevel, "player level value").Value(); }

int PlayerXpController::Xp() const { return Require(CurrentXp, "player XP value").Value(); }

void PlayerXpController::AddXp(int xp)
{
    SetXp(SaturatingAdd(Xp(), xp));
    while (Xp() >= _targetXp) {
        SetXp(Xp() - _targetXp);
        LevelUp();
    }
}

float PlayerXpController::GetXpRatio() const { return static_cast<float>(Xp()) / static_cast<float>(_targetXp); }

void PlayerXpController::Created()
{
    TorvelinSingletonPersistent::Created();
    OnLevelUp.Clear();
    _xpManager = GetComponent<XpManager>();
    Load();
}

void PlayerXpController::Enabled()
{
    Require(CurrentXp, "player XP value").OnValueChanged.Connect(*this, &PlayerXpController::Save);
    CurrentXp->OnValueChanged.Connect(*this, &PlayerXpController::UpdateTargetValue);
    Require(CurrentLevel, "player level value").OnValueChanged.Connect(*this, &PlayerXpController::Save);
}

void PlayerXpController::Disabled()
{
    OnLevelUp.Clear();
    Require(CurrentXp, "player XP value").OnValueChanged.Disconnect(*this);
    Require(CurrentLevel, "player level value").OnValueChanged.Disconnect(*this);
}

void PlayerXpController::SetXp(int xp)
{
    CurrentXp->SetValue(xp);
    UpdateRatio();
}

void PlayerXpController::LevelUp()
{
    CurrentLevel->SetValue(SaturatingAdd(Level(), 1));
    UpdateTargetValue();
    OnLevelUp.Invoke();
}

void PlayerXpController::UpdateTargetValue()
{
    // A level without a positive target cannot be left; otherwise AddXp would carry for ever.
    const int target = TruncateToInt(_xpManager->GetXPValue(GRAPH_NAME, Level()));
    _targetXp = target > 0 ? target : MAX_INT;
    UpdateRatio();
}

void PlayerXpController::UpdateRatio() { Require(XpRatio, "XP ratio value").SetValue(GetXpRatio()); }

void PlayerXpController::Load()
{
    Require(CurrentXp, "player XP value").SetValue(SaveStore::Load(XP_SAVE_KEY, 0));
    Require(CurrentLevel, "player level value")
        .SetValue(std::max(SaveStore::Load(LEVEL_SAVE_KEY, FIRST_LEVEL), FIRST_LEVEL));
    UpdateTargetValue();
    // Gaining XP carries every full level over, so play leaves less than the target. A lowered target may leave it
    // full, which the next gain carries over as one level; more than full is damaged, and would pay level after level.
    if (Xp() > _targetXp) {
        CurrentXp->SetValue(_targetXp);
        UpdateTargetValue();
    }
}

void PlayerXpController::Save()
{
    SaveStore::Save(XP_SAVE_KEY, Xp());
    SaveStore::Save(LEVEL_SAVE_KEY, Level());
}

} // namespace Game
