#include "engine/animation/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StageRunner.h"
#include "engine/core/Static.h"

namespace Engine {

namespace {

/// Weights that ease towards 0 never arrive; below this a constraint is not worth solving.
constexpr float MIN_WEIGHT = 0.001f;

void SolveRig(Rig& rig) { rig.Solve(); }

Static<StageRunner<Rig, FrameStage::Rigs, SolveRig>> runningRigs;

} // namespace

void RigConstraint::Created()
{
    _rig = GetComponentInParent<Rig>();
    Require(_rig.Get(), "a Rig on or above the constraint")._constraints.emplace_back(*this);
}

void RigConstraint::Turn(Transform& bone, const Quaternion& rotation)
{
    const Quaternion before = bone.LocalRotation();
    bone.SetRotation(rotation);
    _rig->_turns.push_back({bone, before, bone.LocalRotation()});
}

void Rig::Solve()
{
    UndoTurns();
    const float rigWeight = Clamp01(Weight) * (_animator ? _animator->RigWeight() : 1.0f);
    for (const Ref<RigConstraint>& constraint : _constraints) {
        if (!constraint || !constraint->IsActiveAndEnabled()) {
            continue;
        }
        if (const float weight = rigWeight * Clamp01(constraint->Weight); weight >= MIN_WEIGHT) {
            constraint->Solve(weight);
        }
    }
}

void Rig::Enabled()
{
    _animator = GetComponentInParent<Animator>();
    runningRigs->Add(*this);
}

void Rig::Disabled()
{
    runningRigs->Remove(*this);
    UndoTurns();
}

// A bone that no clip has set since would otherwise be turned further every frame.
void Rig::UndoTurns()
{
    for (auto turn = _turns.rbegin(); turn != _turns.rend(); ++turn) {
        if (turn->Bone && turn->Bone->LocalRotation() == turn->After) {
            turn->Bone->SetLocalRotation(turn->Before);
        }
    }
    _turns.clear();
}

} // namespace Engine
