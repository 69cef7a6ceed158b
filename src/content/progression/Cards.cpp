/*
 * Builds the square cards for items and amounts, each laid out once at 200 units and then scaled
 * to its block. CardTemplate wraps a kind, a size and a caption in a prefab; on instantiation
 * MakeCard picks the builder for that kind. Item cards go through MakeItemCard, which adds the
 * visuals and the controller, and then gain a level, marks and a click as their kind needs. Amount
 * cards start from PlainCard::Make and hand its picture or count to their visuals. Both paths draw
 * on the block that AddFace returns, and its CardFitter keeps the scale right when the block
 * changes size.
 */
#include "content/progression/Cards.h"

#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "engine/ui/Font.h"
#include "engine/ui/ItemView.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"

using namespace Engine;
using namespace Game;
using Content::Ui::Builder;

namespace Content {

namespace {

constexpr float AMOUNT_FONT = 52.0f;
constexpr float LEVEL_FONT = 48.0f;
constexpr float BADGE_SIZE = 60.0f;
/// Lines that a caption's name may take. It keeps within the card's width, so that it never runs into its neighbour's.
constexpr float NAME_LINES = 2.0f;

/// Of a line of the smallest text.
float LineHeight() { return Font::LINE_HEIGHT * Theme().SmallestFont; }

/// Scales a face, which is laid out at NORMAL_CARD, to the block on this object.
class CardFitter final : public Component {
public:
    Ref<UiBlock> Card;
    Ref<Transform> Face;

    // The exchange stores the new size and yields the old one, so the scale is set only on a
    // change. A size of 150 gives 150 / 200 = 0.75.
    void Fit(float size)
    {
        if (std::exchange(_size, size) != size) {
            Face->SetLocalScale(size / NORMAL_CARD);
        }
    }

private:
    // Looks at the block's size again on each update, so a card resized by its layout follows. The
    // shorter side decides, which keeps the face within a block that is not square.
    void LateUpdate() override
    {
        const Vector2 size = Card->CalculatedSize();
        Fit(std::min(size.X, size.Y));
    }

