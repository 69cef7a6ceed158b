/*
 * Keeps one shared table from sprite number to sprite pointer; setting an index again replaces its
 * entry and frees nothing.
 */
#include "engine/ui/TextStyle.h"

#include "engine/core/Static.h"

namespace Engine::InlineSprites {

namespace {

Static<std::map<int, const Sprite*>> sprites;

} // namespace

void Set(int index, const Sprite* sprite) { (*sprites)[index] = sprite; }

const Sprite* Get(int index)
{
    const auto found = sprites->find(index);
    return found == sprites->end() ? nullptr : found->second;
}

} // namespace Engine::InlineSprites
