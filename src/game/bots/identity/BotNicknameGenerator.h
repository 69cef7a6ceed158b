#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Game {

class NicknameHolder;

/// The names that bots draw from.
class NicknameList final : public Engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "Nicknames"; ///< The asset's name, and its file's folder.

    /// One name a line. Empty lines and the player's own name are left out.
    explicit NicknameList(std::string_view text);

    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

/// Gives a bot a random name as it is created.
class BotNicknameGenerator final : public Engine::Component {
public:
    static constexpr const char* FALLBACK_NICKNAME = "Rival"; ///< When there is no name to draw.

    Engine::Ref<NicknameHolder> Holder;

private:
    void Created() override;

    static std::string GetRandomNickname();
};

} // namespace Game
