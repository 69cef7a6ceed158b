/*
 * Waits a second after the start, then listens to the fighter count and shows the banner the first
 * time a change leaves it at two. The banner is named before it appears, stays for two seconds,
 * then shrinks away and is deactivated.
 */
#include "game/battle/kills/VsAlerter.h"

#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/identity/NicknameHolder.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int DUEL_ACTOR_COUNT = 2;

// Seconds.
constexpr float ARMING_DELAY = 1.0f; ///< The count passes two on its way up as the fighters arrive.
constexpr float SHOW_TIME = 2.0f;
constexpr float SHRINK_DURATION = 0.5f;

} // namespace

void VsAlerter::Created() { _vsText = GetTransform().Child(0).GetObject(); }

void VsAlerter::Started()
{
    Tweens::DelayedCall(*this, ARMING_DELAY, [this] {
        Require(CurrentActorCount, "CurrentActorCount").OnValueChanged.Connect(*this, &VsAlerter::OnActorCountChanged);
    });
}

void VsAlerter::OnActorCountChanged()
{
    if (_isActivated || CurrentActorCount->Value() != DUEL_ACTOR_COUNT) {
        return;
    }
    // Never reset, so a later change that gives two again shows nothing.
    _isActivated = true;
    NameOpponent();
    _vsText->SetActive(true);
    Tweens::DelayedCall(*this, SHOW_TIME, [this] { HideBanner(); });
}

void VsAlerter::NameOpponent()
{
    // The first living bot found is taken as the opponent, as the player is expected to be the
    // other fighter. If no bot lives, the text stays as it was.
    for (const Ref<BotBrain>& bot : SceneObject::FindAll<BotBrain>()) {
        if (!bot->Health->IsDead()) {
            OpponentName->SetText(bot->Health->NicknameHolder->Nickname);
            OpponentName->Color = bot->HeadbandColor;
            return;
        }
    }
}

void VsAlerter::HideBanner()
{
    SceneObject& banner = *_vsText;
    Tweens::Scale(banner.GetTransform(), 0.0f, SHRINK_DURATION).SetEase(Ease::InSine).OnComplete([&banner] {
        banner.SetActive(false);
    });
}

} // namespace Game
