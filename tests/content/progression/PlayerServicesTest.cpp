/*
 * Checks the player's wallet, keys, tokens and equipment together with the rewards that feed them,
 * in a nearly empty scene. One group of tests pays or upgrades and then looks at what was saved,
 * after a relaunch or a scene change. The other plays the flying icons and inspects the emitters
 * under the ScreenEffects overlay, or reads the amounts on a reward grid. EnterBareScene comes
 * first in each test, and again after a relaunch, which starts the game anew.
 */
#include "content/GameTest.h"
#include "content/progression/Progression.h"
#include "content/progression/RewardGrid.h"
#include "content/scenes/SceneBasics.h"
#include "engine/effects/UiParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/hud/FlyingIcons.h"

using namespace Content;
using namespace Engine;
using namespace Game;
using Torvelin::BalanceManager;

namespace {

/// The real services under a bare scene with a wallet, so that no screen pays or opens anything.
class PlayerServices : public Testing::GameTest {
protected:
    void EnterBareScene()
    {
        // Lets the game start before its first scene is replaced. The scene is registered at run
        // time, and Load takes the index that Register hands back.
        ASSERT_TRUE(Play("wait 0.1"));
        Scenes::Load(Scenes::Register("Bare", [] {
            AddSceneBasics();
            AddWallet();
        }));
        ASSERT_TRUE(Play("wait-scene Bare\n wait 0.1"));
    }

    // The amounts all differ, so each can be recognised by its number alone on a counter or in a
    // text. Keys and tokens are made beforehand because their chest type and amount are set after
    // construction.
    static RewardList OneOfEach()
    {
        const auto keys = std::make_shared<KeyReward>(2);
        keys->SetChestType(CrateTypes::Gold);
        const auto tokens = std::make_shared<TokenReward>(&Assets::Get<UpgradeToken>("Shoes"));
        tokens->Amount = 7;
        return {std::make_shared<CoinReward>(640),
                std::make_shared<GemReward>(15),
                std::make_shared<XpReward>(12),
                keys,
                tokens,
                std::make_shared<EquipmentReward>(&Assets::Get<EquipmentDataSo>("Bow"))};
    }

    // Asks for the inventory anew on each call, so it can be used on both sides of a relaunch.
    static const EquipmentList& Items() { return PlayerEquipmentInventory::Instance()->Inventory; }
};

TEST_F(PlayerServices, EverythingPaidIsThereAfterARelaunch)
{
    EnterBareScene();
    for (const auto& reward : OneOfEach()) {
        reward->Pay(1);
    }
    // Throws away what was in memory, so the values below can come only from the save.
    ASSERT_TRUE(Play("relaunch 60"));
    EnterBareScene();

    EXPECT_EQ(BalanceManager::CurrentCoinBalance(), 640);
    EXPECT_EQ(BalanceManager::CurrentGemBalance(), 15);
    EXPECT_EQ(Progression().CurrentXp->Value(), 12);
    EXPECT_EQ(PlayerKeyInventory::GetKeyAmount(CrateTypes::Gold), 2);
    // A flag beside the key count, which has to be right again as well without a new key being
    // paid.
    EXPECT_TRUE(Progression().HaveAnyKey->Value());
    EXPECT_EQ(
        PlayerTokenHolderController::Instance()->GetTokenHolder(&Assets::Get<UpgradeToken>("Shoes"))->CurrentAmount(),
        7);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->Data, &Assets::Get<EquipmentDataSo>("Bow"));
}

TEST_F(PlayerServices, ASceneChangeSavesALevelTogetherWithItsPrice)
{
    // Writes the same saved item with nothing but the level changed. It serves as the preset with
    // level 1 and as the expectation with level 2, so any other field that changed would fail the
    // test too. Doubled braces are how the format string spells a single one.
    const auto bowAt = [](int level) {
        return Format(R"([{{"InstanceID":"0f8fad5b-d9cb-469f-a165-70867728950e","Type":1000,"Subtype":1002,)"
                      R"("Level":{},"Rarity":1200,"IsEquipped":true}}])",
                      level);
    };
    // The 1000 in the token key is the Type of the saved item, so these are the tokens its upgrade
    // uses up.
    ASSERT_TRUE(Play("set-save Balance_Money 5000\n set-save player_1000_amount 9\n"
                     "set-save player_equipment_inventory " +
                     bowAt(1)));
    EnterBareScene();
    // The price of the step from level 1 to 2. The expected balances are worked out from it, so
    // the test holds when the prices in the data change.
    const UpgradePrice price = Items().at(0)->Data->UpgradeData.GetUpgradeCost(1);
    Items()[0]->LevelUp();

    // Loading the active scene again is a scene change too. A single step follows, so level, coins
    // and tokens must all have been written by then.
    Scenes::Load(Scenes::ActiveIndex());
    Player.Step();

    EXPECT_TRUE(Play(Format("expect-save Balance_Money {}\n expect-save player_1000_amount {}\n"
                            "expect-save player_equipment_inventory {}",
                            5000 - price.Cost, 9 - price.TokenCost, bowAt(2))));
}

TEST_F(PlayerServices, FlyingRewardsGoBackToThePool)
{
    EnterBareScene();
    for (const auto& reward : OneOfEach()) {
        reward->PlayUiAnimationNearCentre();
    }
    const SceneObject& overlay = Find("ScreenEffects");
    // One emitter for each of the six rewards; after three seconds none may be left under the
    // overlay.
    EXPECT_EQ(overlay.GetComponentsInChildren<UiParticleEmitter>().size(), 6u);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_TRUE(overlay.GetComponentsInChildren<UiParticleEmitter>().empty());
}

