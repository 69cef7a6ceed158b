/*
 * Holds steps in a first-in, first-out queue, where Run takes one at a time, so a long list of
 * work is spread over many frames.
 */
#include "engine/render/Preparation.h"

#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameSystem.h"

#include <deque>

namespace Engine {

namespace {

/// Takes the oldest step in every frame.
class PreparationQueue final : public FrameSystem {
public:
    std::deque<std::function<void()>> Steps;

    PreparationQueue() : FrameSystem(FrameStage::Draw) {}

private:
    void Run() override
    {
        if (Steps.empty()) {
            return;
        }
        const std::function<void()> step = std::move(Steps.front());
        // Popped before the call, so a step that throws is not run again and one that queues more
        // work finds the queue in order.
        Steps.pop_front();
        step();
    }
};

Static<PreparationQueue> queue;

} // namespace

void PrepareForDrawing(std::function<void()> step)
{
    if (Graphics::IsDrawing()) {
        queue->Steps.push_back(std::move(step));
    }
}

} // namespace Engine
