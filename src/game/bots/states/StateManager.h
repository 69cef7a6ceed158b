#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "game/bots/states/State.h"
#include "torvelin/debug/EditorDebug.h"

#include <map>
#include <optional>

namespace Game {

/// A state machine over the values of an enum with names. A change takes effect at once, also inside a tick, and that
/// tick then runs on through the rest of the old state's actions.
template <class Key>
class StateManager : public Engine::Component {
public:
    bool DebugState = false; ///< Logs every change, and draws the current state.
    std::optional<Key> CurrentStateEnum;

    /// Throws std::invalid_argument for a key that has a state already.
    void RegisterState(Key stateName, State state)
    {
        if (!_allStates.emplace(stateName, std::move(state)).second) {
            throw std::invalid_argument(Engine::Format("{} is registered already", Engine::EnumName(stateName)));
        }
    }

    /// Only an active machine ticks; an inactive one still changes state.
    virtual void SetActive(bool isActive)
    {
        _isActive = isActive;
        if (isActive) {
            OnActive();
        } else {
            OnDeactive();
        }
    }

    bool IsActive() const { return _isActive; }

    /// Dropped while changes are locked, and for the current state.
    virtual void ChangeState(Key stateName)
    {
        if (!_canChangeState || CurrentStateIs(stateName)) {
            return;
        }
        if (_currentState) {
            _currentState->End();
        }
        _currentState = GetState(stateName);
        if (!_currentState) {
            Torvelin::EditorDebug::LogWarning(Engine::Format("{} was not found", Engine::EnumName(stateName)), this);
        }
        CurrentStateEnum = stateName;
        ++_stateChangeCount;
        if (DebugState) {
            Torvelin::EditorDebug::Log(Engine::Format("AI:{0}_State:{1}_StateChangeCount:{2}", GetObject().Name,
                                                      Engine::EnumName(stateName), _stateChangeCount));
        }
        if (_currentState) {
            _currentState->Start();
        }
    }

    bool CurrentStateIs(Key stateName) const { return CurrentStateEnum == stateName; }
    /// One flag for the whole machine: whoever unlocks it ends everyone's lock.
    void SetCanChangeState(bool canChangeState) { _canChangeState = canChangeState; }

    void DrawGizmos(Gizmos& gizmos) const
    {
        if (_isActive && DebugState && _currentState) {
            _currentState->DrawGizmos(gizmos);
        }
    }

protected:
    /// Registers the states.
    virtual void Init() = 0;
    virtual void OnActive() = 0;
    virtual void OnDeactive() = 0;

    /// Not from inside that state's own actions.
    void UnRegisterState(Key stateName)
    {
        if (_currentState == GetState(stateName)) {
            _currentState = nullptr;
        }
        _allStates.erase(stateName);
    }

    void Started() override { Init(); }

private:
    void FixedUpdate() override { Run(&State::FixedTick); }
    void Update() override { Run(&State::Tick); }
    void LateUpdate() override { Run(&State::LateTick); }

    void Run(void (State::*tick)() const) const
    {
        if (_isActive && _currentState) {
            (_currentState->*tick)();
        }
    }

    const State* GetState(Key stateName) const
    {
        const auto found = _allStates.find(stateName);
        return found == _allStates.end() ? nullptr : &found->second;
    }

    std::map<Key, State> _allStates;
    const State* _currentState = nullptr;
    bool _isActive = false;
    int _stateChangeCount = 0;
    bool _canChangeState = true;
};

} // namespace Game
