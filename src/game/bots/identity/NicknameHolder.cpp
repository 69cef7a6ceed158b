/*
 * Stores the nickname and appends it to the object's name, once per call.
 */
#include "game/bots/identity/NicknameHolder.h"

namespace Game {

void NicknameHolder::SetNickname(std::string nickname)
{
    Nickname = std::move(nickname);
    GetObject().Name += "_" + Nickname;
}

} // namespace Game
