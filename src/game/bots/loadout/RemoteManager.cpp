/*
 * Holds the grade table in force and replaces it once the publishing SDK reports that it is ready.
 * Lookups work from creation on, but an answer may change when the remote setting arrives.
 */
#include "game/bots/loadout/RemoteManager.h"

#include "engine/core/Log.h"
#include "engine/services/PublishingSdk.h"
#include "game/menus/chapters/ChapterLibrary.h"

using namespace Engine;

namespace Game {

int RemoteManager::CHAPTER_COUNT() const { return Require(AllChapters, "chapter library").GetChapterCount(); }

std::optional<int> RemoteManager::TryGetDifficulty(int chapterNo) const
{
    const auto found = _chapterDifficulty.find(chapterNo);
    return found == _chapterDifficulty.end() ? std::nullopt : std::optional(found->second);
}

void RemoteManager::Created()
{
    TorvelinSingletonPersistent::Created();
    // Fills the table before the listener is added, so that lookups have grades while the setting
    // is still awaited.
    SetDefaultValues();
    PublishingSdk::Current().AddReadyListener(*this, [this] { GetValues(); });
}

void RemoteManager::GetValues()
{
    const std::string setting = PublishingSdk::Current().GetRemoteSetting("Difficulty", "0");
    if (setting == "1") {
        _chapterDifficulty = EasyAB;
    } else if (setting == "2") {
        _chapterDifficulty = HardAB;
    } else {
        // Covers "0", which also stands in for a missing setting, and any unknown value.
        SetDefaultValues();
    }
    Log::Info("Difficulty set to " + setting);
}

} // namespace Game
