#include "content/boot/SaveNotice.h"

#include "content/scenes/SceneBasics.h"
#include "content/ui/Builder.h"
#include "content/ui/Icons.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Time.h"
#include "engine/ui/TransitionGuard.h"

#include <cerrno>

using namespace Engine;

namespace Content {

namespace {

/// Long enough to be read in a battle, short enough not to hide its top for long. Real time, since battles slow it.
constexpr float SHOWN_SECONDS = 8.0f;
constexpr float MAX_WIDTH = 1100.0f;
constexpr float ICON_SIZE = 130.0f;
constexpr float ICON_SHARE = 0.7f; ///< Of its round badge.

/// Shows its banner when saving begins to fail, for a while or until saving works again.
class SaveNotice final : public Component {
public:
    Ref<SceneObject> Banner;
    Ref<TextBlock> Message;

private:
    void Update() override
    {
        const std::error_code failure = SaveStore::Failure();
        const bool isFailing = static_cast<bool>(failure);
        if (isFailing && !_wasFailing) {
            Message->SetText(Explain(failure));
            Banner->SetActive(true);
            _hideTime = Time::RealNow() + SHOWN_SECONDS;
        } else if (!isFailing || Time::RealNow() >= _hideTime) {
            Banner->SetActive(false);
        }
        _wasFailing = isFailing;
    }

    static const char* Explain(std::error_code failure)
    {
        if (failure == std::errc::no_space_on_device || failure.value() == EDQUOT) {
            return "The device is full. Free some space, and your progress is saved again.";
        }
        return "The game cannot write to its save folder. It keeps trying while you play.";
    }

    bool _wasFailing = false;
    float _hideTime = 0.0f;
};

} // namespace

void AddSaveNotice()
{
    const UiTheme& theme = Theme();
    const auto screen = Ui::Builder::Screen("SaveNotice", ScreenOrder::NOTICES);
    screen.Object().KeepAcrossLoads();
    const auto banner = screen.Panel("SaveProblem", theme.Red)
                            .Size(Ui::FILL, Ui::FIT)
                            .MaxWidth(MAX_WIDTH)
                            .At(Align::Top, 0, -(theme.TopBarHeight + theme.Gap))
                            .Margin(Insets::Symmetric(theme.Gap * 2, 0))
                            .Padding({40, 40, 32, 40})
                            .AsRow(theme.Gap * 1.5f)
                            .PopsIn()
                            .Hidden();
    // It comes up unasked, over whatever was being tapped, and a tap sends it away: neither tap may act beneath it.
    banner.Add<TransitionGuard>();
    banner.OnClick([&object = banner.Object()] { object.SetActive(false); });
    banner.Shape("Badge", theme.Ink, INFINITE).Size(ICON_SIZE).Icon(Icons::Alert, ICON_SIZE * ICON_SHARE);
    const auto words = banner.Column("Words", theme.Gap / 2).Width(Ui::FILL);
    words.Label("Progress cannot be saved", theme.HeadingFont)
        .Width(Ui::FILL)
        .Tint(theme.GoldText)
        .TextAlign(Align::Left);
    const auto message = words.Label("", theme.SmallFont).Width(Ui::FILL).Wrapped().TextAlign(Align::Left);

    auto& notice = screen.Add<SaveNotice>();
    notice.Banner = banner.Object();
    notice.Message = message.Get<TextBlock>();
}

} // namespace Content
