/*
 * Draws a bot's colour from a shared library and hands the same colour to the headband, the brain
 * and the info bar.
 */
#include "game/bots/identity/BotColors.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/brain/BotBrain.h"
#include "game/menus/widgets/ActorInfoBar.h"

#include <algorithm>

using namespace Engine;

namespace Game {

Color BotColorLibrary::GetRandomColor()
{
    if (Colors.empty()) {
        return Color::White();
    }
    // Once every index is used the list starts afresh. Without this the loop below would find no
    // free index and never end.
    if (_usedColors.size() >= Colors.size()) {
        _usedColors.clear();
    }
    int index = 0;
    do {
        index = Random::Range(0, static_cast<int>(Colors.size()));
    } while (std::ranges::find(_usedColors, index) != _usedColors.end());
    // Remembers the index rather than the colour, so equal entries count separately.
    _usedColors.push_back(index);
    return Colors[index];
}

void BotColorDecider::SetRandomColor() const
{
    constexpr ShaderProperty BaseColor = "_BaseColor";
    const Color color = Require(ColorLibrary, "bot colours").GetRandomColor();
    if (HeadBandMeshRenderer) {
        HeadBandMeshRenderer->GetMaterial().SetColor(BaseColor, color);
    }
    Brain->HeadbandColor = color;
    InfoBar->SetColor(color);
}

} // namespace Game
