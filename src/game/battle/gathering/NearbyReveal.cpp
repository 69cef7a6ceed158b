/*
 * Measures the distance to the player on start and then every 0.2 seconds, showing Holder below
 * 4.5 units and hiding it otherwise, also when there is no player.
 */
#include "game/battle/gathering/NearbyReveal.h"

#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

void NearbyReveal::Started()
{
    Refresh();
    InvokeRepeating(CHECK_INTERVAL, CHECK_INTERVAL, [this] { Refresh(); });
}

void NearbyReveal::Refresh()
{
    const Ref<Transform> player = Require(Player, "player transform").Value();
    Holder->SetActive(player && Distance(player->Position(), GetTransform().Position()) < REVEAL_DISTANCE);
}

} // namespace Game
