/*
 * Builds buttons that offer a rewarded video, and gives them all one shared event for a watched
 * video.
 */
#include "content/ads/VideoButtons.h"

#include "content/ui/Icons.h"
#include "content/wiring/Wiring.h"
#include "engine/core/Static.h"
#include "game/menus/ads/AdButtons.h"

using namespace Engine;

namespace Content {

namespace {

struct AdEvents {
    Torvelin::GameEvent* Watched = NewEvent("OnRewardedAdWatched");
};

Static<AdEvents> events;

} // namespace

// Returns the builder of the button's face, not of its icon or label, so the caller can go on to
// place the button and add the pay action.
Ui::Builder AddVideoButton(const Ui::Builder& parent, std::string name, std::string_view caption, std::string placement)
{
    const auto face = parent.ButtonFace(std::move(name));
    face.Icon(Icons::Video, 68);
    face.Label(caption).Named("Caption").Size(Ui::FILL, Ui::FILL);

    auto& button = face.Add<Game::TorvelinRewardedButton>();
    button.Colorize = false;
    button.OnRewardedAdWatched = events->Watched;
    button.SetButtonPlacementName(std::move(placement));
    return face;
}

} // namespace Content
