/*
 * Turns an arena's description into checked positions for terraces, cover, loot, pads, spawn
 * points and trails, and answers questions about the ground. Entries give places as an angle and a
 * distance from the centre, and a ring repeats one entry at even turns. Apart from trails,
 * whatever is placed claims its footprint, and later entries are checked against those claims. The
 * order of the lists therefore matters: later points are lifted onto the terraces, and spawn
 * points are compared by the loot near them.
 */
#include "content/battle/world/ArenaLayout.h"

#include "content/battle/resources/PropParts.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetNode.h"

#include <algorithm>
#include <map>

using namespace Engine;

namespace Content {

namespace {

constexpr int MAX_RING = 64;
/// Metres. The ground, the scatter and the navigation graph all grow with the arena's area.
constexpr Bounds<float> RADIUS{10.0f, 150.0f};
/// Metres that a jump pad throws a fighter up: higher, and the flight outlasts a battle's end.
constexpr Bounds<float> PAD_HEIGHT{0.5f, 30.0f};
/// Metres across a path on the ground.
constexpr Bounds<float> TRAIL_WIDTH{0.1f, 50.0f};

// What the models take up.
constexpr float ROCK_RADIUS = 1.1f;
constexpr float TREE_RADIUS = 0.65f;
constexpr Vector2 WALL_HALF_SIZE{2.0f, 0.55f};
constexpr float PICK_UP_RADIUS = 0.5f;
constexpr float PAD_RADIUS = 1.2f;
constexpr float FIGHTER_RADIUS = 0.5f;

/// A narrower gap between solids is not on the navigation graph, yet looks like a way through.
constexpr float MIN_PASSAGE = 1.6f;
/// Lower is a kerb to the bots; higher, and level shots pass over the heads below.
constexpr float MIN_TERRACE_HEIGHT = 0.5f;
constexpr float MAX_TERRACE_HEIGHT = 1.0f;
constexpr float MIN_RAMP_SIDE = 2.5f;
constexpr float TERRACE_ROUNDING = 1.4f;
/// Resources this near a spawn point count as its own.
constexpr float HOME_RADIUS = 10.0f;

/// Reads a layout entry by entry, checking each against all that came before.
class LayoutReader {
public:
    explicit LayoutReader(ArenaLayout& layout) : _layout(layout) {}

    void ReadTerrace(const AssetNode& entry, float turn)
    {
        // Only the centre and the yaw of this placing last; the size and the rounding are filled
        // in below, hence the radius of 0.
        Terrace terrace{Place(entry, turn, 0), entry["Height"].FloatIn(MIN_TERRACE_HEIGHT, MAX_TERRACE_HEIGHT), {}};
        // The least side is 2 * 1.4 + 2.5 = 5.3, which leaves 2.5 of straight edge between the
        // rounded corners, the width of the narrowest ramp.
        terrace.Area.HalfSize = ReadSize(entry["Size"], 2 * TERRACE_ROUNDING + MIN_RAMP_SIDE) / 2;
        terrace.Area.Rounding = TERRACE_ROUNDING;
        const Vector2 ramp = ReadSize(entry["Ramp"], MIN_RAMP_SIDE) / 2;
        entry["Ramp"].Check(ramp.X <= terrace.Area.HalfSize.Y - TERRACE_ROUNDING, "a ramp that fits the terrace's end");

        std::vector<Footprint> areas{terrace.Area};
        for (const float side : {-1.0f, 1.0f}) {
            // The centre lies half a ramp's length past the edge, so that the head touches the
            // terrace: with half sizes of 5 and 2, the ramp runs from 9 in to 5. The yaw turns its
            // z axis inwards, the way it climbs.
            const Vector3 center = terrace.Area.ToWorld({side * (terrace.Area.HalfSize.X + ramp.Y), 0, 0});
            areas.push_back({center, terrace.Area.Yaw - side * FULL_TURN / 4, ramp});
            terrace.Ramps.push_back({areas.back(), terrace.Height});
        }
        // All three are checked before any is claimed, since the ramps touch their terrace and
        // would fail the passage check against it.
        for (const Footprint& area : areas) {
            CheckRoom(entry, area, true);
        }
        for (const Footprint& area : areas) {
            _claims.push_back({area, true});
        }
        _layout.Terraces.push_back(std::move(terrace));
    }

