#include "engine/ui/TransitionGuard.h"

#include "engine/core/Static.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

struct Guards {
    std::vector<Ref<TransitionGuard>> Shown;
    float ClosingUntil = -std::numeric_limits<float>::infinity(); ///< Real time.
};

Static<Guards> guards;

} // namespace

bool TransitionGuard::IsOpening() const { return IsActiveAndEnabled() && Time::RealNow() - _shownAt < OpeningSeconds; }

float TransitionGuard::SecondsShown() const { return IsActiveAndEnabled() ? Time::RealNow() - _shownAt : 0.0f; }

bool TransitionGuard::IsAnyClosing() { return Time::RealNow() < guards->ClosingUntil; }

bool TransitionGuard::IsAnySettling()
{
    std::erase_if(guards->Shown,
                  [](const Ref<TransitionGuard>& guard) { return !guard || !guard->IsActiveAndEnabled(); });
    return IsAnyClosing() || std::ranges::any_of(guards->Shown, [](const auto& guard) { return guard->IsOpening(); });
}

void TransitionGuard::Enabled()
{
    _shownAt = Time::RealNow();
    guards->Shown.emplace_back(*this);
}

void TransitionGuard::Disabled()
{
    guards->ClosingUntil = std::max(guards->ClosingUntil, Time::RealNow() + ClosingSeconds);
    std::erase_if(guards->Shown, [this](const Ref<TransitionGuard>& guard) { return !guard || guard.Get() == this; });
}

} // namespace Engine
