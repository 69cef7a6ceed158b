/*
 * Lists the rewards that wait to be paid under a picture of where they came from, and pays them at
 * a click. Four menu events open the same panel: the handler hides it, clears the old cards, picks
 * one picture, sets the two captions, shows the panel and then spawns the cards. The number of
 * spawned cards drives the layout or brings up the empty note, and the claim button is revealed
 * once the cards are shown. The crates are three pictures in one group, from which a separate
 * chooser picks.
 */
#include "content/menu/ResultsPanel.h"

#include "content/audio/Sounds.h"
#include "content/menu/MenuEvents.h"
#include "content/progression/RewardGrid.h"
#include "content/ui/ClaimReveal.h"
#include "content/ui/Icons.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBlock.h"
#include "game/menus/chapters/UnlockableViews.h"
#include "game/menus/rewards/StoreRewardOnAppQuitController.h"
#include "game/menus/rewards/StoreRewardsUiController.h"
#include "game/menus/store/SparkleAnimation.h"
#include "game/progression/rewards/ChestOpenAnimation.h"
#include "torvelin/decoration/ScaleEffects.h"

#include <algorithm>

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float PICTURE_SIZE = 620.0f;
constexpr float CARD_SIZE = 226.0f;
constexpr int COLUMNS = 4;
// Up to two lines of so many cards are shown enlarged.
constexpr int LARGE_COLUMNS = 3;
constexpr float LARGE_SCALE = 1.36f;

// The first card pops in just as the lid flies up.
constexpr float CHEST_OPEN_DELAY = 0.65f;
constexpr float CHEST_SHAKE_SECONDS = 0.5f;
constexpr float SPAWN_DELAY = 0.2f;

/// A hidden chest that springs open when it is shown.
Ui::Builder AddOpeningChest(const Ui::Builder& parent, const Icons::ChestFrames& frames)
{
    // The first frame is what shows before the animation takes over, and it also names the object.
    // The chest starts hidden because being shown is what sets the animation off.
    const auto chest = parent.Icon(*frames[0], PICTURE_SIZE).Named(frames[0]->Name).Hidden();
    auto& animation = chest.Add<ChestOpenAnimation>();
    for (const Icons::Picture* frame : frames) {
        animation.ChestOpenSprites.push_back(&frame->Get());
    }
    animation.UiBlock = chest;
    animation.OpenDelay = CHEST_OPEN_DELAY;
    animation.ShakeDuration = CHEST_SHAKE_SECONDS;
    // The sound and the jolt both hang on OnOpened, so they come with the opening and not when the
    // chest first appears.
    animation.OnOpened.Connect(AddUiSfx(chest.Object(), SoundEffects::ChestOpen), &SfxPlayer::Play);
    auto& jolt = chest.Add<PunchScaleFx>();
    jolt.PunchScale = 0.2f;
    animation.OnOpened.Connect(jolt, &PunchScaleFx::TriggerFx);
    return chest;
}

// The chooser sits on the group and gets the shared SelectedCrate value with three hidden chests.
// None of them is activated here, so the group stays blank until the chooser turns one on.
ChestResultUiController& AddCrates(const Ui::Builder& crates)
{
    auto& chooser = crates.Add<ChestResultUiController>();
    chooser.SelectedCrate = MenuEvents().SelectedCrate;
    chooser.Chest1View = AddOpeningChest(crates, Icons::BRONZE_CRATE);
    chooser.Chest2View = AddOpeningChest(crates, Icons::SILVER_CRATE);
    chooser.Chest3View = AddOpeningChest(crates, Icons::GOLD_CRATE);
    return chooser;
}

// Builds an unlock card into a bare object, as the recipe behind UnlockableRewardView. Texts and
// icon start empty and are handed to the view, which has to fill them.
void BuildUnlockCard(SceneObject& object)
{
    const auto root = Ui::Builder(object).Size(264, 360);
    const auto card = root.Card("Card").AsColumn(8, Justify::Center).Padding(16);
    auto& view = root.Add<ItemView>().SetVisuals<UnlockableView>();
    view.HeaderTextBlock = card.Label("", Theme().SmallFont).Width(Ui::FILL).Tint(Theme().GoldText);
    view.IconBlock = card.Icon(nullptr, 190);
    view.NameTextBlock = card.Label("").Size(Ui::FILL, 70);
}

