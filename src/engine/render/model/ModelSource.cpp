/*
 * Reads a model's asset file into a ModelSource: its palette, shadow and icon settings, and the
 * tree of its pieces. ReadModelSource reads the palette first, because every colour in the tree is
 * looked up in it, then PieceReader descends through ReadContents and ReadPiece, which call each
 * other for nested Pieces. Copies, includes and inherited looks are only written down here, and
 * ModelLayout works them out later. Values are checked against their ranges on the way, with
 * messages that say what was expected.
 */
#include "engine/render/model/ModelSource.h"

#include "engine/assets/AssetNode.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace Engine {

namespace {

// Holds for a ring and for a repeat separately. Their product, and the nesting of entries, is
// limited by MAX_ENTRIES in the layout.
constexpr int MAX_COPIES = 256;
/// Metres from a model's origin, and times its size. Whole arenas are made of pieces, never one model.
constexpr float MODEL_REACH = 100.0f;
constexpr int MIN_DETAIL = 3;
constexpr int MAX_DETAIL = 128;
/// A box's bevel when none is given: this share of its shortest side, up to a limit.
constexpr float BEVEL_SHARE = 0.15f;
constexpr float MAX_DEFAULT_BEVEL = 0.08f;

constexpr std::pair<std::string_view, ShapeKind> SHAPE_KEYS[] = {
    {"Box", ShapeKind::Box},           {"Sphere", ShapeKind::Sphere},   {"Capsule", ShapeKind::Capsule},
    {"Cylinder", ShapeKind::Cylinder}, {"Cone", ShapeKind::Cone},       {"Torus", ShapeKind::Torus},
    {"Lathe", ShapeKind::Lathe},       {"Extrude", ShapeKind::Extrude}, {"Tube", ShapeKind::Tube}};

Vector2 OneOrTwo(const AssetNode& node) { return node.IsNumber() ? Vector2{1, 1} * node.Float() : node.Vector2(); }

Vector3 OneOrThree(const AssetNode& node) { return node.IsNumber() ? Vector3::One() * node.Float() : node.Vector3(); }

/// Later palettes are searched first.
Paint ReadPaint(const AssetNode& node, const Palette& shared, const Palette& own)
{
    std::string text = node.Text();
    if (const std::optional<Color> value = Color::Parse(text)) {
        return {{}, *value};
    }
    for (const Palette* palette : {&own, &shared}) {
        const auto entry = std::ranges::find(*palette, text, &Palette::value_type::first);
        if (entry != palette->end()) {
            // The name is kept beside the value, so that a model including this one can still
            // recolour it. The value is what remains when no recolour applies and the name comes
            // from the shared palette.
            return {std::move(text), entry->second.Value};
        }
    }
    node.Check(false, "\"#RRGGBB\" or a colour of the palette");
    return {};
}

/// A place or a size, no farther than MODEL_REACH on any axis.
Vector3 Near(const AssetNode& node, Vector3 value)
{
    const float farthest = std::max({std::abs(value.X), std::abs(value.Y), std::abs(value.Z)});
    node.Check(farthest <= MODEL_REACH, Format("at most {} on each axis", MODEL_REACH));
    // A value out of reach is replaced by zero, so it does not get into the model.
    return farthest <= MODEL_REACH ? value : Vector3();
}

Vector2 Near(const AssetNode& node, Vector2 value)
{
    const Vector3 near = Near(node, Vector3{value.X, value.Y, 0.0f});
    return {near.X, near.Y};
}

Vector3 NearOr(const AssetNode& node, Vector3 fallback)
{
    return node.Exists() ? Near(node, node.Vector3()) : fallback;
}

// What the node leaves out keeps the value of the pose passed in. For a blend target that is the
// piece's own pose, so the target lists only what changes.
PiecePose ReadPose(const AssetNode& node, PiecePose pose, bool hasEnds)
{
    pose.At = NearOr(node["At"], pose.At);
    pose.Turn = node["Turn"].Vector3(pose.Turn);
    if (const AssetNode scale = node["Scale"]; scale.Exists()) {
        pose.Scale = Near(scale, OneOrThree(scale));
    }
    if (hasEnds) {
        if (const AssetNode height = node["Height"]; height.Exists()) {
            // Height centres the shape on its origin: 2 puts the ends at 1 and -1. From and To are
            // read afterwards, so either can still move its own end.
            pose.To = Vector3::Up() * (height.FloatIn(0.0f, MODEL_REACH) * 0.5f);
            pose.From = -pose.To;
        }
        pose.From = NearOr(node["From"], pose.From);
        pose.To = NearOr(node["To"], pose.To);
    }
    return pose;
}

std::vector<Vector2> ReadOutline(const AssetNode& node, std::size_t leastPoints)
{
    std::vector<Vector2> points;
    for (const AssetNode& item : node.Items()) {
        points.push_back(Near(item, item.Vector2()));
    }
    node.Check(points.size() >= leastPoints, Format("at least {} points", leastPoints));
    return points;
}

void ReadPath(const AssetNode& node, PieceShape& shape)
{
    for (const AssetNode& item : node.Items()) {
        const std::vector<AssetNode> numbers = item.Items();
        // A malformed item adds neither a point nor a radius, which keeps the two lists the same
        // length. The count is checked before the numbers are indexed.
        if (item.Check(numbers.size() == 4, "[x, y, z, radius]")) {
            shape.Path.push_back(Near(item, Vector3{numbers[0].Float(), numbers[1].Float(), numbers[2].Float()}));
            shape.PathRadii.push_back(numbers[3].FloatIn(0.0f, MODEL_REACH));
        }
    }
    node.Check(shape.Path.size() >= 2, "at least 2 points");
}

PieceShape ReadMeasures(ShapeKind kind, const AssetNode& value, const AssetNode& entry)
{
    const auto optional = [&](std::string_view key, float fallback, float max) {
        const AssetNode node = entry[key];
        return node.Exists() ? node.FloatIn(0.0f, max) : fallback;
    };
    PieceShape shape{kind};
    if (kind == ShapeKind::Box || kind == ShapeKind::Sphere) {
        shape.Size = Near(value, OneOrThree(value));
        // The shortest side has to be above zero, which also rules out negative sizes on the other
        // axes.
        const float shortest = std::min({shape.Size.X, shape.Size.Y, shape.Size.Z});
        value.Check(shortest > 0.0f, "sizes above zero");
        if (kind == ShapeKind::Sphere) {
            shape.Arc = optional("Arc", 180.0f, 180.0f);
            return shape;
        }
        // A box with a shortest side of 0.2 gets a bevel of 0.2 * 0.15 = 0.03, while one of 1
        // would get 0.15 and is held to 0.08.
        shape.Bevel = optional("Bevel", std::min(shortest * BEVEL_SHARE, MAX_DEFAULT_BEVEL), MODEL_REACH);
        if (const AssetNode taper = entry["Taper"]; taper.Exists()) {
            shape.Taper = Near(taper, OneOrTwo(taper));
        }
    } else if (kind == ShapeKind::Lathe) {
        shape.Outline = ReadOutline(value, 2);
    } else if (kind == ShapeKind::Extrude) {
        shape.Outline = ReadOutline(value, 3);
        const AssetNode depth = entry["Depth"];
        // Wrapped in a vector only to go through the same check of reach as other sizes.
        shape.Size.Z = Near(depth, Vector3{depth.PositiveFloat(), 0.0f, 0.0f}).X;
        shape.Bevel = optional("Bevel", 0.0f, MODEL_REACH);
    } else if (kind == ShapeKind::Tube) {
        ReadPath(value, shape);
    } else {
        // A cone takes one number and gets 0 as its second radius, which lets the mesh builder
        // treat it as a cylinder. For the others one number stands for both radii.
        shape.Radii = Near(value, kind == ShapeKind::Cone ? Vector2{value.Float(), 0.0f} : OneOrTwo(value));
        // One of the two radii may be zero, but not both.
        value.Check(shape.Radii.X >= 0.0f && shape.Radii.Y >= 0.0f && shape.Radii != Vector2(), "a radius above zero");
        shape.Arc = kind == ShapeKind::Torus ? optional("Arc", 360.0f, 360.0f) : 0.0f;
        shape.Bevel = kind == ShapeKind::Cylinder ? optional("Bevel", 0.0f, MODEL_REACH) : 0.0f;
    }
    return shape;
}

PieceShape ReadShape(const AssetNode& entry)
{
    // The order of the table decides when an entry has several of these keys: with both Box and
    // Sphere it becomes a box. Without any of them the entry can still group other pieces or
    // include a model.
    for (const auto& [key, kind] : SHAPE_KEYS) {
        if (const AssetNode value = entry[key]; value.Exists()) {
            return ReadMeasures(kind, value, entry);
        }
    }
    return {};
}

/// Reads the entries of one file, whose colours it knows.
class PieceReader {
public:
    // Keeps references to both palettes, so they have to outlive the reader.
    PieceReader(const Palette& shared, const Palette& own) : _shared(shared), _own(own) {}

