#pragma once

#include "engine/ui/UiBlock.h"

namespace Engine {

class Sprite;

/// A burst of icons on the screen: they scatter from the block's centre, and then fly one after another to an
/// attractor. It plays whenever it is enabled, on real time.
class UiParticleEmitter final : public UiBlock {
public:
    const Sprite* Icon = nullptr;
    int BurstCount = 10;
    /// A block's transform. Without one the icons shrink away where they are.
    Ref<Transform> AttractorTarget;
    float IconSize = 110.0f;      ///< UI units.
    float ScatterRadius = 200.0f; ///< UI units.

    // Seconds.
    float ScatterTime = 0.35f;
    float FlightTime = 0.5f;
    float Stagger = 0.035f; ///< Between one icon's start and the next's.

    Signal<> OnParticleArrived;
    /// After the last arrival.
    Signal<> OnFinished;

    UiParticleEmitter();

    int ParticlesLeft() const { return std::max(BurstCount - _arrived, 0); }
    /// Where an icon is now, from the block's centre.
    Vector2 ParticlePosition(int index) const;
    void Paint(UiCanvas& canvas) const override;

private:
    void Enabled() override;
    void Update() override;

    /// 0 until the icon sets off, 1 when it has arrived.
    float FlightShare(int index) const;

    float _time = 0.0f;
    int _arrived = 0;
    bool _isFinished = false;
};

} // namespace Engine