void AddTwinkles(const Ui::Builder& stage)
{
    for (const Vector2 place : {Vector2{-370, 170}, {340, 250}, {400, -90}, {-310, -190}, {-190, 300}}) {
        const auto twinkle = stage.Icon(Icons::Twinkle, 110).At(Align::Center, place.X, place.Y);
        twinkle.Add<SparkleAnimation>().DelayRange = {0.3f, 1.2f};
    }
}

/// The tallest of the cards' fixed heights.
float TallestCard(const Ui::Builder& grid)
{
    // With no active card this stays 0, which ArrangeCards handles apart. Hidden children, such as
    // the XP card while it is off, must not stretch the result.
    float tallest = 0.0f;
    for (const Transform* child : grid.Object().GetTransform().Children()) {
        if (child->GetObject().IsActiveSelf()) {
            if (const Ref<UiBlock> card = child->GetObject().GetComponent<UiBlock>()) {
                tallest = std::max(tallest, card->Height().Value);
            }
        }
    }
    return tallest;
}

/// A few cards are enlarged and centred, as far as their lines fit the area; many start at the top and scroll.
void ArrangeCards(const Ui::Builder& area, const Ui::Builder& grid, int count)
{
    // Up to 2 * 3 = 6 cards count as few. Four make a 2 by 2 square instead of a line of three
    // with one left over, five take three columns, and seven fall back to four columns at normal
    // size.
    const bool areFew = count <= 2 * LARGE_COLUMNS;
    const bool isSquare = count == 4;
    const int columns = areFew ? (isSquare ? 2 : LARGE_COLUMNS) : COLUMNS;
    const float spacing = grid.Block().Layout().Spacing;
    grid.AsGrid(columns, spacing);

    float scale = 1.0f;
    if (areFew) {
        // Rounds up: 5 cards in 3 columns give (5 + 2) / 3 = 2 lines. No cards give 0 lines, so
        // the height comes out as minus one spacing, and the test for a positive height keeps it
        // out of the division.
        const int lines = (count + columns - 1) / columns;
        const float height = static_cast<float>(lines) * TallestCard(grid) + static_cast<float>(lines - 1) * spacing;
        const float room = area.Block().Height().Value - area.Block().Padding().Total().Y;
        // The lower bound means that cards are never shrunk. The area is 860 high with a padding
        // of 20, which leaves 820: two lines of 360 with a spacing of 20 need 740 and get 820 /
        // 740 = 1.11, while one line of 360 would get 2.28 and is held at 1.36.
        scale = height > 0.0f ? std::clamp(room / height, 1.0f, LARGE_SCALE) : LARGE_SCALE;
    }
    grid.Object().GetTransform().SetLocalScale(scale);
    area.AsColumn(Theme().Gap, areFew ? Justify::Center : Justify::Start);
}

StoreRewardsUiController& AddRewardList(const Ui::Builder& screen, const Ui::Builder& panel)
{
    const auto area = panel.Group("RewardArea").Size(Ui::FILL, 860).AsColumn().Padding(20).Scrolling();
    const RewardGrid grid = RewardGrid::Add(area, COLUMNS, CARD_SIZE, CardCaption::NameAndRarity);
    const PlainCard xp = PlainCard::MakeXp(grid.Root.Group("XpReward").Hidden(), CARD_SIZE, grid.Caption);

    auto& list = screen.Add<StoreRewardsUiController>();
    list.SpawnDelay = SPAWN_DELAY;
    list.XpRewardView = xp.Root;
    list.XpAmountText = xp.Count;
    list.EquipmentRewardView = grid.Equipment;
    list.TokenRewardView = grid.Token;
    list.CoinRewardView = grid.Coin;
    list.GemRewardView = grid.Gem;
    list.KeyVisual = grid.Key;
    list.UnlockableRewardView = {"UnlockCard", BuildUnlockCard};
    list.RewardContainer = grid.Root;

    SceneObject& empty = area.Label("Everything is collected.").Tint(Theme().MutedText).Hidden().Object();
    // Both listeners get the number of cards after a spawn. Zero shows the note, and the grid is
    // arranged anew for any count, since the columns and scale of the last opening may not suit
    // this one.
    list.OnViewsSpawned.Connect(empty, [&empty](int count) { empty.SetActive(count == 0); });
    list.OnViewsSpawned.Connect(list, [area, cards = grid.Root](int count) { ArrangeCards(area, cards, count); });
    // Undoes what the last opening left behind: the note is hidden, and a list that was scrolled
    // down starts at its top again.
    OnMoment(area.Object(), ExecutionTime::Enabled).Connect(empty, [&empty, area] {
        empty.SetActive(false);
        area.Block().SetLayoutOffset(0.0f);
    });
    return list;
}

