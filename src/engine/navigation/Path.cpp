/*
 * Adds up the straight distances between successive points; fewer than two give zero.
 */
#include "engine/navigation/Path.h"

namespace Engine {

float Path::Length() const
{
    float length = 0.0f;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        length += Distance(Points[i - 1], Points[i]);
    }
    return length;
}

} // namespace Engine