    void ReadCover(const AssetNode& entry, float turn)
    {
        const auto kind = entry["Kind"].Enum<CoverKind>();
        Footprint area = Place(entry, turn, kind == CoverKind::Rock ? ROCK_RADIUS : TREE_RADIUS);
        if (kind == CoverKind::Wall) {
            area = {area.Center, area.Yaw, WALL_HALF_SIZE};
        }
        _layout.Cover.push_back({kind, Claim(entry, area, true)});
    }

    void ReadLoot(const AssetNode& entry, float turn)
    {
        LootSpot spot{entry["Kind"].Enum<LootKind>(), {}};
        const float radius = spot.IsSolid() ? OBSTACLE_RADIUS : PICK_UP_RADIUS;
        spot.Area = Claim(entry, Place(entry, turn, radius), spot.IsSolid());
        _layout.Loot.push_back(spot);
    }

    void ReadPad(const AssetNode& entry, float turn)
    {
        PadSpot pad{Claim(entry, Place(entry, turn, PAD_RADIUS), false), ReadPoint(entry["To"], turn),
                    ReadFloat(entry["Height"], PAD_HEIGHT)};
        // The landing is claimed as well, so that no cover, loot or spawn point may overlap it.
        Claim(entry["To"], Footprint::Circle(pad.Landing, PAD_RADIUS), false);
        entry["To"].Check(pad.Landing.Flat().Length() < pad.Area.Center.Flat().Length(),
                          "a landing nearer the centre than its pad, so that it throws nobody into the lava");
        const Vector3 way = pad.Landing - pad.Area.Center;
        // Measured from z towards x: a way of (1, 0, 0) gives 90. A circle covers the same ground
        // at any yaw, so the claim above still holds.
        pad.Area.Yaw = std::atan2(way.X, way.Z) * RAD_TO_DEG;
        _layout.Pads.push_back(pad);
    }

    /// After the loot.
    void ReadSpawn(const AssetNode& entry, float turn)
    {
        Footprint spawn = Claim(entry, Place(entry, turn, FIGHTER_RADIUS), false);
        // Place faces things away from the centre, so half a turn makes a fighter look towards it,
        // unless the entry has a turn of its own.
        spawn.Yaw += FULL_TURN / 2;
        _layout.Spawns.push_back(spawn);
        // The first spawn point is compared with itself and passes; each later one must match it
        // kind by kind.
        entry.Check(ResourcesNear(spawn) == ResourcesNear(_layout.Spawns.front()),
                    Format("the same resources within {} units of every spawn point", HOME_RADIUS));
    }

    void ReadTrail(const AssetNode& entry, float turn)
    {
        const Vector3 from = ReadPoint(entry["At"], turn).Flat();
        const Vector3 to = entry["To"].Exists() ? ReadPoint(entry["To"], turn).Flat() : from;
        _layout.Trails.push_back({from, to, ReadFloat(entry["Width"], TRAIL_WIDTH)});
    }

private:
    /// Ground that is spoken for.
    struct Claimed {
        Footprint Area;
        bool IsSolid = false;
    };

    static Vector2 ReadSize(const AssetNode& node, float least)
    {
        const Vector2 size = node.Vector2();
        node.Check(std::min(size.X, size.Y) >= least, Format("sides of at least {}", least));
        return size;
    }

    Vector3 ReadPoint(const AssetNode& node, float turn) const
    {
        const Vector2 polar = node.Vector2();
        return _layout.OnGround(Polar(polar.X + turn, polar.Y));
    }

    Footprint Place(const AssetNode& entry, float turn, float radius) const
    {
        // The bearing is part of the yaw, so the copies of a ring all stand alike towards the
        // centre: a ring of 4 at 30 degrees gives 30, 120, 210 and 300.
        const float yaw = entry["At"].Vector2().X + turn + entry["Turn"].Float(0.0f);
        return Footprint::Circle(ReadPoint(entry["At"], turn), radius, yaw);
    }

    Footprint Claim(const AssetNode& entry, const Footprint& area, bool isSolid)
    {
        // The check comes first, or the area would collide with its own claim.
        CheckRoom(entry, area, isSolid);
        _claims.push_back({area, isSolid});
        return area;
    }

    void CheckRoom(const AssetNode& entry, const Footprint& area, bool isSolid) const
    {
        const float margin = isSolid ? MIN_PASSAGE : 0.0f;
        const bool isInside = std::ranges::all_of(
            area.Outline(margin), [this](Vector3 point) { return point.Flat().Length() <= _layout.Radius; });
        entry.Check(isInside, Format("a place at least {} units inside the arena's edge", margin));
        entry.Check(!isSolid || area.DistanceTo({}) >= _layout.DuelRadius, "a place outside the duel circle");

        const bool isClear = std::ranges::all_of(
            _claims, [&](const Claimed& other) { return IsClear(area, other.Area, other.IsSolid ? margin : 0.0f); });
        entry.Check(isClear, Format("a free place, with {} units between any two solid things", MIN_PASSAGE));
    }

