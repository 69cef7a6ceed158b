/*
 * Splits a text into names and gives each new bot a random one, with a fixed name when the list is
 * missing or empty.
 */
#include "game/bots/identity/BotNicknameGenerator.h"

#include "engine/core/Random.h"
#include "game/bots/identity/NicknameHolder.h"

#include <ranges>

using namespace Engine;

namespace Game {

NicknameList::NicknameList(std::string_view text)
{
    for (const auto line : std::views::split(text, '\n')) {
        std::string_view name(line.begin(), line.end());
        // Splitting at the newline leaves a carriage return behind in files with Windows line
        // ends.
        if (name.ends_with('\r')) {
            name.remove_suffix(1);
        }
        // A bot with the player's name would pass for the player in IsPlayer.
        if (!name.empty() && name != NicknameHolder::PLAYER_NICKNAME) {
            _names.emplace_back(name);
        }
    }
}

void BotNicknameGenerator::Created() { Holder->SetNickname(GetRandomNickname()); }

std::string BotNicknameGenerator::GetRandomNickname()
{
    const NicknameList* list = Assets::Find<NicknameList>(NicknameList::RESOURCE_PATH);
    return list == nullptr || list->Names().empty() ? FALLBACK_NICKNAME : Random::Pick(list->Names());
}

} // namespace Game
