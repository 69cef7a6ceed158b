/*
 * Reads the arena layouts, the skins and the course of a battle, and keeps the result in one
 * shared ArenaAssets. The two folders come first, because arena.json names its layout and its
 * skins from among them. ReadBattle then fills the fields one after the other, and LavaPlan::Read
 * checks the lava's steps against each other and against the size of the arena.
 */
#include "content/battle/scene/Arenas.h"

#include "content/battle/BattleShared.h"
#include "content/battle/world/ArenaSkin.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "game/battle/arena/MapSkins.h"
#include "torvelin/camera/CameraShake.h"

using namespace Engine;

namespace Content {

namespace {

/// Seconds before a battle starts.
constexpr Bounds<int> COUNTDOWN{0, 60};
/// Seconds from the last death to the end screen.
constexpr Bounds<float> END_DELAY{0.1f, 30.0f};
/// Seconds for the lava to close in: the longest that a battle lasts, and what its timer can show.
constexpr Bounds<float> LAVA_SECONDS{10.0f, 3600.0f};

Static<ArenaAssets> arenas;

// CloseUp goes up to 1, the zoom that the camera rig sets once the opening is over. The pitch
// stops short of 90, where the view would be straight down.
CameraPlan ReadCamera(const AssetNode& node)
{
    return {.Pitch = node["Pitch"].FloatIn(30, 85),
            .FieldOfView = node["FieldOfView"].FloatIn(10, 60),
            .Damping = ReadFloat(node["Damping"], {0.0f, 100.0f}),
            .LeastHalfWidth = ReadFloat(node["LeastHalfWidth"], SOME_REACH),
            .RangeMargin = ReadFloat(node["RangeMargin"], REACH),
            .CloseUp = ReadFloat(node["CloseUp"], {0.05f, 1.0f})};
}

// Writes into the shared source that the camera's shake listener is given, and not into the arena
// assets. An amplitude of 0 is allowed and means no shake, while frequency and duration start at
// 0.01.
void ReadShake(const AssetNode& node, Torvelin::CameraShakeSource& shake)
{
    shake.Amplitude = ReadFloat(node["Amplitude"], {0.0f, 10.0f});
    shake.Frequency = ReadFloat(node["Frequency"], {0.01f, 100.0f});
    shake.Duration = ReadFloat(node["Duration"], {0.01f, 10.0f});
}

void ReadBattle(const AssetNode& root)
{
    arenas->Layout = root["Layout"].Reference<ArenaLayout>();
    // A null layout passes, so that the spawns are not read through it. Otherwise two spawns are
    // the least: one for the player and one for a rival.
    root["Layout"].Check(!arenas->Layout || arenas->Layout->Spawns.size() > 1, "a layout with room for a rival");
    arenas->Skins = root["Maps"].References<ArenaSkin>();
    root["Maps"].Check(root["Maps"].Items().size() == Game::MapRoot::MAP_COUNT, "a skin for each of the three maps");
    arenas->Countdown = ReadInt(root["Countdown"], COUNTDOWN);
    // Comes after the layout, whose radius is the least that the lava may start from; without a
    // layout that limit is 0.
    arenas->Lava = LavaPlan::Read(root["Lava"], arenas->Layout ? arenas->Layout->Radius : 0.0f);
    arenas->Camera = ReadCamera(root["Camera"]);
    ReadShake(root["LightShake"], *BattleValues().LightShake);
    ReadShake(root["HeavyShake"], *BattleValues().HeavyShake);
    arenas->EndDelay = ReadFloat(root["EndDelay"], END_DELAY);
    arenas->PadCostFactor = root["PadCostFactor"].PositiveFloat();
    for (const AssetNode& tip : root["Tips"].Items()) {
        arenas->Tips.push_back(tip.Text());
    }
    root["Tips"].Check(!arenas->Tips.empty(), "at least one tip");
}

// Has the form of a ReadFolder callback: it defines an asset of type T under the given name and
// lets that asset read itself from the node.
template <class T>
void DefineAndRead(const std::string& name, const AssetNode& root)
{
    root.Define<T>(name).Read(root);
}

} // namespace

LavaPlan LavaPlan::Read(const AssetNode& node, float arenaRadius)
{
    LavaPlan lava{
        ReadFloat(node["StartRadius"], {arenaRadius, REACH.Most}), ReadFloat(node["TotalTime"], LAVA_SECONDS), {}};
    // Holds the radius that the next step must stay below, at first the start radius. From a start
    // of 30, steps to 20 and then 0 pass, while 20 followed by 20 does not, since equal is not
    // less.
    float radius = lava.StartRadius;
    float waits = 0.0f;
    for (const AssetNode& entry : node["Steps"].Items()) {
        const Game::LavaShrinkStep step{.WaitTime = ReadFloat(entry["Wait"], {0.0f, LAVA_SECONDS.Most}),
                                        .TargetRadius = entry["Radius"].FloatIn(0)};
        entry["Radius"].Check(step.TargetRadius < radius, Format("less than the {} before it", radius));
        radius = step.TargetRadius;
        waits += step.WaitTime;
        lava.Steps.push_back(step);
    }
    node["Steps"].Check(!lava.Steps.empty(), "at least one step");
    // With waits of 10 and 5 seconds the total must be above 15; a total of 60 leaves 45 seconds
    // for the shrinking itself.
    node["TotalTime"].Check(lava.TotalTime > waits, Format("more than the steps' {} seconds of waiting", waits));
    return lava;
}

const ArenaAssets& Arenas() { return *arenas; }

void LoadArenas(AssetLoader& loader)
{
    loader.ReadFolder("arenas/layouts", DefineAndRead<ArenaLayout>);
    loader.ReadFolder("arenas/skins", DefineAndRead<ArenaSkin>);
    loader.ReadFile("data/battle/arena.json", ReadBattle);
}

} // namespace Content
