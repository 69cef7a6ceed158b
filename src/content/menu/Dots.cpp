/*
 * Builds the two dots in a floating holder and hands the flags that switch them to one controller
 * on that holder.
 */
#include "content/menu/Dots.h"

#include "game/menus/widgets/NotifyController.h"

using namespace Torvelin;

namespace Content {

Dots Dots::Add(const Ui::Builder& parent)
{
    const auto holder = parent.Group("Dots").Floating();
    return {holder, holder.Dot("RedDot"), holder.Dot("PinkDot", Theme().Pink)};
}

void Dots::Follow(const std::vector<BoolRef*>& red, const std::vector<BoolRef*>& pink) const
{
    // Reuses the controller of an earlier call, so Follow({a}) and then Follow({b}) leaves both a
    // and b in the red list.
    auto& notify = Holder.Object().GetOrAdd<Game::NotifyController>();
    notify.RedDot = Red;
    notify.PinkDot = Pink;
    notify.RedDotRefs.insert(notify.RedDotRefs.end(), red.begin(), red.end());
    notify.PinkDotRefs.insert(notify.PinkDotRefs.end(), pink.begin(), pink.end());
}

} // namespace Content
