#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// A road segment whose pieces are scaled and arranged for a width and a length.
class ModularRoad final : public Engine::Component {
public:
    enum class SideType { Radial, Curb, Straight };
    using Piece = Engine::Ref<Engine::SceneObject>;

    // The size of the unscaled model.
    static constexpr float ORIGINAL_ROAD_WIDTH = 6.0f;
    static constexpr float ORIGINAL_ROAD_LENGTH = 5.0f;

    SideType Side = SideType::Straight;
    float Width = ORIGINAL_ROAD_WIDTH;
    float Length = ORIGINAL_ROAD_LENGTH;
    bool HasDepth = false;
    Piece MiddlePart;
    Piece DepthPiece;
    // Each pair has a parent of its own, which is shown or hidden.
    Piece RadialSideL;
    Piece RadialSideR;
    Piece CurbSideL;
    Piece CurbSideR;
    Piece StraightSideL;
    Piece StraightSideR;

    /// An authoring step.
    void Apply();

private:
    void ArrangeSides(SideType type, Engine::SceneObject& left, Engine::SceneObject& right) const;
};

} // namespace Torvelin
