/*
 * Spins a roulette strip of maps frame by frame and checks the order of its pictures, when and
 * where it stops, which scene it loads and how it wraps. The fixture's constructor fills one
 * shared library with four maps, and AddSelector builds a selector on it, so a test that wants a
 * map flagged does that before the call. The tests then run frames and read positions from the
 * views or count events.
 */
#include "game/battle/roulette/MapSelector.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/roulette/MapLibrary.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr float FRAME_WIDTH = 1000.0f;

/// Four maps, "A" to "D", whose scenes have their names. "B" is locked.
class MapRoulette : public Testing::EngineTest {
protected:
    MapRoulette()
    {
        for (const std::string name : {"A", "B", "C", "D"}) {
            auto& unlockable = Assets::Add<UnlockableMap>(name);
            unlockable.SaveKey = name;
            unlockable.ChapterNo = 2;
            unlockable.IsUnlocked = name != "B";
            auto& map = Assets::Add<MapSo>(name);
            map.UnlockableSo = &unlockable;
            // The scene is empty, but it carries the map's name, so the active scene can be
            // compared with the winning map.
            map.MapSceneIndex = Scenes::Register(name, [] {});
            Library.Maps.push_back(&map);
        }
    }

    MapSelector& AddSelector()
    {
        return Make<MapSelector>([this](MapSelector& selector) {
            selector.Library = &Library;
            selector.MapContainer = selector.GetObject().Add<UiBlock>().SetSize(FRAME_WIDTH, 300);
            selector.MapViewPrefab = {"Picture", [](SceneObject& object) {
                                          auto& view = object.Add<MapUIView>();
                                          view.MapIcon = object.Add<UiBlock2D>();
                                          // Anchored top left, so X counts from the frame's left
                                          // edge and 500 is its middle.
                                          view.RectTransform = view.MapIcon->SetAnchor(Align::TopLeft);
                                      }};
        });
    }

    static float XOf(const Ref<MapUIView>& view) { return view->RectTransform->Position().X; }

    MapLibrary& Library = Assets::Add<MapLibrary>("Maps");
};

TEST_F(MapRoulette, RepeatsTheOpenMapsThenCentresAndLoadsTheOneItStopsOn)
{
    MapSelector& selector = AddSelector();
    std::string strip;
    for (const auto& view : selector.GetComponentsInChildren<MapUIView>()) {
        strip += view->MapData->AssetName;
    }
    // Three open maps repeated three times make a strip of nine pictures.
    EXPECT_EQ(strip, "ACDACDACD");

    bool hasStopped = false;
    selector.OnMapSelected.Connect(*this, [&] { hasStopped = true; });
    int frames = 0;
    // The limit turns a strip that never stops into a failed check instead of an endless loop.
    for (; !hasStopped && frames < 1000; ++frames) {
        Step();
    }
    // 4.2 s give or take 0.84 s, so a stop between 3.36 and 5.04 s passes.
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 4.0f * 1.05f, 4.0f * 0.21f);

    RunFor(0.95f);
    const std::string winner = selector.NearestToMiddle().MapData->AssetName;
    EXPECT_NEAR(XOf(selector.NearestToMiddle()), FRAME_WIDTH / 2, 0.2f);
    RunFor(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), winner);
}

TEST_F(MapRoulette, AlwaysLandsOnAFlaggedMapAndSavesThatItHas)
{
    for (int seed = 0; seed < 12; ++seed) {
        Random::Seed(seed);
        const std::string name = seed % 2 == 0 ? "C" : "D";
        Assets::Get<UnlockableMap>(name).ForceSelectMap = true;
        AddSelector();
        // Longer than the latest stop at 5.04 s and the 1.05 s until the scene loads, taken
        // together.
        RunFor(9.0f);
        EXPECT_EQ(Scenes::ActiveName(), name) << seed;
        EXPECT_EQ(ReadSaveFile(name + "_2_forceSelectMap"), "false");
    }
}

TEST_F(MapRoulette, KeepsTheStripWholeAndTicksOncePerPictureOnSlowFrames)
{
    RunFor(1.0f);
    MapSelector& selector = AddSelector();
    // Far longer than the one second run below, so the strip does not stop on the way.
    selector.MapSelectDuration = 1000.0f;
    int ticks = 0;
    selector.OnMapPassedMiddle.Connect(*this, [&] { ++ticks; });

    for (int frame = 0; frame < 10; ++frame) {
        const int ticksBefore = ticks;
        App().RunFrame(0.1f);
        EXPECT_LE(ticks - ticksBefore, 4);
        for (const auto& view : selector.GetComponentsInChildren<MapUIView>()) {
            EXPECT_GE(XOf(view), -125.0f);
            // The centres may range over 2250, the length of nine pictures of 250: from -125, just
            // out of sight on the left, to 2125.
            EXPECT_LE(XOf(view), 9 * 250.0f - 125.0f);
        }
    }
    EXPECT_GE(ticks, 32);
}

} // namespace
