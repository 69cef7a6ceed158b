/*
 * Has the store library refresh its video flag on every frame, but redraws the dots only when one
 * of the two flags signals a change, plus once in Started for the opening state. Red hides pink,
 * so the two are never lit together.
 */
#include "game/menus/widgets/StoreBarNotify.h"

#include "game/menus/store/StoreLibrary.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

void StoreBarNotify::Created()
{
    Require(StoreLibrary, "store library").TryInitRwLimitController();
    Require(HaveAnyKey, "any-key value").OnValueChanged.Connect(*this, &StoreBarNotify::Refresh);
    Require(HaveRewardedVideo, "daily-video value").OnValueChanged.Connect(*this, &StoreBarNotify::Refresh);
}

void StoreBarNotify::Update() { Require(StoreLibrary, "store library").UpdateHaveRewardedVideoRef(); }

void StoreBarNotify::Refresh()
{
    RedDot->SetActive(HaveAnyKey->Value());
    PinkDot->SetActive(!HaveAnyKey->Value() && HaveRewardedVideo->Value());
}

} // namespace Game