    static bool IsClear(const Footprint& area, const Footprint& other, float margin)
    {
        if ((area.Center - other.Center).Flat().Length() > area.Reach() + other.Reach() + margin) {
            return true;
        }
        // A lower footprint under the centre is a terrace, on which a thing needs no gap but must
        // lie entirely. Reach is the half diagonal, so a rock of radius 1.1 has to be about 1.56
        // inside the edge. Only the area being checked may be the upper one, which is another
        // reason to claim terraces first.
        const bool standsOnIt = area.Center.Y > other.Center.Y && other.DistanceTo(area.Center) < 0;
        return standsOnIt ? other.DistanceTo(area.Center) <= -area.Reach() : area.GapTo(other) >= margin;
    }

    std::map<LootKind, int> ResourcesNear(const Footprint& spawn) const
    {
        std::map<LootKind, int> counts;
        for (const LootSpot& spot : _layout.Loot) {
            if (spot.IsResource() && Distance(spot.Area.Center, spawn.Center) <= HOME_RADIUS) {
                ++counts[spot.Kind];
            }
        }
        return counts;
    }

    ArenaLayout& _layout;
    std::vector<Claimed> _claims;
};

} // namespace

std::array<Vector3, 4> Ramp::Corners() const
{
    const auto [x, z] = Area.HalfSize;
    return {Area.ToWorld({-x, 0, -z}), Area.ToWorld({x, 0, -z}), Area.ToWorld({x, Height, z}),
            Area.ToWorld({-x, Height, z})};
}

std::vector<Vector3> Terrace::Outline(float growth, float height) const
{
    // The given height replaces that of the centre and is not added to it.
    Footprint raised = Area;
    raised.Center.Y = height;
    return raised.Outline(growth);
}

void ArenaLayout::Read(const AssetNode& root)
{
    Radius = ReadFloat(root["Radius"], RADIUS);
    DuelRadius = root["DuelRadius"].FloatIn(0, Radius);

    LayoutReader reader(*this);
    // Reads an entry once per copy, turned by an equal share of a circle: a ring of 3 has turns of
    // 0, 120 and 240. Copies that claim ground are checked against each other too.
    const auto readList = [&](std::string_view key, void (LayoutReader::*read)(const AssetNode&, float)) {
        for (const AssetNode& entry : root[key].OptionalItems()) {
            const int copies = entry["Ring"].Exists() ? entry["Ring"].IntIn(1, MAX_RING) : 1;
            for (int copy = 0; copy < copies; ++copy) {
                (reader.*read)(entry, FULL_TURN * static_cast<float>(copy) / static_cast<float>(copies));
            }
        }
    };
    readList("Terraces", &LayoutReader::ReadTerrace);
    readList("Cover", &LayoutReader::ReadCover);
    readList("Loot", &LayoutReader::ReadLoot);
    readList("Pads", &LayoutReader::ReadPad);
    readList("Spawns", &LayoutReader::ReadSpawn);
    readList("Trails", &LayoutReader::ReadTrail);
    root["Spawns"].Check(!Spawns.empty(), "at least one spawn point");
}

Vector3 ArenaLayout::OnGround(Vector3 point) const
{
    // The edge counts as on the terrace. Ramps are not looked at, so a point on a ramp alone gets
    // height 0.
    const auto terrace =
        std::ranges::find_if(Terraces, [point](const Terrace& each) { return each.Area.DistanceTo(point) <= 0; });
    return {point.X, terrace == Terraces.end() ? 0.0f : terrace->Height, point.Z};
}

float ArenaLayout::DistanceToTrail(Vector3 point) const
{
    float nearest = INFINITE;
    for (const Trail& trail : Trails) {
        const Vector3 way = trail.To - trail.From;
        // A clearing has no direction, and the division would be zero by zero.
        const float along = way == Vector3::Zero() ? 0.0f : Dot(point - trail.From, way) / way.SqrLength();
        // Taking off half the width turns the distance to the middle line into one to the edge: 3
        // from the middle of a trail 4 wide is 1. Without trails the result stays INFINITE.
        nearest = std::min(nearest, Distance(point.Flat(), Lerp(trail.From, trail.To, along)) - trail.Width / 2);
    }
    return nearest;
}

} // namespace Content
