/*
 * Start and level changes both go through UpdateUI, which also reads the nickname afresh.
 */
#include "game/menus/widgets/ActorInfoBar.h"

#include "engine/core/Format.h"
#include "engine/ui/TextBlock.h"
#include "game/bots/identity/NicknameHolder.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

void ActorInfoBar::SetLevel(int level)
{
    _level = level;
    UpdateUI();
}

// The value is read once; later changes to the reference need another call.
void ActorInfoBar::SetLevel(const Torvelin::IntRef& level) { SetLevel(level.Value()); }

void ActorInfoBar::SetColor(Color color) { NicknameText->Color = color; }

void ActorInfoBar::UpdateUI()
{
    NicknameText->SetText(NickHolder->Nickname);
    if (LevelText) {
        LevelText->SetText(Format("{}", _level));
    }
}

} // namespace Game
