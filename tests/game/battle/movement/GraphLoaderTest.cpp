/*
 * Checks that a graph with nothing to walk on picks up a floor added later, once LoadFromCache is
 * called.
 */
#include "game/battle/movement/GraphLoader.h"

#include "engine/navigation/NavigationMarkers.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;

class GraphLoaderTest : public Testing::EngineTest {};

TEST_F(GraphLoaderTest, LoadsTheGroundAsItStandsWhenAsked)
{
    auto& loader = Make<Game::GraphLoader>();
    loader.Path = Make<NavigationGraph>();
    ASSERT_FALSE(loader.Path->NearestPoint({}));

    Testing::AddFloor().GetObject().Add<NavigationSource>();
    loader.LoadFromCache();
    // The query starts one unit above the floor and must land straight below.
    EXPECT_TRUE(Testing::Near(loader.Path->NearestPoint({3, 1, 4}).value(), {3, 0, 4}, 0.2f));
}

} // namespace
