/*
 * Loads what the bots share into one static BotAssets: the settings, characters and difficulties
 * from JSON, and the nicknames from a text file. LoadBots creates the empty assets first and then
 * runs the readers that fill them. It ends by making the two prefabs from the builders, which get
 * their settings through Bots().
 */
#include "content/bots/Bots.h"

#include "content/battle/BattleShared.h"
#include "content/bots/BotFiles.h"
#include "content/bots/BotTemplates.h"
#include "content/chapters/Chapters.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "game/bots/brain/BotDataSo.h"
#include "game/bots/identity/BotColors.h"
#include "game/bots/identity/BotNicknameGenerator.h"
#include "game/bots/loadout/RemoteManager.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

Static<BotAssets> assets;

// Expects Data and Colors to exist already, since it writes through both pointers.
void ReadMind(const AssetNode& root)
{
    assets->Data->DetectionRadius = ReadFloat(root["DetectionRadius"], SOME_REACH);
    assets->Data->RotationSpeed = root["RotationSpeed"].PositiveFloat();

    const AssetNode scales = root["SensorScales"];
    // The struct is replaced as a whole, so a field left out here would fall back to its default.
    // The names must stay in the order in which the struct declares them.
    assets->SensorScales = {.Actors = scales["Actors"].PositiveFloat(),
                            .Resources = scales["Resources"].PositiveFloat(),
                            .Items = scales["Items"].PositiveFloat(),
                            .HealthPacks = scales["HealthPacks"].PositiveFloat()};
    const AssetNode tree = root["Tree"];
    assets->Tree = {.ChasingTime = tree["ChasingTime"].Vector2(),
                    .LavaMargin = ReadFloat(tree["LavaMargin"], REACH),
                    .RetreatTime = tree["RetreatTime"].FloatIn(0.0f),
                    .DodgeTime = tree["DodgeTime"].FloatIn(0.0f)};

    for (const AssetNode& color : NonEmptyItems(root["HeadbandColors"])) {
        // Appends, which gives no duplicates because LoadBots makes a new library before each
        // read.
        assets->Colors->Colors.push_back(color.Color());
    }
}

void LoadNicknames(AssetLoader& loader)
{
    const std::string folder = NicknameList::RESOURCE_PATH;
    const std::vector<std::string> files = loader.ListFiles(folder, ".txt");
    // Only the first file listed is used. With no file, or one that can't be read, the text is
    // empty, and the check for names below handles that like a file without names.
    const std::string text = files.empty() ? "" : loader.ReadText(files.front()).value_or("");
    if (Assets::Add<NicknameList>(folder, text).Names().empty()) {
        loader.Report(folder, "expected a .txt file with at least one name");
    }
}

} // namespace

const BotAssets& Bots() { return *assets; }

void LoadBots(AssetLoader& loader)
{
    assets->Data = NewAsset<BotDataSo>("Bot");
    assets->Colors = NewAsset<BotColorLibrary>("HeadbandColors");
    loader.ReadFile("data/bots/mind.json", ReadMind);
    loader.ReadFile("data/bots/characters.json",
                    [](const AssetNode& root) { assets->Data->CharacteristicPools = ReadCharacterPools(root); });
    loader.ReadFile("data/bots/difficulties.json",
                    [](const AssetNode& root) { assets->Difficulties = &ReadDifficulties(root); });
    LoadNicknames(loader);

    // The prefabs share the name "Rival" and differ in their builder. The lambda is needed because
    // BuildTreeRival has a second parameter, whose default doesn't count when a function is passed
    // as a value. Bots from this prefab thus have no quarry.
    assets->Rival = Prefab("Rival", BuildRival);
    assets->TreeRival = Prefab("Rival", [](SceneObject& root) { BuildTreeRival(root); });
}

void AddDifficultyService()
{
    // Takes the library's pointer as it is now, so the chapters must be loaded before this is
    // called.
    SceneObject::Create("RemoteManager").Add<RemoteManager>().AllChapters = Chapters().Library;
}

} // namespace Content
