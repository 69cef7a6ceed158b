#pragma once

#include "engine/ui/ScreenSpace.h"
#include "support/EngineTest.h"

namespace Testing {

/// An application with a screen of 1242×2688 pixels, one to a UI unit, and a finger.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// A block of that size on a new child of `parent`.
    template <class T = Engine::UiBlock>
    static T& AddBlock(const Engine::Component& parent, Engine::Length width, Engine::Length height)
    {
        T& block = parent.GetObject().AddChild("Block").Add<T>();
        block.SetSize(width, height);
        return block;
    }

    /// Where the block's centre is after layout, in units from the middle of the screen.
    static Engine::Vector2 CenterOf(const Engine::UiBlock& block);

    // Each takes a frame. Places are units from the middle of the screen.
    void PressAt(Engine::Vector2 place);
    void MoveTo(Engine::Vector2 place);
    void ReleaseAt(Engine::Vector2 place);
    void Tap(Engine::Vector2 place);

    Engine::ScreenSpace& Screen;
};

} // namespace Testing
