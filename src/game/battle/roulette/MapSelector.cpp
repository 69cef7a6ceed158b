/*
 * Lays out the open maps as a strip of pictures, scrolls it to the left at a fading speed, then
 * centres the nearest picture and loads its map after a delay. Created builds the strip, and
 * Started picks the plain or the forced spin; both finish in Stop. Scroll moves pictures that
 * leave on the left to the right end and keeps _mapViews in that order, which its own wrapping
 * relies on.
 */
#include "game/battle/roulette/MapSelector.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/roulette/MapLibrary.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

// The least and the most that a spin lasts, as shares of the nominal time.
constexpr Vector2 PLAIN_DURATION{0.85f, 1.25f};
constexpr Vector2 FORCED_DURATION{0.9f, 1.4f};

// In its last seconds a forced spin keeps up this share of the top speed until its map is in the middle.
constexpr float CREEP_SECONDS = 0.8f;
constexpr float CREEP_SPEED = 0.12f;

constexpr float GLIDE_SMOOTH_TIME = 0.2f;
constexpr float GLIDE_TOLERANCE = 0.1f;

float XOf(const MapUIView& view) { return view.RectTransform->Position().X; }

} // namespace

void MapUIView::SetMapData(const MapSo& mapData)
{
    MapData = &mapData;
    MapIcon->SetImage(mapData.Icon);
}

void MapUIView::LoadMap() const { Require(MapData, "MapData").LoadMap(); }

MapUIView& MapSelector::NearestToMiddle() const
{
    const auto distance = [middle = Middle()](const Ref<MapUIView>& view) { return std::abs(XOf(*view) - middle); };
    // On an empty strip the index equals the size, and at() throws instead of reading past the
    // end.
    return *_mapViews.at(std::ranges::min_element(_mapViews, {}, distance) - _mapViews.begin());
}

void MapSelector::LoadMap(MapUIView& view)
{
    OnMapSelected.Invoke();
    Tweens::DelayedCall(view, LoadMapDelay, [&view] { view.LoadMap(); });
}

void MapSelector::Created()
{
    const std::vector<MapSo*> maps = Require(Library, "Library").GetUnlockedMaps();
    if (maps.empty()) {
        throw MissingObjectError("unlocked map");
    }
    for (int index = 0; index < BeginSpawnCount; ++index) {
        // Few maps repeat: with 3 maps, picture 7 shows map 1. Maps beyond BeginSpawnCount get no
        // picture.
        const MapSo& map = *maps[index % maps.size()];
        MapUIView& view = *MapViewPrefab.Instantiate(&MapContainer->GetTransform()).GetComponent<MapUIView>();
        view.SetMapData(map);
        view.RectTransform->SetPosition(MapViewWidth * (static_cast<float>(index) + 0.5f),
                                        -MapContainer->CalculatedSize().Y * 0.5f);
        _mapViews.push_back(view);
        // Only a map with a picture is considered, since SpinToForcedMap would wait forever for
        // one that never passes. The first found wins.
        if (_forceSelectedMapData == nullptr && map.ForceSelectMap()) {
            _forceSelectedMapData = &map;
        }
    }
}

void MapSelector::Started()
{
    if (!_mapViews.empty()) {
        StartRoutine(_forceSelectedMapData != nullptr ? SpinToForcedMap() : Spin());
    }
}

Routine MapSelector::Spin()
{
    co_await Seconds(AnimationBeginDelay);
    // At the default 4 seconds this gives 3.4 to 5.
    float remaining = MapSelectDuration * Random::Range(PLAIN_DURATION.X, PLAIN_DURATION.Y);
    while (remaining > 0.0f) {
        remaining -= Time::Delta();
        Scroll(SpeedWith(remaining));
        co_await NextFrame();
    }
    Stop();
}

Routine MapSelector::SpinToForcedMap()
{
    co_await Seconds(AnimationBeginDelay);
    float remaining = MapSelectDuration * Random::Range(FORCED_DURATION.X, FORCED_DURATION.Y);
    bool isOnMap = false;
    while (remaining > 0.0f || !isOnMap) {
        // Checked before scrolling. Once the time is out SpeedWith gives 0, so the pass that finds
        // the map in the middle moves nothing, and Stop picks that same picture.
        isOnMap = NearestToMiddle().MapData == _forceSelectedMapData;
        remaining -= Time::Delta();
        const bool mustCreep = !isOnMap && remaining <= CREEP_SECONDS;
        Scroll(std::max(SpeedWith(remaining), mustCreep ? CREEP_SPEED * TopSpeed : 0.0f));
        co_await NextFrame();
    }
    // Saved only now, so a spin that is cut short leaves the map forced for the next one.
    _forceSelectedMapData->ClearForceSelectMap();
    Stop();
}

Routine MapSelector::Glide(float distance)
{
    float moved = 0.0f;
    float velocity = 0.0f;
    while (std::abs(distance - moved) > GLIDE_TOLERANCE) {
        // SmoothDamp works on the distance covered, not on a position; the same step then goes to
        // every picture, which keeps their spacing.
        const float step = SmoothDamp(moved, distance, velocity, GLIDE_SMOOTH_TIME, Time::Delta()) - moved;
        moved += step;
        for (const Ref<MapUIView>& view : _mapViews) {
            view->RectTransform->SetX(XOf(*view) + step);
        }
        co_await NextFrame();
    }
}

// Full speed while more than MapSelectDuration remains, then a smooth fall to 0. With 4 seconds
// nominal and 2 left, t is 0.5 and the factor 1 - 0.25 * 2 = 0.5.
float MapSelector::SpeedWith(float remainingTime) const
{
    const float speed = TopSpeed * std::min(1.0f, Time::Now() / BeginAccelerationTime);
    const float t = Clamp01(1.0f - remainingTime / MapSelectDuration);
    return speed * (1.0f - t * t * (3.0f - 2.0f * t));
}

void MapSelector::Scroll(float speed)
{
    const float middle = Middle();
    for (const Ref<MapUIView>& view : _mapViews) {
        const float before = XOf(*view);
        const float after = before - speed * Time::Delta();
        view->RectTransform->SetX(after);
        // One side is strict, so a picture that stops exactly on the middle is not counted again
        // when it moves on.
        if (before > middle && after <= middle) {
            OnMapPassedMiddle.Invoke();
        }
    }
    // A slow frame takes several pictures out at once.
    while (MapViewWidth > 0.0f && XOf(*_mapViews.front()) < -MapViewWidth * 0.5f) {
        // With the last picture at 2125 and a width of 250, the first goes to 2375. Each turn
        // brings the next leftmost to the front; a width of 0 would never let the loop end, hence
        // the check.
        _mapViews.front()->RectTransform->SetX(XOf(*_mapViews.back()) + MapViewWidth);
        std::ranges::rotate(_mapViews, _mapViews.begin() + 1);
    }
}

void MapSelector::Stop()
{
    MapUIView& winner = NearestToMiddle();
    // A winner at 560 with the middle at 500 gives -60, so the strip moves left. The glide runs
    // alongside the load delay, which does not wait for it.
    StartRoutine(Glide(Middle() - XOf(winner)));
    LoadMap(winner);
}

float MapSelector::Middle() const { return MapContainer->CalculatedSize().X * 0.5f; }

} // namespace Game
