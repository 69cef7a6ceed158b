#include "content/ui/Popup.h"

#include "content/ui/Icons.h"
#include "engine/ui/TransitionGuard.h"

using namespace Engine;
using namespace Torvelin;

namespace Content::Ui {

namespace {

/// Seconds of real time for which a tap beside a new panel is taken for a stray one, not for a wish to close it.
constexpr float BACKDROP_GRACE = 0.8f;

} // namespace

Popup Popup::Add(const Builder& parent, const std::string& name, std::string_view title)
{
    const Popup popup = AddUnwired(parent, name, title);
    popup.Close.OnClick([&root = popup.Root.Object()] { root.SetActive(false); });
    return popup;
}

Popup Popup::AddUnwired(const Builder& parent, const std::string& name, std::string_view title)
{
    const Builder root = parent.Group(name).Floating().Hidden();
    const Builder dimmer = root.Dimmer(name + "Dimmer").Tappable();
    dimmer.Get<TorvelinButton>().ClickScaleEffect = false;

    const Builder panel = root.Panel("Panel").Size(Theme().PopupWidth, FIT).PopsIn();
    const Builder body = panel.Column("Body").Padding({44, 44, 130, 52});
    const Builder ribbon = panel.Ribbon(title).Width(680).Pin(Align::Top);
    const Builder close = panel.IconButton("Close" + name, Icons::Close, Theme().Red).Pin(Align::TopRight, -36, -20);
    auto& guard = root.Get<TransitionGuard>();
    dimmer.OnClick([&guard, &button = close.Get<TorvelinButton>()] {
        if (guard.SecondsShown() >= BACKDROP_GRACE) {
            button.OnClick.Invoke();
        }
    });
    return {root, ribbon.Find("Caption"), body, close};
}

} // namespace Content::Ui
