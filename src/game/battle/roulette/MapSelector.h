#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class IntRef;
}

namespace Game {

class MapLibrary;
class MapSo;

/// One picture of the roulette's strip.
class MapUIView final : public Engine::Component {
public:
    Engine::Ref<Engine::UiBlock> RectTransform; ///< Anchored to the upper left corner of the frame.
    const MapSo* MapData = nullptr;
    Engine::Ref<Engine::UiBlock2D> MapIcon;

    void SetMapData(const MapSo& mapData);
    void LoadMap() const;
};

/// Spins a strip of the open maps past the middle of a frame, and loads the one it stops on.
class MapSelector final : public Engine::Component {
public:
    MapLibrary* Library = nullptr;
    Engine::Ref<Engine::UiBlock> MapContainer;
    Engine::Prefab MapViewPrefab;                    ///< Its root holds a MapUIView.
    Torvelin::IntRef* CurrentChapterIndex = nullptr; ///< Not read: the maps know whether they are open.
    int BeginSpawnCount = 9;
    float MapViewWidth = 250.0f;        ///< From one picture to the next.
    float MapSelectDuration = 4.0f;     ///< Seconds, give or take.
    float TopSpeed = 10000.0f;          ///< Units a second.
    float BeginAccelerationTime = 1.0f; ///< Counted from the application's start, not the spin's.
    float LoadMapDelay = 1.0f;          ///< Seconds of real time.
    float AnimationBeginDelay = 0.0f;
    Engine::Signal<> OnMapPassedMiddle;
    Engine::Signal<> OnMapSelected;

    /// The winner, once the strip has stopped.
    MapUIView& NearestToMiddle() const;
    void LoadMap(MapUIView& view);

private:
    void Created() override;
    void Started() override;

    Engine::Routine Spin();
    Engine::Routine SpinToForcedMap();
    Engine::Routine Glide(float distance);
    float SpeedWith(float remainingTime) const;
    void Scroll(float speed);
    void Stop();
    float Middle() const;

    std::vector<Engine::Ref<MapUIView>> _mapViews; ///< Left to right.
    const MapSo* _forceSelectedMapData = nullptr;
};

} // namespace Game
