#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// The per-frame hooks, as the bits that a component marks them with.
enum class FrameHook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

/// The running components that override one per-frame hook, in hook order. Private to this folder.
class FrameHookList {
public:
    explicit FrameHookList(FrameHook hook) : _hook(hook) {}

    /// By order, then by creation.
    static bool RunsBefore(const Component* left, const Component* right);

    /// The component is called from the next Run on.
    void Add(Component& component);
    void Run();
    /// Drops the components that have stopped or that do not use the hook.
    void Prune();

private:
    std::uint8_t Bit() const { return static_cast<std::uint8_t>(_hook); }
    bool Wants(const Component& component) const;
    void Call(Component& component) const;

    FrameHook _hook;
    std::vector<Component*> _components;
    std::vector<Component*> _newcomers;
};

} // namespace Engine
