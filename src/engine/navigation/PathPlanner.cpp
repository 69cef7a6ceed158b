/*
 * Builds a path by joining walks within single islands of the mesh with links between their
 * anchored ends. PlanPath finds the footing of the start; a Planner then refreshes the anchors of
 * the registered links, gathers the islands they lead to, picks the place nearest to the
 * destination on one of these and searches for a cheap chain. The anchors stay in the registry's
 * shared list, so a later plan reuses them while mesh and link are unchanged. In the result,
 * polygons, stretch end and link describe the first stretch, while the points run on to the end.
 */
#include "engine/navigation/PathPlanner.h"

#include "engine/navigation/NavigationMarkers.h"
#include "engine/navigation/NavigationRegistry.h"

namespace Engine {

namespace {

constexpr int MAX_LINKS_A_PATH = 4;
constexpr float MAX_ANCHOR_DISTANCE = 2.0f; ///< A link whose end is farther from the graph is not used.

struct Route {
    Path Way;
    float Cost = 0.0f;
};

/// Detour's own links reach no farther than the next tile, so walks are joined up here.
class Planner {
public:
    explicit Planner(NavigationMesh& mesh) : _mesh(mesh), _links(NavigationRegistry::Instance().Links)
    {
        for (AnchoredLink& link : _links) {
            Anchor(link);
        }
    }

    std::optional<Route> Plan(const GraphPoint& from, Vector3 destination)
    {
        const std::vector<int> islands = IslandsReachedFrom(from.Island);
        // Looks only on islands that can be reached, so a destination on a cut-off island gives
        // the nearest reachable place instead of no path.
        const std::optional<GraphPoint> to = _mesh.Nearest(destination, [&islands](const GraphPoint& place) {
            return std::ranges::find(islands, place.Island) != islands.end();
        });
        return to ? Cheapest(from, *to, INFINITE, MAX_LINKS_A_PATH) : std::nullopt;
    }

private:
    void Anchor(AnchoredLink& anchored)
    {
        const NavigationLink& link = *anchored.Link;
        if (!link.End) {
            // Empties From and To, so that Leaves refuses a link without an end.
            anchored = {anchored.Link};
            return;
        }
        if (anchored.GraphVersion == _mesh.Version() && anchored.Start == link.StartPosition() &&
            anchored.End == link.EndPosition()) {
            return;
        }
        // The nearest place may still be far away. An end 2.5 from the mesh gets no anchor, one at
        // exactly 2 does; a link with either anchor missing is not used.
        const auto near = [this](Vector3 point) {
            const std::optional<GraphPoint> place = _mesh.Nearest(point);
            return place && Distance(place->Position, point) <= MAX_ANCHOR_DISTANCE ? place : std::nullopt;
        };
        anchored = {anchored.Link,
                    _mesh.Version(),
                    link.StartPosition(),
                    link.EndPosition(),
                    near(link.StartPosition()),
                    near(link.EndPosition())};
    }

    static bool Leaves(const AnchoredLink& link, int island)
    {
        // Only the island of From is asked, so a link is taken from start to end and not
        // backwards.
        return link.From && link.To && link.From->Island == island;
    }

    std::vector<int> IslandsReachedFrom(int first) const
    {
        std::vector<int> islands{first};
        std::size_t next = 0;
        for (int links = 0; links < MAX_LINKS_A_PATH; ++links) {
            // Each round expands just the islands known when it began, so four rounds reach as far
            // as Cheapest can with its four links: in a chain 1 to 6 starting at 1, island 6 is
            // left out. Islands are read by index because push_back may move the storage.
            for (const std::size_t known = islands.size(); next < known; ++next) {
                for (const AnchoredLink& link : _links) {
                    if (Leaves(link, islands[next]) && std::ranges::find(islands, link.To->Island) == islands.end()) {
                        islands.push_back(link.To->Island);
                    }
                }
            }
        }
        return islands;
    }

    // Both places must be on one island, as both calls in Cheapest ensure, and the points must not
    // come back empty, since the last one is read.
    Route Walk(const GraphPoint& from, const GraphPoint& to) const
    {
        Route route;
        _mesh.Connect(from, to, route.Way.Polygons, route.Way.Points);
        route.Way.StretchEnd = route.Way.Points.back();
        route.Cost = route.Way.Length();
        return route;
    }

    // Searches depth first and returns a route only if it costs less than `budget`. Each find
    // lowers the budget for the links tried after it.
    std::optional<Route> Cheapest(const GraphPoint& from, const GraphPoint& to, float budget, int linksLeft) const
    {
        std::optional<Route> best;
        if (from.Island == to.Island) {
            if (Route walk = Walk(from, to); walk.Cost < budget) {
                budget = walk.Cost;
                best = std::move(walk);
            }
        }
        for (const AnchoredLink& link : _links) {
            if (linksLeft == 0 || !Leaves(link, from.Island)) {
                continue;
            }
            const float linkLength = Distance(link.From->Position, link.To->Position);
            const float linkCost = linkLength * link.Link->CostFactor;
            // Straight lines stand in for the walks here, which saves calls to Walk. With a budget
            // of 20, straight parts of 8 and 9 and a link cost of 4 make 21, so the link is
            // skipped.
            const float leastWalk =
                Distance(from.Position, link.From->Position) + Distance(link.To->Position, to.Position);
            if (leastWalk + linkCost >= budget) {
                continue;
            }
            Route route = Walk(from, *link.From);
            route.Cost += linkCost;
            // The rest must fit into what remains: with a budget of 20 and 12 spent, it has to
            // cost less than 8. Any result therefore beats the best so far and replaces it without
            // another comparison.
            if (const std::optional<Route> rest = Cheapest(*link.To, to, budget - route.Cost, linksLeft - 1)) {
                route.Cost += rest->Cost;
                // The link of `rest` is dropped, so over several links the path names the first
                // one to take.
                route.Way.Link = link.Link;
                // Uses the link's real length, not the one weighted by its cost factor.
                route.Way.LengthAfterStretch = linkLength + rest->Way.Length();
                route.Way.Points.insert(route.Way.Points.end(), rest->Way.Points.begin(), rest->Way.Points.end());
                budget = route.Cost;
                best = std::move(route);
            }
        }
        return best;
    }

    NavigationMesh& _mesh;
    std::vector<AnchoredLink>& _links;
};

} // namespace

Path PlanPath(NavigationMesh& mesh, Vector3 start, Vector3 destination)
{
    const std::optional<GraphPoint> from = mesh.Footing(start);
    std::optional<Route> route = from ? Planner(mesh).Plan(*from, destination) : std::nullopt;
    Path path = route ? std::move(route->Way) : Path();
    // Set on a failed path too, which lets PathRequester recognise the same request and not plan
    // it again.
    path.Destination = destination;
    path.GraphVersion = mesh.Version();
    // Comes after the search, so costs were compared on the points as the mesh gave them.
    for (Vector3& point : path.Points) {
        point = mesh.OnGround(point);
    }
    return path;
}

} // namespace Engine
