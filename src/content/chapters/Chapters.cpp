/*
 * Reads the chapters and the things they unlock, and connects them to the running game. The
 * unlockables are defined first, then the chapters claim them by key, and a last pass reports
 * those that nobody claimed. An unlockable's ChapterNo serves as the mark for this: zero means
 * unclaimed. The current chapter's index is one shared variable, given to the library and to the
 * controller that AddChapterService creates.
 */
#include "content/chapters/Chapters.h"

#include "content/battle/BattleShared.h"
#include "content/files/ValueReaders.h"
#include "content/menu/RewardRecipes.h"
#include "content/progression/PlayerServices.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Sprite.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterSo.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/chapters/PlayerChapterController.h"
#include "game/menus/chapters/UnlockableViews.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// Wins that a chapter asks for.
constexpr int MOST_WINS = 10'000;

Static<ChapterAssets> assets;

// The one place that forms this name, as in "Store" giving "StoreUnlocked". ReadFeature creates
// the event under it and OnUnlocked looks it up again, so both must keep using this function.
std::string UnlockEventName(const UnlockableMeta& feature) { return feature.AssetName + "Unlocked"; }

template <class Kind>
Kind& ReadUnlockable(const AssetNode& node, const std::string& name)
{
    auto& unlockable = node.Define<Kind>(name);
    // The JSON key is also the save key, so renaming an entry in the file changes the key it is
    // saved under.
    unlockable.SaveKey = name;
    unlockable.RewardType = node.Enum<LootRewards>();
    // The reward asset is looked up by the kind just read, so it must be registered before the
    // chapters are read.
    node.Check(Assets::Find<ChapterUnlockableRewardSo>(LootRewardSo::PathOf(unlockable.RewardType)) != nullptr,
               "the reward kind of an unlockable");
    return unlockable;
}

UnlockableMeta* ReadFeature(const AssetNode& features, const std::string& name)
{
    auto& feature = ReadUnlockable<UnlockableMeta>(features[name], name);
    GameEvent* unlocked = NewEvent(UnlockEventName(feature));
    // The pointer is captured by value, because the local is gone by the time the feature opens.
    feature.OnUnlock.Connect(*unlocked, [unlocked] { unlocked->Raise(); });
    return &feature;
}

/// The last milestone is the chapter's target.
void ReadMilestones(const AssetNode& list, ChapterSo& chapter)
{
    for (const AssetNode& node : NonEmptyItems(list)) {
        ChapterRewardData& milestone = chapter.RewardData.emplace_back();
        // The chapter's target doubles as the running minimum, which forces the milestones to
        // rise. After one at 5 wins, the next must lie from 6 to MOST_WINS. One at MOST_WINS has
        // to be the last, since no value is left above it.
        milestone.TargetWinCount = ReadInt(node["Wins"], {chapter.TargetWinCount + 1, MOST_WINS});
        milestone.RewardInfo = ReadRewardRecipe(node);
        chapter.TargetWinCount = milestone.TargetWinCount;
    }
}

ChapterSo& ReadChapter(const AssetNode& node, int number)
{
    auto& chapter = node.Define<ChapterSo>(Format("Chapter{}", number));
    chapter.ChapterDescription = node["Description"].Text();
    chapter.ChapterIcon = node["Icon"].Reference<Sprite>();
    ReadMilestones(node["Milestones"], chapter);
    for (const AssetNode& name : node["Unlocks"].OptionalItems()) {
        auto* unlockable = name.Reference<ChapterUnlockableSo>();
        // The first chapter to name an unlockable keeps it. If chapters 2 and 5 both list the
        // store, its ChapterNo stays 2, and chapter 5 gets a report and no entry. The null test
        // comes first, as a reference may have found nothing.
        if (unlockable != nullptr && name.Check(unlockable->ChapterNo == 0, "something that no other chapter opens")) {
            unlockable->ChapterNo = number;
            chapter.Unlockables.push_back(unlockable);
        }
    }
    return chapter;
}

void ReadChapters(const AssetNode& root)
{
    const AssetNode features = root["Features"];
    assets->Store = ReadFeature(features, "Store");
    assets->SkillTower = ReadFeature(features, "SkillTower");
    assets->DailyReward = ReadFeature(features, "DailyReward");
    assets->Missions = ReadFeature(features, "Missions");
    assets->Mining = ReadFeature(features, "Mining");
    // The maps, like the features above, must be defined before the chapters, whose "Unlocks"
    // refer to them.
    for (const auto& [name, node] : root["Maps"].Fields()) {
        ReadUnlockable<UnlockableMap>(node, name);
    }

    ChapterLibrary& library = *assets->Library;
    for (const AssetNode& node : NonEmptyItems(root["Chapters"])) {
        // The number is worked out before the chapter is added, so the first in the file is 1, and
        // the order in the file is the order of play.
        library.ChapterList.push_back(&ReadChapter(node, library.GetChapterCount() + 1));
    }
    // Can run only after the last chapter, when a ChapterNo of zero means that no list named the
    // unlockable.
    for (const ChapterUnlockableSo* unlockable : Assets::All<ChapterUnlockableSo>()) {
        root["Chapters"].Check(unlockable->ChapterNo != 0,
                               Format("a chapter that opens \"{}\"", unlockable->AssetName));
    }
}

} // namespace

const ChapterAssets& Chapters() { return *assets; }

void LoadChapters(AssetLoader& loader)
{
    assets->Library = NewAsset<ChapterLibrary>("Chapters");
    // The same variable and not a copy, so whoever holds it sees a change of chapter.
    assets->Library->CurrentChapterIndex = assets->CurrentChapterIndex;
    loader.ReadFile("data/chapters.json", ReadChapters);
}

void AddChapterService()
{
    auto& chapters = SceneObject::Create("PlayerChapters").Add<PlayerChapterController>();
    chapters.CurrentChapterIndex = assets->CurrentChapterIndex;
    chapters.Library = assets->Library;
    chapters.LevelCompletedEvent = BattleEvents().Won;
    chapters.IsTutorialLevel = assets->IsTutorialLevel;
    OnBalancesSaved().Connect(chapters, &PlayerChapterController::SaveCurrentChapter);
}

// The feature must not be null, so the chapters have to be loaded first. Every call adds another
// controller to the object, and the signal returned belongs to that controller.
Signal<>& OnUnlocked(SceneObject& object, UnlockableMeta* feature)
{
    auto& controller = object.Add<MetaUnlockController>();
    controller.UnlockData = feature;
    controller.OnUnlockGameEvent = &Assets::Get<GameEvent>(UnlockEventName(*feature));
    return controller.OnUnlockEvent;
}

} // namespace Content
