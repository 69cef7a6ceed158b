/*
 * Compares distance with radius less margin: at 20 and 2, 18.5 is lava.
 */
#include "game/bots/brain/LavaEdge.h"

#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

bool IsPastLavaEdge(Vector3 point, const Torvelin::FloatRef* lavaRadius, float margin)
{
    return point.Length() > Require(lavaRadius, "lava radius").Value() - margin;
}

} // namespace Game
