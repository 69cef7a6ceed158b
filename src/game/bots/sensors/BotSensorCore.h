#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/LayerMask.h"
#include "game/bots/brain/BotDataSo.h"

#include <array>
#include <span>

namespace Torvelin {
class FloatRef;
}

namespace Game {

/// Looks for colliders in a box round the bot every few frames: the half of a sensor that is the same for every kind.
class BotScanner : public Engine::Component, public IBotDataHolder {
public:
    static constexpr std::size_t CAPACITY = 20; ///< Further hits are not seen.

    Engine::Signal<> OnDetectionResultChanged; ///< After every scan, before its hits are sifted.
    Engine::LayerMask TargetLayerMask;
    float ScaleFactor = 1.0f; ///< Of the box; read at the start.
    bool DebugMode = false;   ///< Scans on every frame.
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;

    BotDataSo* BotData() const override { return _botData; }
    void SetBotData(BotDataSo* botData) override { _botData = botData; }

protected:
    /// Replaces the result by what is worth keeping of a scan.
    virtual void FindTargetsInRange(std::span<const Engine::Ref<Engine::Collider>> hits) = 0;

    bool IsInLava(const Component& thing) const;
    float DistanceTo(const Component& thing) const;

private:
    void Created() override;
    void Started() override;
    void Update() override;
    void GetObjectsInRange();

    BotDataSo* _botData = nullptr;
    int _detectionFrameInterval = 1;
    std::array<Engine::Ref<Engine::Collider>, CAPACITY> _targetsInRange;
    Engine::Vector3 _halfExtents;
};

/// A sensor whose scans yield records of type T.
template <class T>
class BotSensorCore : public BotScanner {
public:
    /// In the order of the hits, and good until the next scan. What they name may have gone since the last one.
    std::span<const T> GetResult() const { return {_results.data(), _detectionCount}; }

protected:
    /// Fills in the record of a hit, and tells whether to keep it.
    virtual bool Sense(const Engine::Collider& hit, T& record) = 0;

private:
    void FindTargetsInRange(std::span<const Engine::Ref<Engine::Collider>> hits) final
    {
        _detectionCount = 0;
        for (const Engine::Ref<Engine::Collider>& hit : hits) {
            if (hit && Sense(*hit, _results[_detectionCount])) {
                ++_detectionCount;
            }
        }
    }

    std::array<T, CAPACITY> _results;
    std::size_t _detectionCount = 0;
};

} // namespace Game