/// One way for the panel to open.
struct Opening {
    GameEvent* Event;
    // Has to be a direct child of the Pictures group, because the handler looks through those
    // children for the one to activate.
    Ui::Builder Picture;
    const char* Title = "Rewards";
    const char* Button = "Claim";
};

} // namespace

ChestResultUiController& AddResultsPanel(const Ui::Builder& screen)
{
    const MenuEventSet& events = MenuEvents();
    screen.Add<StoreRewardOnAppQuitController>();

    const auto panel = screen.Group("Results").AsColumn(Theme().Gap, Justify::Center).Hidden();
    panel.Backdrop();
    const auto stage = panel.Group("Stage").Size(760).Margin({.Top = 200});
    stage.Rays(1100);
    const auto title = stage.Ribbon("", Theme().Purple).Pin(Align::Top, 0, 100).PopsIn().Find("Caption");
    const auto pictures = stage.Group("Pictures").PopsIn();
    AddTwinkles(stage);
    const auto crates = pictures.Group("Crates").Hidden();
    StoreRewardsUiController& list = AddRewardList(screen, panel);

    const auto claim = panel.Button("ClaimRewards", "", Theme().Green).Size(560, 190);
    list.OnViewsShown.Connect(claim.Add<Ui::ClaimReveal>(), &Ui::ClaimReveal::Reveal);
    SfxPlayer& claimSound = AddUiSfx(screen.Object(), SoundEffects::BattleRewardsClaim);
    // The sound player sits on the screen, since the panel is switched off before the sound plays.
    // ResultsClosed is raised last, so its listeners run after the claim has been made.
    claim.OnClick([panel, &list, &claimSound] {
        panel.Object().SetActive(false);
        claimSound.Play();
        list.ClaimButtonClicked();
        MenuEvents().ResultsClosed->Raise();
    });

    const auto addPicture = [&](const Icons::Picture& model) {
        return pictures.Icon(model, 540).Pulses(0.03f).Hidden();
    };
    for (const Opening& opening :
         {Opening{events.OpenResults, addPicture(Icons::Gift)},
          Opening{events.OpenChestResults, AddOpeningChest(pictures, Icons::CHAPTER_CHEST)},
          Opening{events.OpenCrateResults, crates},
          Opening{events.OpenUnlockResults, addPicture(Icons::GoldCup), "Unlocked!", "Great!"}}) {
        // Captures copies, since the list of openings is a temporary of the loop and is gone by
        // the time an event arrives. The reward list is a component on the screen and is taken by
        // reference.
        OnEvent(screen.Object(), opening.Event).Connect(list, [=, &list] {
            // It is still open when its last rewards were paid by a loss of focus.
            panel.Object().SetActive(false);
            list.ClearViews();
            for (Transform* picture : pictures.Object().GetTransform().Children()) {
                // Exactly the opening's own picture stays on. The three crates lie one level
                // deeper, in their group, so this loop leaves them to the chooser.
                picture->GetObject().SetActive(&picture->GetObject() == &opening.Picture.Object());
            }
            title.Get<TextBlock>().SetText(opening.Title);
            claim.Find("Caption").Get<TextBlock>().SetText(opening.Button);
            // The panel must be active before the spawn. Enabling the area hides the empty note,
            // so cards spawned earlier with a count of zero would have their note switched off
            // again.
            panel.Object().SetActive(true);
            list.SpawnRewardViews();
        });
    }
    return AddCrates(crates);
}

} // namespace Content
