/*
 * Checks what fighters and players gain from health packs, placed coins and upgrade tokens. Health
 * tests prepare fighters with AddHurt and a pack with AddPack, then let physics bring them
 * together or call the trigger directly. Coins and tokens must first be filled with InitData;
 * OnCollide then pays them into the balance and into the list of rewards. Balances carry on within
 * a test, so each later amount includes what was paid before.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/collectibles/PlacedCollectibles.h"
#include "game/battle/movement/JoystickMovement.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/support/CombatTest.h"
#include "support/SfxRecorder.h"

namespace Game {

using namespace Engine;

namespace {

class ArenaCollectiblesTest : public Testing::CombatTest {
protected:
    /// A pack heals it by 30.
    ActorHealth& AddHurt(Vector3 position, float damage)
    {
        ActorHealth& fighter = AddBot(position);
        // The stat is replaced before the frames pass and the damage is dealt after them, so the
        // health left is exactly what the test asked for.
        fighter.StatsController->CurrentStats->Heal = std::make_shared<Stat>(30.0f);
        Settle();
        fighter.TakeDamage(damage, nullptr);
        return fighter;
    }

    // The returned reference becomes empty when the pack is destroyed, which is how a test sees
    // that it was used up.
    Ref<HealthCollectible> AddPack(bool isPlayerExclusive)
    {
        return Make<HealthCollectible>([&](HealthCollectible& pack) {
            pack.GetObject().Layer = SENSOR;
            // A radius of 3 takes in fighters standing two units away without moving them.
            pack.GetObject().Add<SphereCollider>(3.0f).SetTrigger(true);
            pack.PlayerExclusive = isPlayerExclusive;
            pack.CollectEffect = Prefab("Sparkle", [](SceneObject&) {});
            pack.CollectSfxPlayer =
                Sounds.AddPlayer(pack.GetObject().AddChild("Sfx"), Torvelin::SoundEffects::HpCollect);
        });
    }

    Testing::SfxRecorder Sounds;
};

TEST_F(ArenaCollectiblesTest, APackHealsOnlyTheFirstHurtFighterAndThenGoes)
{
    // Full health must not use up the pack, although this fighter is in reach as well.
    AddHurt({0, 0, 2}, 0);
    const ActorHealth& first = AddHurt({2, 0, 0}, 50);
    const ActorHealth& second = AddHurt({-2, 0, 0}, 50);
    const Ref<HealthCollectible> pack = AddPack(false);
    RunFor(0.5f);
    // Either hurt fighter may be reached first, so the sum is checked: 50 + 50 + 30 = 130.
    EXPECT_FLOAT_EQ(first.CurrentHealth() + second.CurrentHealth(), 130);
    EXPECT_FALSE(pack);
    EXPECT_EQ(CountActive("Sparkle"), 1);
    EXPECT_EQ(Sounds.Count(Torvelin::SoundEffects::HpCollect), 1);
}

TEST_F(ArenaCollectiblesTest, AnExclusivePackWaitsForAFighterWithAJoystick)
{
    const ActorHealth& bot = AddHurt({2, 0, 0}, 50);
    const ActorHealth& player = AddHurt({-2, 0, 0}, 50);
    const Ref<HealthCollectible> pack = AddPack(true);
    // Fighters made by AddBot carry a joystick too; removing it is what makes this one unfit for
    // the pack.
    bot.GetComponent<JoystickMovement>()->DestroyComponentImmediately();
    // No frame runs after the pack is made, so these calls alone decide the order. The refused
    // fighter comes first and must leave the pack usable for the next.
    pack->TriggerEntered(*bot.GetComponent<Collider>());
    pack->TriggerEntered(*player.GetComponent<Collider>());
    EXPECT_FLOAT_EQ(bot.CurrentHealth(), 50);
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 80);
}

TEST_F(ArenaCollectiblesTest, PlacedCoinsAndTokensPayAndListWhatTheyWereFilledWith)
{
    auto& coins = Make<CoinCollectible>();
    coins.CountText = Make<TextBlock>();
    coins.InitData(25);
    EXPECT_EQ(coins.CountText->Text(), "x25");
    coins.OnCollide();
    EXPECT_EQ(Coins(), 25);

    // Both passes share one balance: without a token visual in the view nothing is paid, and with
    // it exactly 3.
    for (const bool hasVisual : {false, true}) {
        auto& tokens = Make<UpgradeTokenCollectible>();
        tokens.View = Make<ItemView>();
        if (hasVisual) {
            auto& visual = tokens.View->SetVisuals<UpgradeTokenVisual>();
            visual.IconBlock = Make<UiBlock2D>();
            visual.CountText = Make<TextBlock>();
        }
        tokens.InitData(&TokenFor(EquipmentType::Pet), 3);
        tokens.OnCollide();
        EXPECT_EQ(Tokens(EquipmentType::Pet).CurrentAmount(), hasVisual ? 3 : 0);
    }
    EXPECT_EQ(TotalAmount(RewardHolder::GetCoinRewards()), 25);
    EXPECT_EQ(TotalAmount(RewardHolder::GetTokenRewards()), 3);
}

} // namespace

} // namespace Game
