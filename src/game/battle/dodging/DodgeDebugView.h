#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class BoxInfo;
class DodgeController;

/// For developers: outlines what the DodgeController on its object knows.
class DodgeDebugView final : public Engine::Component {
private:
    void Created() override;
    void LateUpdate() override;
    void DrawBox(const BoxInfo& box, Engine::Color color);
    void DrawCircle(Engine::Vector3 center, float radius, Engine::Color color);
    /// The emptied points of the next free line.
    std::vector<Engine::Vector3>& BeginLine(Engine::Color color);

    Engine::Ref<DodgeController> _controller;
    std::vector<Engine::Ref<Engine::LineRenderer>> _lines;
    std::size_t _usedLines = 0;
};

} // namespace Game