TEST_F(PlayerServices, ARewardFliesItsOwnIconFromTheGivenPointToItsCounter)
{
    EnterBareScene();
    // An empty group stands in for the key counter. It has to be set as the fly target before a
    // reward plays, or the icons would have nowhere of this test's to go.
    SceneObject& counter = Ui::Builder::Screen("Screen").Group("Counter").Object();
    Progression().FlyTargets.Key->SetValue(counter.GetTransform());
    const auto& overlay = Find<UiBlock>("ScreenEffects");

    // The later rows reuse the first one's pooled burst.
    const struct {
        CrateTypes Crate;
        int Amount;
        int Icons;
    } rows[] = {{CrateTypes::Gold, 3, 3},
                {CrateTypes::Bronze, 0, 0},
                {CrateTypes::Silver, 400, Torvelin::FlyingUiIcon::MAX_PARTICLE_COUNT}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Amount);
        KeyReward keys(row.Amount);
        keys.SetChestType(row.Crate);
        keys.PlayUiAnimation({0.25f, 0.75f});

        const auto bursts = overlay.GetObject().GetComponentsInChildren<UiParticleEmitter>();
        // Holds for the row of zero keys as well, which still takes a burst but sends no icons. It
        // also shows that the burst of the previous row has left the overlay.
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->Icon, Progression().KeyImages->GetSprite(row.Crate));
        EXPECT_EQ(bursts[0]->AttractorTarget, Ref(counter.GetTransform()));
        // The handler writes to a local of this round, so it must not outlive it; the listener is
        // made anew and ends together with the count.
        const Object listener;
        int arrived = 0;
        bursts[0]->OnParticleArrived.Connect(listener, [&arrived] { ++arrived; });

        Player.Step();
        if (row.Icons > 0) {
            // The given point is a fraction of the screen, while the overlay measures from its
            // centre. So 0.25 becomes 0.25 - 0.5 = -0.25 of the width and 0.75 becomes 0.25 of the
            // height, within one unit.
            const Vector3 start = overlay.GetTransform().InverseTransformPoint(bursts[0]->GetTransform().Position());
            EXPECT_NEAR(start.X, -0.25f * overlay.CalculatedSize().X, 1.0f);
            EXPECT_NEAR(start.Y, 0.25f * overlay.CalculatedSize().Y, 1.0f);
        }
        ASSERT_TRUE(Play("wait 2"));
        EXPECT_EQ(arrived, row.Icons);
    }
}

TEST_F(PlayerServices, EveryRewardFliesItsOwnPictureNotOnlyItsKinds)
{
    EnterBareScene();
    // Made together, as a calendar makes its days before any is collected.
    const auto bronzeKeys = std::make_shared<KeyReward>(2);
    bronzeKeys->SetChestType(CrateTypes::Bronze);
    const auto goldKey = std::make_shared<KeyReward>(1);
    goldKey->SetChestType(CrateTypes::Gold);
    const UpgradeToken& shoes = Assets::Get<UpgradeToken>("Shoes");
    const UpgradeToken& pets = Assets::Get<UpgradeToken>("Pet");
    EquipmentDataSo& bow = Assets::Get<EquipmentDataSo>("Bow");
    // Two kinds appear twice with different pictures. An icon stored once for all keys or all
    // tokens would be the one set last, and would fail on the other row.
    const std::pair<std::shared_ptr<LootRewardCore>, const Sprite*> rows[] = {
        {bronzeKeys, Progression().KeyImages->GetSprite(CrateTypes::Bronze)},
        {goldKey, Progression().KeyImages->GetSprite(CrateTypes::Gold)},
        {std::make_shared<TokenReward>(&shoes), shoes.Icon},
        {std::make_shared<TokenReward>(&pets), pets.Icon},
        {std::make_shared<EquipmentReward>(&bow), bow.Icon},
        {std::make_shared<CoinReward>(5), Assets::Get<LootRewardSo>("LootRewards/Coin").Icon}};

    const SceneObject& overlay = Find("ScreenEffects");
    for (const auto& [reward, icon] : rows) {
        SCOPED_TRACE(icon->AssetName);
        reward->PlayUiAnimationNearCentre();
        const auto bursts = overlay.GetComponentsInChildren<UiParticleEmitter>();
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->Icon, icon);
        // The burst has to be gone before the next round, which expects to find exactly one.
        ASSERT_TRUE(Play("wait 3"));
    }
}

TEST_F(PlayerServices, AGridShowsOnlyTheRewardsGivenLast)
{
    EnterBareScene();
    const RewardGrid grid = RewardGrid::Add(Ui::Builder::Screen("Screen"), 4);
    // The 999 occurs in none of the later rewards, so finding it on the screen would mean that the
    // first list was not cleared.
    grid.Show({std::make_shared<CoinReward>(999)});
    grid.Show(OneOfEach());

    EXPECT_TRUE(Play("wait 0.1\n expect-not x999\n expect x640\n expect x15\n expect x12\n expect x7"));
    EXPECT_EQ(Find<RewardPanelEquipmentVisualController>().Equipment()->Data, &Assets::Get<EquipmentDataSo>("Bow"));
}

} // namespace
