/*
 * Unrolls the tree of a ModelSource into a flat list of nodes, each with the shapes, materials,
 * bones and blend shape names that its mesh will need. Unroller recurses from AddModel through
 * AddCopies, which multiplies an entry by its mirrors, ring and repeats, to AddCopy, which records
 * one copy and goes on to its included model and children. A Context is passed down by value, so
 * what an entry changes reaches its contents but not its siblings. The nodes are the shared state:
 * they grow in the order of the walk, and an entry's On can refer only to those already made.
 */
#include "engine/render/model/ModelLayout.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <ranges>

namespace Engine {

namespace {

constexpr int MAX_INCLUDE_DEPTH = 12;
constexpr int MAX_ENTRIES = 50000;

/// The colours of one file as included somewhere.
struct ColorScope {
    const Palette* Own = nullptr;
    Palette Recolors; ///< Plain values; the first of a name wins.

    Color Resolve(const Paint& paint) const
    {
        // An entry of a palette can only name an earlier one, so one walk backwards follows the whole chain.
        const Paint* current = &paint;
        // Going on from the last find, rather than from the end, also stops an entry that names a
        // shared colour of its own name: the second search finds nothing, and the value stored at
        // reading is used. For Hand = "Skin" and a recolour of Skin, Hand leads to Skin and takes
        // the recoloured value.
        auto entry = Own->rbegin();
        while (!current->Name.empty()) {
            const auto recolor = std::ranges::find(Recolors, current->Name, &Palette::value_type::first);
            if (recolor != Recolors.end()) {
                return recolor->second.Value;
            }
            entry = std::ranges::find(entry, Own->rend(), current->Name, &Palette::value_type::first);
            if (entry == Own->rend()) {
                break;
            }
            current = &(entry++)->second;
        }
        return current->Value;
    }
};

/// What an entry takes from those round it.
struct Context {
    Matrix Space;
    std::size_t Node = 0;
    ShapeLook Look;
    const ColorScope* Colors = nullptr;
    bool SwapsSides = false;
    int IncludeDepth = 0;
};

// Swaps the first "Left" for "Right", or failing that the first "Right" for "Left": "ArmLeft"
// becomes "ArmRight". Names with neither stay as they are.
std::string OtherSide(std::string name)
{
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>("Left", "Right"), {"Right", "Left"}}) {
        if (const std::size_t place = name.find(from); place != name.npos) {
            return name.replace(place, from.size(), to);
        }
    }
    return name;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value)
{
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

ShapeLook Inherit(ShapeLook look, const PieceLook& own, const ColorScope& colors)
{
    // A new base colour drops the inherited top colour, which would otherwise leave a gradient
    // towards the outer entry's colour. The entry's own Top is applied after this, so it survives.
    if (own.Base) {
        look.Base = colors.Resolve(*own.Base);
        look.Top.reset();
    }
    if (own.Top) {
        look.Top = colors.Resolve(*own.Top);
    }
    // Shade multiplies down the tree, unlike the values below, which replace the inherited ones:
    // 0.5 inside 0.8 gives 0.4.
    look.Shade *= own.Shade;
    look.Glow = own.Glow.value_or(look.Glow);
    look.Rough = own.Rough.value_or(look.Rough);
    look.IsFlat = own.IsFlat.value_or(look.IsFlat);
    look.Detail = own.Detail.value_or(look.Detail);
    look.Surface = own.Surface ? own.Surface : look.Surface;
    return look;
}

/// Walks a model's entries and fills in its nodes.
class Unroller {
public:
    explicit Unroller(std::vector<ModelNode>& nodes) : _nodes(nodes) {}

    void AddModel(const ModelSource& source, Context context, Palette recolors)
    {
        // The outermost model counts as the first level, so a model that includes itself ends here
        // at the thirteenth instead of recursing without end.
        if (++context.IncludeDepth > MAX_INCLUDE_DEPTH) {
            throw std::runtime_error("expected a model that does not include itself");
        }
        // Lives on the stack of this call. The contexts pointing to it are used only further down
        // the same recursion.
        const ColorScope colors{&source.Colors, std::move(recolors)};
        context.Colors = &colors;
        AddCopies(source.Root, context);
    }

private:
    void AddCopies(const Piece& piece, Context context)
    {
        // The entry moves to the named node's space and leaves that of the entries round it, but
        // still inherits their look. Inside a mirrored copy the name is switched to the other
        // side, just as AddNode switches the names it gives.
        if (!piece.On.empty()) {
            context.Node = Find(context.SwapsSides ? OtherSide(piece.On) : piece.On);
            context.Space = _nodes[context.Node].Space;
        }
        context.Look = Inherit(context.Look, piece.Look, *context.Colors);

        // Each bit of the counter stands for one letter of MirrorAxes, so all combinations occur.
        // With "XY" there are four: none, X, Y, and both.
        for (unsigned flips = 0; flips < 1U << piece.MirrorAxes.size(); ++flips) {
            const auto sign = [&](char axis) {
                const std::size_t bit = piece.MirrorAxes.find(axis);
                return bit != std::string::npos && (flips >> bit & 1U) != 0 ? -1.0f : 1.0f;
            };
            const Matrix mirrored = context.Space * Matrix::Compose({}, {}, {sign('X'), sign('Y'), sign('Z')});
            Context copy = context;
            // Only a flip of X exchanges left and right, and a second one inside the first
            // restores them.
            copy.SwapsSides = context.SwapsSides != (sign('X') < 0.0f);
            for (int turn = 0; turn < piece.RingCount; ++turn) {
                const Quaternion yaw = Quaternion::Euler(0, 360.0f * turn / piece.RingCount, 0);
                copy.Space = mirrored * Matrix::Compose({}, yaw, Vector3::One());
                for (int step = 0; step < piece.RepeatCount; ++step) {
                    AddCopy(piece, copy);
                    // The step is applied in the space of the copy before, so its turn and scale
                    // add up: the first copy has none, the third has two.
                    copy.Space = copy.Space * piece.RepeatStep.ToMatrix();
                }
            }
        }
    }

    void AddCopy(const Piece& piece, Context context)
    {
        if (++_entryCount > MAX_ENTRIES) {
            throw std::runtime_error(Format("expected at most {} pieces with all their copies", MAX_ENTRIES));
        }
        // Shapes keep the space outside the pose, because the mesh builder applies the pose itself
        // and swaps in another for each blend target. Nodes, includes and children get the space
        // with the pose.
        const Matrix outer = std::exchange(context.Space, context.Space * piece.Pose.ToMatrix());
        if (!piece.NodeName.empty()) {
            context.Node = AddNode(piece, context);
        }
        if (piece.Shape.Kind != ShapeKind::None) {
            const ModelNode& node = _nodes[context.Node];
            // What is in a bone goes to the mesh of the node that owns the bone. The order in
            // which materials first appear here becomes the order of the slots.
            ModelNode& owner = _nodes[node.Owner];
            owner.Shapes.push_back({&piece, outer, context.Look, node.Bone});
            AddOnce(owner.Materials, context.Look.Surface);
            for (const auto& [name, pose] : piece.BlendTargets) {
                AddOnce(owner.BlendShapes, name);
            }
        }
        if (piece.Included != nullptr) {
            // Recolours are settled with the including file's colours before its scope is left.
            // They go before the ones handed down from outside, so for the same name the nearer
            // include wins.
            Palette recolors;
            for (const auto& [name, paint] : piece.Recolors) {
                recolors.emplace_back(name, Paint{{}, context.Colors->Resolve(paint)});
            }
            recolors.insert(recolors.end(), context.Colors->Recolors.begin(), context.Colors->Recolors.end());
            AddModel(piece.Included->Source(), context, std::move(recolors));
        }
        for (const Piece& child : piece.Pieces) {
            AddCopies(child, context);
        }
    }

    std::size_t AddNode(const Piece& piece, const Context& context)
    {
        const std::size_t index = _nodes.size();
        const std::size_t owner = piece.IsBone ? _nodes[context.Node].Owner : index;
        const Matrix& space = context.Space;
        _nodes.push_back({context.SwapsSides ? OtherSide(piece.NodeName) : piece.NodeName, context.Node,
                          space.Column(3), Quaternion::LookRotation(space.Column(2), space.Column(1)), space,
                          piece.IsHidden, owner});
        // Looked up only after the push, since a node that is not a bone owns itself and would not
        // exist yet. Such a node becomes the first of its own bones, which is why the message
        // allows one fewer.
        std::vector<std::size_t>& bones = _nodes[owner].Bones;
        _nodes[index].Bone = bones.size();
        bones.push_back(index);
        if (bones.size() > Mesh::MAX_BONES) {
            throw std::runtime_error(Format("expected at most {} bones in one mesh", Mesh::MAX_BONES - 1));
        }
        return index;
    }

    /// The latest of that name.
    std::size_t Find(const std::string& name) const
    {
        // Stops before index 0, so the root cannot be named.
        for (std::size_t index = _nodes.size() - 1; index > 0; --index) {
            if (_nodes[index].Name == name) {
                return index;
            }
        }
        throw std::runtime_error(Format("On: expected an earlier node or bone, found \"{}\"", name));
    }

    std::vector<ModelNode>& _nodes;
    int _entryCount = 0;
};

} // namespace

// The shapes point to entries of the source, which therefore has to outlive the layout. The root
// is made by hand as its own first bone, as AddNode does for the others.
ModelLayout::ModelLayout(const ModelSource& source) : Nodes(1)
{
    Nodes.front().Bones = {0};
    Context context;
    context.Look.Surface = &Material::Default();
    Unroller(Nodes).AddModel(source, context, {});
}

bool ModelLayout::IsShown(std::size_t node) const
{
    return node == 0 || (!Nodes[node].IsHidden && IsShown(Nodes[node].Parent));
}

} // namespace Engine
