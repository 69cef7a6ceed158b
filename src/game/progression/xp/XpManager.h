#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace Game {

/// One named table of the XP that each level needs.
class XPGroup {
public:
    std::string GraphName = "_Graph Name_";
    std::vector<float> XPValueList; ///< Entry i is what leaving level i + 1 takes.

    // The rest is for the tool that fills the list; play reads none of it.
    int xpMin = 24;
    int xpMax = 120;
    bool isOpen = true;
    bool isShowListMode = true;
    Engine::Vector2 listModeScroll;
    bool ShowValues = true;
    bool UseCurve = true;
    Engine::Color BoxColor{0, 1, 0, 1};
    Engine::Curve CurveValue{{{0, 0}, {1, 1}}};

    int LevelMax() const { return _levelMax; }
    /// Held to 1..9999.
    void SetLevelMax(int level);

private:
    int _levelMax = 10;
};

/// Holds the XP tables; it sits on the PlayerXpController's object.
class XpManager final : public Engine::Component {
public:
    static constexpr float NO_VALUE = -1.0f;

    std::vector<XPGroup> XPGroupList;
    int windowId = -1; ///< For the authoring tool.

    /// What leaving `level` takes; levels past the table take its last entry. NO_VALUE without such a table.
    float GetXPValue(std::string_view graphName, int level) const;
};

} // namespace Game
