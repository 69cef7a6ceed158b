/*
 * Builds round meshes from rings of vertices, each ring joined to the one before. A sphere,
 * capsule, cylinder, lathe or full torus is first an outline of places and normals, and Revolve
 * adds a ring about y for each point. A tube or open torus gives Sweep a path instead, and its
 * rings turn to follow it. A sharp edge is two points in one place with different normals: the
 * band between them has no area, and AddFacing drops it.
 */
#include "engine/render/model/Shapes.h"

namespace Engine::Shapes {

namespace {

/// A point of a turned shape's outline, as (radius, y).
struct ProfilePoint {
    Vector2 Place;
    Vector2 Normal;

    bool operator==(const ProfilePoint&) const = default;
};

constexpr Vector2 UP{0, 1};
/// Rings of a tube from one of its points to the next.
constexpr int TUBE_STEPS = 3;

/// Joins the last two rings of `sides` vertices.
void JoinRings(Mesh& mesh, std::uint32_t sides)
{
    // Nothing is joined until there are two rings. The modulo closes the ring: of 8 sides, vertex
    // 7 meets vertex 0.
    const auto count = static_cast<std::uint32_t>(mesh.Positions.size());
    for (std::uint32_t i = 0; count >= 2 * sides && i < sides; ++i) {
        const std::uint32_t here = count - sides + i;
        const std::uint32_t next = count - sides + (i + 1) % sides;
        AddFacing(mesh, here - sides, here, next, next - sides);
    }
}

/// A ring of vertices about the y axis of `rotation`, joined to the ring before.
void AddRing(Mesh& mesh, ProfilePoint point, int sides, Vector3 center = {}, const Quaternion& rotation = {})
{
    for (int i = 0; i < sides; ++i) {
        // Half a step round, so that a face and not an edge looks along z: 4 sides put the
        // vertices at 45, 135, 225 and 315 degrees.
        const float angle = 2.0f * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        const auto turned = [&](Vector2 v) {
            return rotation * Vector3(v.X * std::sin(angle), v.Y, v.X * std::cos(angle));
        };
        mesh.AddVertex(center + turned(point.Place), turned(point.Normal));
    }
    JoinRings(mesh, static_cast<std::uint32_t>(sides));
}

Mesh Revolve(std::vector<ProfilePoint> profile, int sides)
{
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    Mesh mesh;
    for (const ProfilePoint& point : profile) {
        AddRing(mesh, point, sides);
    }
    return mesh;
}

/// Appends a piece of a circle, between angles in degrees above the horizontal.
void AddArc(std::vector<ProfilePoint>& profile, Vector2 center, float radius, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const float degrees = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // Exactly 0 at the poles, so that their vertices coincide.
        const float across = Approximately(std::abs(degrees), 90.0f) ? 0.0f : std::cos(degrees * DEG_TO_RAD);
        const Vector2 normal{across, std::sin(degrees * DEG_TO_RAD)};
        profile.push_back({center + normal * radius, normal});
    }
}

/// A hose through exactly these points.
Mesh Sweep(std::span<const Vector3> path, std::span<const float> radii, int sides)
{
    Mesh mesh;
    Quaternion frame;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t before = i == 0 ? 0 : i - 1;
        const std::size_t after = std::min(i + 1, last);
        const Vector3 along = path[after] - path[before];
        // Turns the previous frame on until its up lies along the path. A frame built anew at each
        // point could spin about the path and twist the hose between two rings.
        frame = (Quaternion::FromTo(frame * Vector3::Up(), along) * frame).Normalized();
        const float cap = radii[i] * 0.6f;
        if (i == 0) {
            // A ring of radius 0 is a single point, here 0.6 of the radius beyond the end, with
            // its normal straight out along the path.
            AddRing(mesh, {UP * -cap, -UP}, sides, path[i], frame);
        }
        // At right angles to the side's slope: radii from 2 to 1 over a length of 1 give (1, 1)
        // before normalizing.
        const Vector2 normal = Vector2{along.Length(), radii[before] - radii[after]}.Normalized();
        AddRing(mesh, {{radii[i], 0}, normal}, sides, path[i], frame);
        if (i == last) {
            AddRing(mesh, {UP * cap, UP}, sides, path[i], frame);
        }
    }
    return mesh;
}

/// A Catmull-Rom curve through `values`, between the one at `i` and the next.
template <class T>
T Spline(std::span<const T> values, std::size_t i, float t)
{
    const T b = values[i];
    const T c = values[i + 1];
    // A neighbour missing at either end is replaced by the straight continuation. Two values alone
    // thus give a straight line, so Tube loses nothing by its single step there.
    const T a = i > 0 ? values[i - 1] : b * 2.0f - c;
    const T d = i + 2 < values.size() ? values[i + 2] : c * 2.0f - b;
    return b + ((c - a) + (a * 2.0f - b * 5.0f + c * 4.0f - d + ((b - c) * 3.0f + d - a) * t) * t) * (t * 0.5f);
}

} // namespace

