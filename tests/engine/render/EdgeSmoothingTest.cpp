#include "engine/render/draw/EdgeSmoothing.h"
#include "RenderFixture.h"
#include "engine/render/gpu/GpuTarget.h"
#include "engine/render/gpu/OffscreenContext.h"

using namespace Engine;

namespace {

constexpr int SIZE = 64;

/// A straight edge that moves by a pixel every five: white on its lower side, black beyond. `along` runs with it.
struct Edge {
    bool IsSteep = false;

    float Height(float along) const { return along / 5.0f + 20.0f; }

    /// The brightness of a pixel, by how far along the edge it lies and how far across.
    std::uint8_t& At(Image& image, int along, int across) const
    {
        const int x = IsSteep ? across : along;
        const int y = IsSteep ? along : across;
        return image.Pixels[4 * (y * SIZE + x)];
    }

    Image Stepped() const
    {
        Image image(SIZE, SIZE);
        std::ranges::fill(image.Pixels, 255);
        for (int along = 0; along < SIZE; ++along) {
            for (int across = 0; across < SIZE; ++across) {
                if (static_cast<float>(across) + 0.5f > Height(static_cast<float>(along) + 0.5f)) {
                    std::fill_n(&At(image, along, across), 3, 0);
                }
            }
        }
        return image;
    }

    /// How far the brightness of each line across the edge is from the share of it that the edge covers, summed.
    float CoverageError(Image image) const
    {
        float error = 0.0f;
        for (int along = 0; along < SIZE; ++along) {
            float brightness = 0.0f;
            for (int across = 0; across < SIZE; ++across) {
                brightness += static_cast<float>(At(image, along, across)) / 255.0f;
            }
            error += std::abs(brightness - 0.5f * (Height(static_cast<float>(along)) + Height(along + 1.0f)));
        }
        return error;
    }
};

Image Smoothed(const Image& image)
{
    const GpuTexture picture(SIZE, SIZE, GpuTexture::Format::Rgba, image.Pixels.data());
    const GpuTarget result(SIZE, SIZE, GpuTarget::Kind::Color);
    result.Bind();
    SmoothEdges(picture);
    return result.Read();
}

class EdgeSmoothingTest : public Testing::RenderFixture {
protected:
    EdgeSmoothingTest() { UseOffscreenContext(); }
};

TEST_F(EdgeSmoothingTest, AnEdgeIsBlendedByWhatItCoversAndAllElseIsKept)
{
    for (const Edge edge : {Edge{false}, Edge{true}}) {
        Image stepped = edge.Stepped();
        Image smoothed = Smoothed(stepped);
        EXPECT_LT(edge.CoverageError(smoothed), edge.CoverageError(stepped) * 0.5f) << edge.IsSteep;
        for (int along = 0; along < SIZE; ++along) {
            for (int across = 0; across < SIZE; ++across) {
                const float fromEdge =
                    static_cast<float>(across) + 0.5f - edge.Height(static_cast<float>(along) + 0.5f);
                if (std::abs(fromEdge) > 2.0f) {
                    ASSERT_EQ(edge.At(smoothed, along, across), edge.At(stepped, along, across))
                        << edge.IsSteep << " " << along << ", " << across;
                }
            }
        }
    }
}

} // namespace
