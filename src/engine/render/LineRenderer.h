#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon through points that shows the camera its broad side. The texture's u runs along it.
class LineRenderer final : public Renderer {
public:
    std::vector<Vector3> Positions{Vector3(), Vector3()};
    bool UseWorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

    LineRenderer() { CastsShadows = false; }

    /// Throws std::out_of_range when there is no such point.
    void SetPosition(int index, Vector3 position) { Positions.at(index) = position; }

    Bounds WorldBounds() override;
    PosedMesh Pose(const RenderView& view) override;

private:
    Vector3 WorldPoint(std::size_t index) const;

    Mesh _ribbon;
};

} // namespace Engine
