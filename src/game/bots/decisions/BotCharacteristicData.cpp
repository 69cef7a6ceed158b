/*
 * Works out a character's resource preferences from its listed weights and draws random characters
 * from a pool. Shares are relative to the sum of weights, so the weights need not add up to 1.
 */
#include "game/bots/decisions/BotCharacteristicData.h"

#include "engine/core/Random.h"

#include <algorithm>

using namespace Engine;

namespace Game {

float ResourceCharacteristicData::GetTotalResourceWeight() const
{
    float total = 0.0f;
    for (const ResourceOrderData& entry : ResourceOrder) {
        total += entry.ResourceWeight;
    }
    return total;
}

ResourceType ResourceCharacteristicData::GetLastOrder() const
{
    constexpr float TOLERANCE = 0.001f;
    if (ResourceOrder.empty()) {
        throw std::out_of_range("No resource is listed");
    }
    const float least = std::ranges::min(ResourceOrder, {}, &ResourceOrderData::ResourceWeight).ResourceWeight;
    // Near equals count as least too, and the first listed wins: 0.5005 before 0.5 gives the
    // former.
    const auto isLeast = [&](const ResourceOrderData& entry) { return entry.ResourceWeight - least < TOLERANCE; };
    return std::ranges::find_if(ResourceOrder, isLeast)->ResourceType;
}

float ResourceCharacteristicData::GetResourceCollectPercentage(ResourceType componentType) const
{
    const auto entry = std::ranges::find(ResourceOrder, componentType, &ResourceOrderData::ResourceType);
    const float total = GetTotalResourceWeight();
    // Weights 1 and 3 give shares of 0.25 and 0.75. An unlisted kind or a zero total gives 0 and
    // avoids the division.
    return entry == ResourceOrder.end() || total == 0.0f ? 0.0f : entry->ResourceWeight / total;
}

BotCharacteristicData* BotCharacteristicPool::GetRandomCharacteristicData() const
{
    return Random::Pick(CharacteristicDataset);
}

} // namespace Game