    /// What the file's root has in common with an entry.
    void ReadContents(const AssetNode& node, Piece& piece) const
    {
        piece.Look = ReadLook(node);
        for (const AssetNode& item : node["Pieces"].OptionalItems()) {
            piece.Pieces.push_back(ReadPiece(item));
        }
    }

private:
    PieceLook ReadLook(const AssetNode& node) const
    {
        // Keeps "not given" apart from any real value, so that the layout can tell when to
        // inherit. Shade needs no such mark: it multiplies, and its default of 1 changes nothing.
        const auto ifGiven = [&](std::string_view key, auto read) {
            const AssetNode value = node[key];
            return value.Exists() ? std::optional(read(value)) : std::nullopt;
        };
        const auto paint = [this](const AssetNode& value) { return ReadPaint(value, _shared, _own); };
        // The values are matched to the members of PieceLook by position, so their order here has
        // to follow the struct.
        return {ifGiven("Color", paint),
                ifGiven("Top", paint),
                node["Shade"].Float(1.0f),
                ifGiven("Glow", [](const AssetNode& value) { return value.FloatIn(0.0f, 1.0f); }),
                ifGiven("Rough", [](const AssetNode& value) { return value.FloatIn(0.0f); }),
                ifGiven("Flat", [](const AssetNode& value) { return value.Bool(); }),
                ifGiven("Detail", [](const AssetNode& value) { return value.IntIn(MIN_DETAIL, MAX_DETAIL); }),
                node["Material"].OptionalReference<Material>()};
    }

