/*
 * Carries a bot over jump pads by tweening its parent while the path agent is switched off. Links
 * of other kinds end the routine at once.
 */
#include "game/bots/brain/JumpTraverser.h"

#include "engine/navigation/PathAgent.h"
#include "game/battle/movement/JumpPads.h"

using namespace Engine;

namespace Game {

void JumpTraverser::Enabled()
{
    ai->SetLinkHandler(*this, [this](Ref<NavigationLink> link) { return Traverse(link); });
}

void JumpTraverser::Disabled()
{
    if (ai) {
        ai->ClearLinkHandler();
    }
}

Routine JumpTraverser::Traverse(Ref<NavigationLink> link)
{
    const Ref<AIJumpPad> pad = link.As<AIJumpPad>();
    if (!pad) {
        co_return;
    }
    pad->SpringAnimation();
    ai->SetEnabled(false);
    Transform& jumper = Require(GetTransform().Parent(), "object to throw");
    // The callback captures the agent's reference and not this component, so switching the agent
    // back on does not depend on the traverser.
    Tweens::Jump(jumper, pad->LandingPoint->Position(), pad->JumpPower(), 1, pad->Duration)
        .SetEase(Ease::Linear)
        .OnComplete([agent = ai] { agent->SetEnabled(true); });
    co_await Seconds(pad->Duration);
}

} // namespace Game
