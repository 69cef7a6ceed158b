/*
 * Builds a speech bubble that hangs at the top of a chest and shows its rewards enlarged. The
 * spawner puts its views into the body, which grows to fit them, while a small component on the
 * bubble shifts that body back onto the screen and closes the bubble at a touch.
 */
#include "content/menu/RewardBubble.h"

#include "content/menu/RewardRecipes.h"
#include "engine/ui/GestureSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TransitionGuard.h"
#include "game/menus/rewards/RewardViewSpawner.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

constexpr float BUBBLE_CARD_SIZE = 70.0f;
constexpr float BUBBLE_SCALE = 2.4f; ///< Everything in the bubble is enlarged by it.

/// Keeps a bubble's body on the screen, and hides the bubble at the next touch once it has popped in.
class Bubble final : public Component {
public:
    Ref<UiBlock> Body;
    Ref<TransitionGuard> Settling; ///< On the body.

private:
    void LateUpdate() override
    {
        // With a screen 1080 wide, a body of 300 and a gap of 24, the reach is (1080 - 720) / 2 -
        // 24 = 156. A chest at 300 then gets a shift of 156 - 300 = -144.
        const float reach =
            (ScreenSpace::SizeInUnits().X - Body->CalculatedSize().X * BUBBLE_SCALE) * 0.5f - Theme().Gap;
        const float x = GetTransform().Position().X;
        // Only the body moves, so the tail keeps pointing at the chest. The size is read anew in
        // each late update because the body's width depends on its cards.
        Body->SetX(std::max(-reach, std::min(x, reach)) - x);
        if (GestureSystem::WasPressed() && !Settling->IsOpening()) {
            GetObject().SetActive(false);
        }
    }
};

} // namespace

Ui::Builder AddRewardBubble(const Ui::Builder& chest, RewardViewSpawner& spawner)
{
    const UiTheme& theme = Theme();
    const auto bubble = chest.Group("RewardBubble").Size(0).Pin(Align::Top).PopsIn().Hidden();
    bubble.Shape("Tail", theme.Text, 8).Size(56).At(Align::Center, 0, 30).Turn(45);
    const auto body = bubble.Shape("Body", theme.Text, 20).Size(Ui::FIT, Ui::FIT).AsRow(6).Padding(8);
    body.At(Align::Center, 0, 124).Object().GetTransform().SetLocalScale(Vector3::One() * BUBBLE_SCALE);
    body.Get<UiBlock2D>().Shadow = {.Color = theme.Shadow, .Offset = {0, -4}, .Blur = 6};
    auto& keeper = bubble.Add<Bubble>();
    keeper.Body = body;
    keeper.Settling = body.Add<TransitionGuard>();

    spawner.RewardHolderTransform = body;
    GiveRewardCards(spawner, BUBBLE_CARD_SIZE);
    return bubble;
}

} // namespace Content
