/*
 * Keeps the hint line in one shared record, which Initialize fills from the block and its children
 * and the static calls then work on.
 */
#include "torvelin/hud/InfoBar.h"

#include "engine/ui/TextBlock.h"

using namespace Engine;

namespace Torvelin {

void InfoBar::Initialize()
{
    _bar->Object = GetTransform().Child(0).GetObject();
    // Inactive children count too, because the bar may already be hidden when this runs.
    _bar->Text = GetComponentInChildren<TextBlock>(Inactive::Include);
    _bar->Sprites = GetComponentsInChildren<InfoBarSprite>(Inactive::Include);
    _bar->Block = GetComponent<UiBlock>();
    // Comes last because it hides the object just stored and clears the shared flag.
    DeactivateInfoBar();
}

void InfoBar::ActivateInfoBar(const std::string& info, InfoBarIconType iconType)
{
    if (!_bar->Object) {
        return;
    }
    _bar->Text->SetText(info);
    // The exchange sets the flag and returns its old value, so the bar is shown and its icon
    // chosen only at the first call after a deactivation.
    if (!std::exchange(_bar->IsActivated, true)) {
        _bar->Object->SetActive(true);
        ActivateIcon(iconType);
    }
}

void InfoBar::ActivateIcon(InfoBarIconType iconType)
{
    for (const Ref<InfoBarSprite>& sprite : _bar->Sprites) {
        if (sprite) {
            sprite->GetObject().SetActive(sprite->IconType == iconType);
        }
    }
}

void InfoBar::SetInfoBarYPosition01(float y)
{
    if (_bar->Block) {
        _bar->Block->SetY(Length::Percent(y));
    }
}

void InfoBar::DeactivateInfoBar()
{
    if (_bar->Object) {
        _bar->Object->SetActive(false);
        _bar->IsActivated = false;
    }
}

} // namespace Torvelin
