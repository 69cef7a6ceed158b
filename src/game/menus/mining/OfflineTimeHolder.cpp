/*
 * Keeps a running count of mined seconds, from a one-second tick and from the time between the
 * last save and the next load. Pausing saves and resuming loads, so the count and the exit time
 * must be written together.
 */
#include "game/menus/mining/OfflineTimeHolder.h"

#include "engine/save/SaveStore.h"
#include "torvelin/events/GameEvent.h"

#include <algorithm>

using namespace Engine;

namespace Game {

void OfflineTimeHolder::Save() const
{
    if (_isLoaded) {
        SaveStore::Save(OFFLINE_SECONDS_KEY, OfflineSeconds());
        SaveStore::Save(EXIT_TIME_KEY, DateTime::Now());
    }
}

void OfflineTimeHolder::Started()
{
    // The count is static, so a second ticking instance would count each second twice. One turned
    // away here never saves either.
    if (!IsRegistered()) {
        return;
    }
    _isLoaded = true;
    LoadAndAddTimeAway();
    InvokeRepeating(1.0f, 1.0f, [this] { TickSecond(); });
}

void OfflineTimeHolder::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    } else if (_isLoaded) {
        LoadAndAddTimeAway();
    }
}

void OfflineTimeHolder::Quitting()
{
    TorvelinSingletonPersistent::Quitting();
    Save();
}

void OfflineTimeHolder::LoadAndAddTimeAway()
{
    _exitTime = SaveStore::Load(EXIT_TIME_KEY, DateTime::Now());
    *_offlineSeconds = SaveStore::Load(OFFLINE_SECONDS_KEY, 0);
    // A clock set back gives a negative span, which counts as 0; 20 hours away count as 12.
    AddSeconds(std::clamp(TruncateToInt((DateTime::Now() - _exitTime).TotalSeconds()), 0, MAX_OFFLINE_SECONDS));
}

void OfflineTimeHolder::ResetTime()
{
    SetSeconds(0);
    _unsaved.MarkChanged();
}

void OfflineTimeHolder::AddSeconds(int seconds) { SetSeconds(SaturatingAdd(OfflineSeconds(), seconds)); }

void OfflineTimeHolder::SetSeconds(int seconds)
{
    *_offlineSeconds = seconds;
    Require(OfflineTimeUpdated, "mining-time event").Raise(&GetObject());
}

} // namespace Game