Mesh Sphere(float arc, int sides)
{
    std::vector<ProfilePoint> profile;
    AddArc(profile, {}, 1.0f, 90.0f - arc, 90.0f, std::max(CeilToInt(arc / 180.0f * (sides / 2 + 1)), 2));
    // An outline that starts off the axis is open below, and a flat disc closes it. The rim then
    // occurs twice, which keeps its edge sharp.
    if (const Vector2 rim = profile.front().Place; rim.X > 0.0f) {
        profile.insert(profile.begin(), {{{0, rim.Y}, -UP}, {rim, -UP}});
    }
    return Revolve(std::move(profile), sides);
}

Mesh Capsule(Vector2 radii, float height, int sides)
{
    // Both arcs meet the side at this angle, so its normal is the same at both ends: 0 degrees for
    // equal radii, 45 when the radius shrinks by the height. The arcs centre on y = 0 and
    // `height`, and reach beyond them.
    const float lean = std::atan2(radii.X - radii.Y, height) * RAD_TO_DEG;
    const int steps = std::max(sides / 4, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {}, radii.X, -90.0f, lean, steps);
    AddArc(profile, UP * height, radii.Y, lean, 90.0f, steps);
    return Revolve(std::move(profile), sides);
}

Mesh Cylinder(Vector2 radii, float height, float bevel, int sides)
{
    const Vector2 bottom{radii.X, 0};
    const Vector2 top{radii.Y, height};
    const Vector2 along = (top - bottom).Normalized();
    const Vector2 outward{along.Y, -along.X};
    // Limited so that the two bevels cannot overlap: 0.5 on a height of 0.6 becomes 0.3. At 0 the
    // bevel's two points coincide and the edge is sharp.
    const float lower = std::min({bevel, radii.X, height * 0.5f});
    const float upper = std::min({bevel, radii.Y, height * 0.5f});
    return Revolve({{{}, -UP},
                    {{radii.X - lower, 0}, -UP},
                    {bottom + along * lower, outward},
                    {top - along * upper, outward},
                    {{radii.Y - upper, height}, UP},
                    {UP * height, UP}},
                   sides);
}

Mesh Torus(float ringRadius, float tubeRadius, float arc, int sides)
{
    const int tubeSides = std::clamp(sides / 2, 4, 10);
    if (arc >= 360.0f) {
        std::vector<ProfilePoint> profile;
        AddArc(profile, {ringRadius, 0}, tubeRadius, 0.0f, 360.0f, tubeSides);
        return Revolve(std::move(profile), sides);
    }
    const int steps = std::max(CeilToInt(sides * arc / 360.0f), 3);
    std::vector<Vector3> path;
    for (int i = 0; i <= steps; ++i) {
        // The arc is centred on forward: 90 degrees run from -45 to 45.
        path.push_back(Quaternion::Euler(0, arc * i / steps - arc * 0.5f, 0) * Vector3::Forward() * ringRadius);
    }
    return Sweep(path, std::vector(path.size(), tubeRadius), tubeSides);
}

Mesh Lathe(std::vector<Vector2> outline, int sides)
{
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    std::vector<Vector2> closed = outline;
    // Closed along the axis, the outline has an area whose sign tells its direction. It must run
    // anticlockwise for normalOf to point outward: going up from (1, 0) to (1, 2) gives (1, 0).
    closed.insert(closed.end(), {{0, outline.back().Y}, {0, outline.front().Y}});
    if (SignedArea(closed) < 0.0f) {
        std::ranges::reverse(outline);
    }
    const auto normalOf = [&](std::size_t segment) {
        const Vector2 along = (outline[segment + 1] - outline[segment]).Normalized();
        return Vector2{along.Y, -along.X};
    };
    std::vector<ProfilePoint> profile;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vector2 own = normalOf(i);
        // On the axis, a segment's neighbour is its own mirror image.
        const auto atEnd = [&](Vector2 point) { return point.X == 0.0f ? Vector2{-own.X, own.Y} : own; };
        const Vector2 before = i > 0 ? normalOf(i - 1) : atEnd(outline[i]);
        const Vector2 after = i + 2 < outline.size() ? normalOf(i + 1) : atEnd(outline[i + 1]);
        profile.push_back({outline[i], CornerNormal(own, before)});
        // In a smooth corner this point equals the first one of the next segment, and Revolve
        // merges them. In a crease their normals differ and both stay.
        profile.push_back({outline[i + 1], CornerNormal(own, after)});
    }
    return Revolve(std::move(profile), sides);
}

Mesh Tube(std::span<const Vector3> path, std::span<const float> radii, int sides)
{
    // A path of many points is smooth as it is.
    const int steps = path.size() == 2 || path.size() > 8 ? 1 : TUBE_STEPS;
    std::vector<Vector3> points;
    std::vector<float> widths;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(Spline(path, i, t));
            // The curve can dip below its values: radii 1, 0, 0 give about -0.07 a third into the
            // second stretch.
            widths.push_back(std::max(Spline(radii, i, t), 0.0f));
        }
    }
    points.push_back(path.back());
    widths.push_back(radii.back());
    return Sweep(points, widths, sides);
}

} // namespace Engine::Shapes