    // Matches a face that has not been scaled yet. A first Fit(200) therefore does nothing, and
    // any other size sets the scale.
    float _size = NORMAL_CARD;
};

/// The block that everything on a card goes in. A captioned card has room beneath it, so that it lines up with others
/// that name an item there.
Builder AddFace(const Builder& root, float size, CardCaption caption = CardCaption::None)
{
    // Room for the name's two lines and one for the rarity. If a line were 30 units high, this
    // would be 90, and a card of size 100 would get a block of 100 by 100 * 290 / 200 = 145.
    const float captionHeight = caption == CardCaption::NameAndRarity ? (NAME_LINES + 1.0f) * LineHeight() : 0.0f;
    const Builder face =
        root.Size(size, size * (NORMAL_CARD + captionHeight) / NORMAL_CARD).Group("Face").Size(NORMAL_CARD);
    auto& fitter = root.Add<CardFitter>();
    fitter.Card = root;
    fitter.Face = face;
    fitter.Fit(size);
    // Without a caption the face itself is the card's block. With one, the face becomes a column
    // and the block is its first child, so callers must draw on what is returned and not look for
    // the face.
    if (captionHeight == 0.0f) {
        return face;
    }
    face.Height(NORMAL_CARD + captionHeight).AsColumn(0);
    return face.Group("Card").Size(NORMAL_CARD);
}

/// Names the item and its rarity beneath a captioned card.
void AddCaption(const Builder& card, EquipmentVisualCore& visuals)
{
    // The caption belongs in the face's column, beside the card's block and not in it. This holds
    // only for a block that AddFace made with a caption, since otherwise the parent is the card's
    // root.
    const Builder face(*card.Object().Parent());
    visuals.NameText = face.Label("", Theme().SmallestFont).Width(NORMAL_CARD).Wrapped();
    visuals.RarityText = face.Label("", Theme().SmallestFont);
}

/// A round sign on a corner of the face.
Builder AddBadge(const Builder& face, std::string name, Align corner)
{
    constexpr float INSET = 22.0f;
    const Vector2 shift = AlignedPoint(corner) * (-2.0f * INSET);
    return face.Shape(std::move(name), Color::White(), INFINITE)
        .Size(BADGE_SIZE)
        .Outlined()
        .Pin(corner, shift.X, shift.Y);
}

// A mark starts hidden; the card's visuals get a reference to it and decide when it shows. The
// glyph takes 0.66 of the badge, about 40 of its 60 units.
Builder AddMark(const Builder& face, std::string name, Align corner, const Icons::Picture& glyph, const Swatch& swatch)
{
    const Builder mark = AddBadge(face, std::move(name), corner).Paint(swatch).Hidden();
    mark.Icon(glyph, BADGE_SIZE * 0.66f);
    return mark;
}

Builder AddEquippedMark(const Builder& face)
{
    return AddMark(face, "IsEquipped", Align::BottomLeft, Icons::Tick, {Theme().Text, Theme().MutedText, Theme().Ink});
}

/// Draws the eye to something that can be done with the item.
Builder AddHint(const Builder& face, std::string name, const Icons::Picture& glyph, const Swatch& swatch)
{
    return AddMark(face, std::move(name), Align::TopRight, glyph, swatch).Pulses(0.1f);
}

// Returns the label of the number alone. Whoever sets the level writes just the digits, and the
// "Lv." before them stays as it is.
Builder AddLevel(const Builder& face)
{
    const Builder plate = face.Row("Level", 2).Size(Ui::FIT, LEVEL_FONT).At(Align::BottomRight, -18, 20);
    plate.Label("Lv.", Theme().SmallestFont).At(Align::Center, 0, -4);
    return plate.Label("1", LEVEL_FONT);
}

/// What every item card has.
template <class Visuals>
struct ItemCard {
    // The visuals on the card's item view, through which a kind's maker hands over its extra
    // widgets.
    Visuals& Shown;
    // The block to add marks and covers to, at the scale of a 200-unit card.
    Builder Face;
    Builder Category;
};

// The type of the visuals is taken from what the controller's GetVisuals() returns, so a kind is
// chosen by its controller alone and the two cannot be mismatched. The expression is never
// evaluated, so no controller is made for it.
template <class Controller>
auto MakeItemCard(const Builder& root, float size, CardCaption caption = CardCaption::None)
{
    using Visuals = std::remove_reference_t<decltype(std::declval<Controller>().GetVisuals())>;
    auto& visuals = root.Add<ItemView>().SetVisuals<Visuals>();
    root.Add<Controller>().Visuals = visuals;
    visuals.RarityColors = Progression().RarityColors;
    visuals.CategoryIconLibrary = Progression().CategoryIcons;

    const Builder face = AddFace(root, size, caption);
    if (caption != CardCaption::None) {
        AddCaption(face, visuals);
    }
    // The frame goes on the block before the picture, the badge and all later marks, so that they
    // lie over it.
    visuals.ItemBg = face.Icon(Icons::CardCommon, NORMAL_CARD).Named("Frame");
    visuals.IconImage = face.Icon(nullptr, 156).At(Align::Center, 0, 8);
    const Builder category = AddBadge(face, "Category", Align::TopLeft);
    // The badge's disc takes part in the colouring by rarity, while the icon on it is set
    // separately as the category's image.
    visuals.ColorizeImages.push_back(category);
    visuals.CategoryImage = category.Icon(nullptr, BADGE_SIZE * 0.64f);
    return ItemCard<Visuals>{visuals, face, category};
}

template <class Controller>
auto MakeLevelledCard(const Builder& root, float size, CardCaption caption = CardCaption::None)
{
    const auto card = MakeItemCard<Controller>(root, size, caption);
    card.Shown.LevelText = AddLevel(card.Face);
    return card;
}

template <class Controller>
auto MakeInfoButton(const Builder& root, float size)
{
    const auto card = MakeLevelledCard<Controller>(root, size);
    // The whole card is the button. Get finds the controller only because MakeLevelledCard has
    // already added it to this root.
    root.OnClick(root.Get<Controller>(), &Controller::OpenInfoPanel);
    return card;
}

void MakeInventoryCard(const Builder& root, float size)
{
    const auto card = MakeInfoButton<InventoryEquipmentVisualController>(root, size);
    card.Shown.CanEquipIcon = AddHint(card.Face, "CanEquip", Icons::Alert, Theme().Red);
    card.Shown.IsEquippedIcon = AddEquippedMark(card.Face);
}

void MakeSlotCard(const Builder& root, float size)
{
    const auto card = MakeInfoButton<SlotEquipmentVisualController>(root, size);
    card.Shown.CanUpgradableUI = AddHint(card.Face, "CanUpgrade", Icons::MarkUpgrade, Theme().Green);
}

void MakeForgeCard(const Builder& root, float size)
{
    const auto card = MakeLevelledCard<ForgeEquipmentVisualController>(root, size);
    card.Shown.Button =
        root.OnClick(root.Get<ForgeEquipmentVisualController>(), &ForgeEquipmentVisualController::AddToForgePool);
    // A disabled card keeps its normal look here, because the covers below do the dimming and tell
    // apart a card that cannot join from one already selected.
    card.Shown.Button->DimOnDisable = false;
    card.Shown.CategoryImageParent = card.Category;
    card.Shown.IsEquippedIcon = AddEquippedMark(card.Face);
    card.Shown.CanMergeIcon = AddHint(card.Face, "CanMerge", Icons::MarkMerge, Theme().Orange);

    // Both covers come after the marks, so that they lie over the equipped and merge signs too.
    card.Shown.CannotJoinCover = card.Face.Shape("CannotJoin", Theme().Dimmer, Theme().CardRadius).Hidden();
    const Builder cover = card.Face.Shape("IsSelected", Theme().Dimmer, Theme().CardRadius).Hidden();
    cover.Icon(Icons::Tick, 110);
    card.Shown.IsSelectedIcon = cover;
}

void MakeForgeSlotCard(const Builder& root, float size)
{
    const auto card = MakeLevelledCard<ForgeSlotEquipmentVisualController>(root, size);
    root.OnClick(root.Get<ForgeSlotEquipmentVisualController>(),
                 &ForgeSlotEquipmentVisualController::RemoveFromForgePool);
    card.Shown.IsEquippedIcon = AddEquippedMark(card.Face);
}

template <class Visuals>
void MakeMoneyCard(const Builder& root, const Icons::Picture& icon, float size, CardCaption caption)
{
    // The right side of an assignment is evaluated first, so the plain card is built before the
    // item view is added, the same order as for keys and tokens.
    root.Add<ItemView>().SetVisuals<Visuals>().CountText = PlainCard::Make(root, icon, size, caption).Count;
}

void MakeKeyCard(const Builder& root, float size, CardCaption caption)
{
    const PlainCard card = PlainCard::Make(root, Icons::KeyBronze, size, caption);
    auto& visuals = root.Add<ItemView>().SetVisuals<KeyVisual>();
    visuals.ImageLibrary = Progression().KeyImages;
    visuals.ImageBlock = card.Icon;
    visuals.AmountTextBlock = card.Count;
}

void MakeTokenCard(const Builder& root, float size, CardCaption caption)
{
    const PlainCard card = PlainCard::Make(root, Icons::TokenAny, size, caption);
    auto& visuals = root.Add<ItemView>().SetVisuals<UpgradeTokenVisual>();
    visuals.IconBlock = card.Icon;
    visuals.CountText = card.Count;
}

// The caption reaches the forge result, the reward panel and the four amounts; the other kinds are
// built without one whatever is asked. There is no default case, so a new kind needs its own here
// or its object stays empty.
void MakeCard(const Builder& root, CardKind kind, float size, CardCaption caption)
{
    switch (kind) {
    case CardKind::Forge:
        return MakeForgeCard(root, size);
    case CardKind::ForgeResult:
        MakeLevelledCard<ForgeResultEquipmentVisualController>(root, size, caption);
        return;
    case CardKind::ForgeSlot:
        return MakeForgeSlotCard(root, size);
    case CardKind::InfoPanel:
        MakeItemCard<InfoPanelEquipmentVisualController>(root, size);
        return;
    case CardKind::Inventory:
        return MakeInventoryCard(root, size);
    case CardKind::RewardPanel:
        MakeItemCard<RewardPanelEquipmentVisualController>(root, size, caption);
        return;
    case CardKind::Salvage:
        MakeLevelledCard<SalvageEquipmentVisualController>(root, size);
        return;
    case CardKind::Slot:
        return MakeSlotCard(root, size);
    case CardKind::Coin:
        return MakeMoneyCard<CoinVisual>(root, Icons::CoinStack, size, caption);
    case CardKind::Gem:
        return MakeMoneyCard<GemVisual>(root, Icons::GemCluster, size, caption);
    case CardKind::Key:
        return MakeKeyCard(root, size, caption);
    case CardKind::Token:
        return MakeTokenCard(root, size, caption);
    }
}

// Gives "CoinCard" for Coin. The name comes from the enum's list of names, so a kind has to be
// entered there as well.
std::string NameOf(CardKind kind) { return Format("{}Card", EnumName(kind)); }

} // namespace

// The arguments are captured by value, since the prefab may be instantiated many times after this
// call has returned.
Prefab CardTemplate(CardKind kind, float size, CardCaption caption)
{
    return {NameOf(kind),
            [kind, size, caption](SceneObject& object) { MakeCard(Builder(object), kind, size, caption); }};
}

Builder AddCard(const Builder& parent, CardKind kind, float size)
{
    return Builder(CardTemplate(kind, size).Instantiate(&parent.Object().GetTransform()));
}

// Returns the root and not the face, so that a caller can place the card as a whole, while the
// picture and the count are parts within the scaled face.
PlainCard PlainCard::Make(const Builder& root, const Icons::Picture& icon, float size, CardCaption caption)
{
    const Builder face = AddFace(root, size, caption);
    face.Icon(Icons::CardPlain, NORMAL_CARD).Named("Frame");
    const Builder picture = face.Icon(icon, 138).At(Align::Center, 0, 18);
    const Builder count = face.Label("", AMOUNT_FONT).Named("Count").Size(172, 60).At(Align::Bottom, 0, 14);
    return {root, picture, count};
}

PlainCard PlainCard::MakeXp(const Ui::Builder& root, float size, CardCaption caption)
{
    const PlainCard card = Make(root, Icons::Xp, size, caption);
    // The tag is a child of the picture, so it keeps its place on the star at any card size.
    card.Icon.Label("XP", AMOUNT_FONT).At(Align::TopLeft, -16, 12).Tint(Theme().GoldText);
    return card;
}

} // namespace Content
