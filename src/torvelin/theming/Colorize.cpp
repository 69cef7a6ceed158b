/*
 * Applies theme colours to UI blocks, singly or by group: a group lists the groups nested below
 * it, then writes its colour into the colorizers that none of them covers and has each apply it in
 * its own shade.
 */
#include "torvelin/theming/Colorize.h"

#include "engine/ui/UiBlock2D.h"
#include "torvelin/extensions/ColorExtensions.h"

using namespace Engine;

namespace Torvelin {

void UIColorize::ApplyColor()
{
    if (!ColorImage) {
        ColorImage = GetComponent<UiBlock>();
    }
    if (ColorImage) {
        ColorImage->Color = ColorExtensions::GetShadedColor(UiColor, Shade);
    }
}

void UiColorizeGradient::ApplyColors()
{
    if (const Ref<UiBlock2D> block = GetComponent<UiBlock2D>()) {
        block->Gradient.Color = ColorExtensions::GetShadedColor(UiColor, Shade).WithAlpha(Alpha);
    }
}

void UiColorizeGroup::GetChildGroups()
{
    _children = GetComponentsInChildren<UiColorizeGroup>(Inactive::Include);
    // The search also finds this group, which would then count as a nested owner of what lies
    // below it.
    std::erase(_children, Ref(*this));
}

bool UiColorizeGroup::IsOwnedByChildGroup(const Component& component) const
{
    return std::ranges::any_of(_children, [&](const Ref<UiColorizeGroup>& group) {
        return component.GetTransform().IsUnder(group->GetTransform());
    });
}

template <class Colorizer>
void UiColorizeGroup::Recolor(void (Colorizer::*apply)())
{
    for (const Ref<Colorizer>& colorizer : GetComponentsInChildren<Colorizer>(Inactive::Include)) {
        if (!colorizer->IgnoreGroup && !IsOwnedByChildGroup(*colorizer)) {
            // Replaces a colour set on the colorizer itself; IgnoreGroup is the way to keep one.
            colorizer->UiColor = UiColor;
            ((*colorizer).*apply)();
        }
    }
}

void UiColorizeGroup::ApplyColors()
{
    // Listed again, so that groups nested since Created keep their own colorizers.
    GetChildGroups();
    Recolor(&UIColorize::ApplyColor);
    Recolor(&UiColorizeGradient::ApplyColors);
}

} // namespace Torvelin
