#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// One slot of a UseCountContainer.
class UseCountIcon final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> FullImage;

    void SetFullImmediate(bool flag);
    void SetFullAnimated(bool flag);

private:
    /// The state it is in, or on its way to.
    bool IsFull() const;

    bool _isFilling = false;
};

/// A row of icons that shows how many uses are left.
class UseCountContainer final : public Engine::Component {
public:
    int MaxCount = 3;
    Engine::Prefab IconPrefab; ///< Holds a UseCountIcon.
    Engine::Ref<Engine::Transform> IconContainer;

    // These two rebuild the icons, all empty.
    void SetMaxCount(int maxCount);
    void Initialize();

    void Fill() { SetRemainingCount(MaxCount); }
    void SetRemainingCount(int remaining) { Show(remaining, &UseCountIcon::SetFullImmediate); }
    void AddOne() { Show(_currentCount + 1, &UseCountIcon::SetFullAnimated); }
    void UseOne() { Show(_currentCount - 1, &UseCountIcon::SetFullAnimated); }

private:
    void Created() override { CollectIcons(); }

    void CollectIcons();
    void Show(int count, void (UseCountIcon::*setFull)(bool));

    int _currentCount = 0;
    std::vector<Engine::Ref<UseCountIcon>> _icons;
};

} // namespace Torvelin
