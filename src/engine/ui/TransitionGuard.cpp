#include "engine/ui/TransitionGuard.h"

#include "engine/core/Static.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiBlock.h"

#include <algorithm>

namespace Engine {

namespace {

struct Guards {
    std::vector<Ref<TransitionGuard>> Shown;
    std::vector<Ref<TransitionGuard>> Closed; ///< Those that may still be closing.
};

Static<Guards> guards;

} // namespace

bool TransitionGuard::IsOpening() const { return IsActiveAndEnabled() && Time::RealNow() - _shownAt < OPENING_SECONDS; }

float TransitionGuard::SecondsShown() const { return IsActiveAndEnabled() ? Time::RealNow() - _shownAt : 0.0f; }

bool TransitionGuard::IsClosing() const
{
    return !IsActiveAndEnabled() && Time::RealNow() - _closedAt < CLOSING_SECONDS;
}

std::vector<Ref<UiBlock>> TransitionGuard::Closing()
{
    std::erase_if(guards->Closed, [](const Ref<TransitionGuard>& guard) { return !guard || !guard->IsClosing(); });
    std::vector<Ref<UiBlock>> blocks;
    for (const Ref<TransitionGuard>& guard : guards->Closed) {
        if (const Ref<UiBlock> block = guard->GetComponent<UiBlock>()) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

bool TransitionGuard::IsAnySettling()
{
    std::erase_if(guards->Shown,
                  [](const Ref<TransitionGuard>& guard) { return !guard || !guard->IsActiveAndEnabled(); });
    return !Closing().empty() ||
           std::ranges::any_of(guards->Shown, [](const auto& guard) { return guard->IsOpening(); });
}

void TransitionGuard::Enabled()
{
    _shownAt = Time::RealNow();
    guards->Shown.emplace_back(*this);
}

void TransitionGuard::Disabled()
{
    _closedAt = Time::RealNow();
    std::erase_if(guards->Shown, [this](const Ref<TransitionGuard>& guard) { return !guard || guard.Get() == this; });
    if (std::ranges::find(guards->Closed, Ref(*this)) == guards->Closed.end()) {
        guards->Closed.emplace_back(*this);
    }
}

} // namespace Engine
