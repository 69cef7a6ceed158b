/*
 * Lays the models out in a grid on one image, each cell holding a large icon on the left and two
 * photographs stacked on the right. All sizes derive from `half`, the side of a photograph, which
 * makes a cell three halves wide and two high.
 */
#include "engine/render/ContactSheet.h"

#include "engine/render/Model.h"
#include "engine/render/model/ModelIcon.h"

namespace Engine {

namespace {

constexpr int SHEET_WIDTH = 1620;
constexpr float BATTLE_PITCH = 55.0f;
constexpr std::array<std::array<std::uint8_t, 4>, 2> BACKDROPS{{{92, 104, 176, 255}, {112, 150, 128, 255}}};

Image Backdrop(int width, int height, std::size_t shade)
{
    Image image(width, height);
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
        image.Pixels[i] = BACKDROPS[shade % BACKDROPS.size()][i % 4];
    }
    return image;
}

} // namespace

Image DrawContactSheet(std::span<const Model* const> models)
{
    // A cell is the icon with the two smaller views stacked beside it.
    const int count = std::max(static_cast<int>(models.size()), 1);
    // Ten models give sqrt(8), rounded up to 3 columns; then `half` is 180, there are 4 rows, and
    // the sheet is 1620 by 1440.
    const int columns = std::clamp(CeilToInt(std::sqrt(count * 0.8f)), 2, 6);
    const int half = SHEET_WIDTH / columns / 3;
    const int rows = (count + columns - 1) / columns;
    Image sheet = Backdrop(std::min(columns, count) * half * 3, rows * half * 2, 0);
    for (int i = 0; i < std::ssize(models); ++i) {
        const int x = i % columns * half * 3;
        // Images start at the bottom row, so the first models get the largest y.
        const int y = (rows - 1 - i / columns) * half * 2;
        const auto battleView = [&](float yaw) {
            return Photograph(*models[i], {yaw, BATTLE_PITCH, 0.0f, 0.9f, 0.0f}, half, half, Viewing::Afar);
        };
        // Column plus row alternates the two shades like a chessboard.
        sheet.Paint(Backdrop(half * 3, half * 2, i % columns + i / columns), x, y);
        sheet.Paint(models[i]->Icon().Rasterize(half * 2, half * 2), x, y);
        sheet.Paint(battleView(-25.0f), x + half * 2, y + half);
        sheet.Paint(battleView(140.0f), x + half * 2, y);
    }
    return sheet;
}

} // namespace Engine
