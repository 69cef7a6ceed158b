#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A fighter's display name, which is also how the battle tells the player from the bots.
class NicknameHolder final : public Engine::Component {
public:
    static constexpr std::string_view PLAYER_NICKNAME = "You";

    std::string Nickname;

    /// Also appends it to the object's name.
    void SetNickname(std::string nickname);
    bool IsPlayer() const { return Nickname == PLAYER_NICKNAME; }
};

} // namespace Game