    // The three kinds of copies multiply each other: a Mirror of "XY", a Ring of 6 and a Count of
    // 3 make 4 * 6 * 3 = 72.
    static void ReadCopies(const AssetNode& node, Piece& piece)
    {
        if (const AssetNode mirror = node["Mirror"]; mirror.Exists()) {
            const std::string axes = mirror.Text();
            if (mirror.Check(axes.size() <= 3 && axes.find_first_not_of("XYZ") == axes.npos,
                             "axes out of X, Y and Z")) {
                piece.MirrorAxes = axes;
            }
        }
        if (const AssetNode ring = node["Ring"]; ring.Exists()) {
            piece.RingCount = ring.IntIn(1, MAX_COPIES);
        }
        if (const AssetNode repeat = node["Repeat"]; repeat.Exists()) {
            piece.RepeatCount = repeat["Count"].IntIn(1, MAX_COPIES);
            // Read as a pose without ends, so At, Turn and Scale inside Repeat describe the step
            // from one copy to the next, apart from the entry's own pose.
            piece.RepeatStep = ReadPose(repeat, {}, false);
        }
    }

    Piece ReadPiece(const AssetNode& node) const
    {
        using enum ShapeKind;
        Piece piece;
        piece.Shape = ReadShape(node);
        // The shape has to be read before the pose, since its kind decides whether Height, From
        // and To count.
        const bool hasEnds = piece.Shape.Kind == Capsule || piece.Shape.Kind == Cylinder || piece.Shape.Kind == Cone;
        piece.Pose = ReadPose(node, {}, hasEnds);
        if (piece.Shape.Kind != None) {
            for (const auto& [name, target] : node["Shapes"].OptionalFields()) {
                piece.BlendTargets.emplace_back(name, ReadPose(target, piece.Pose, hasEnds));
            }
        }
        ReadCopies(node, piece);

        // Bone goes before Node: if both are given, Node is not read. Hidden counts only for a
        // named node, not for a bone or an unnamed entry.
        piece.NodeName = node["Bone"].Text("");
        piece.IsBone = !piece.NodeName.empty();
        if (!piece.IsBone) {
            piece.NodeName = node["Node"].Text("");
            piece.IsHidden = !piece.NodeName.empty() && node["Hidden"].Bool(false);
        }
        piece.On = node["On"].Text("");

        if (const AssetNode model = node["Model"]; model.Exists()) {
            piece.Included = model.Reference<Model>();
            for (const auto& [name, value] : node["Palette"].OptionalFields()) {
                // These colours are looked up in the palettes of the including file, while the
                // names on the left are those of the included model.
                piece.Recolors.emplace_back(name, ReadPaint(value, _shared, _own));
            }
        }
        ReadContents(node, piece);
        return piece;
    }

    const Palette& _shared;
    const Palette& _own;
};

} // namespace

Palette ReadPalette(const AssetNode& node, const Palette& known)
{
    Palette palette;
    for (const auto& [name, value] : node.OptionalFields()) {
        // The palette read so far is passed as the file's own, so an entry can refer to known
        // colours and to entries above it, but not below. ColorScope::Resolve relies on this order
        // when it walks backwards. An entry that gives its own name as its value means the known
        // colour of that name.
        palette.emplace_back(name, ReadPaint(value, known, palette));
    }
    return palette;
}

ModelSource ReadModelSource(const AssetNode& root, const Palette& sharedColors)
{
    ModelSource source;
    source.Colors = ReadPalette(root["Palette"], sharedColors);
    source.CastsShadows = root["Shadow"].Bool(true);
    if (const AssetNode icon = root["Icon"]; icon.Exists()) {
        IconView& view = source.Icon;
        // The right side is evaluated before the assignment, so keys that are missing keep the
        // view's defaults.
        view = {icon["Yaw"].Float(view.Yaw), icon["Pitch"].Float(view.Pitch), icon["Roll"].Float(view.Roll),
                icon["Zoom"].Float(view.Zoom), icon["Outline"].Float(view.Outline)};
        // The icon's framing divides by Zoom and by the room the outline leaves, so both have to
        // stay above zero. At an Outline of 4 that room is still 1 - 2 * (0.015 + 0.104) = 0.762.
        icon.Check(view.Zoom > 0.0f && view.Outline >= 0.0f && view.Outline <= 4.0f,
                   "a Zoom above 0 and an Outline of 0 to 4");
    }
    // The root is read for its look and Pieces only; a shape, pose or copies given at the top of
    // the file are not looked at.
    PieceReader(sharedColors, source.Colors).ReadContents(root, source.Root);
    root.Check(!source.Root.Pieces.empty(), "some Pieces");
    return source;
}

} // namespace Engine
