#include "engine/ui/TransitionGuard.h"

#include "engine/core/Static.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {

namespace {

/// A panel that closed: kept by value, since the panel may be destroyed as it closes.
struct Closure {
    TransitionGuard::Area Area;
    float At = 0.0f;
    /// ScreenSpace::SizeInUnits then: once the window's shape changes, what lay there may have moved.
    Vector2 Screen;
    Ref<TransitionGuard> Guard; ///< Null once destroyed; only to forget the area when it opens again.
};

struct Guards {
    std::vector<Ref<TransitionGuard>> Shown;
    std::vector<Closure> Closed; ///< Those that may still be closing.
};

Static<Guards> guards;

void ForgetSettled()
{
    std::erase_if(guards->Shown,
                  [](const Ref<TransitionGuard>& guard) { return !guard || !guard->IsActiveAndEnabled(); });
    const float now = Time::RealNow();
    const Vector2 screen = ScreenSpace::SizeInUnits();
    std::erase_if(guards->Closed, [now, screen](const Closure& closed) {
        return now - closed.At >= TransitionGuard::CLOSING_SECONDS || closed.Screen != screen;
    });
}

} // namespace

bool TransitionGuard::IsOpening() const { return IsActiveAndEnabled() && Time::RealNow() - _shownAt < OPENING_SECONDS; }

float TransitionGuard::SecondsShown() const { return IsActiveAndEnabled() ? Time::RealNow() - _shownAt : 0.0f; }

std::vector<TransitionGuard::Area> TransitionGuard::Closing()
{
    ForgetSettled();
    std::vector<Area> areas;
    for (const Closure& closed : guards->Closed) {
        areas.push_back(closed.Area);
    }
    return areas;
}

bool TransitionGuard::IsAnySettling()
{
    ForgetSettled();
    return !guards->Closed.empty() ||
           std::ranges::any_of(guards->Shown, [](const auto& guard) { return guard->IsOpening(); });
}

void TransitionGuard::Enabled()
{
    _shownAt = Time::RealNow();
    std::erase_if(guards->Closed, [this](const Closure& closed) { return closed.Guard.Get() == this; });
    guards->Shown.emplace_back(*this);
}

void TransitionGuard::Disabled()
{
    std::erase_if(guards->Shown, [this](const Ref<TransitionGuard>& guard) { return !guard || guard.Get() == this; });
    const Ref<UiBlock> block = GetComponent<UiBlock>();
    // Hidden in the frame it was shown, as a panel built hidden is: it was never seen, nor laid out, so keeps nothing.
    if (!block || Time::RealNow() == _shownAt) {
        return;
    }
    std::erase_if(guards->Closed, [this](const Closure& closed) { return closed.Guard.Get() == this; });
    guards->Closed.push_back({.Area = {block->GetTransform().WorldMatrix(), UiSystem::SizeOf(*block)},
                              .At = Time::RealNow(),
                              .Screen = ScreenSpace::SizeInUnits(),
                              .Guard = *this});
}

} // namespace Engine
