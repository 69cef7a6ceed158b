/*
 * Each Bind writes a count into its text block, with a picture where the view has one. The views
 * keep no link to the source, so a new amount shows only after another Bind.
 */
#include "game/progression/visuals/CountVisuals.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;

namespace Game {

void MoneyVisual::Bind(int count) { CountText->SetText("x" + Torvelin::MoneyFormat::DefaultWithoutIcon(count)); }

void KeyVisual::Bind(CrateTypes keyType, int amount)
{
    ImageBlock->SetImage(Require(ImageLibrary, "key images").GetSprite(keyType));
    // Keys show the bare number: 3 reads "3", where upgrade tokens read "x3".
    AmountTextBlock->SetText(Format("{0}", amount));
}

void UpgradeTokenVisual::Bind(const UpgradeTokenHolder& tokenHolder)
{
    Bind(tokenHolder.Token, tokenHolder.CurrentAmount());
}

void UpgradeTokenVisual::Bind(const UpgradeToken* token, int count)
{
    IconBlock->SetImage(Require(token, "upgrade token").Icon);
    CountText->SetText(Format("x{0}", count));
}

void UpgradeTokenVisual::Unbind()
{
    // Clears both parts, so a reused view does not keep showing the earlier token.
    IconBlock->SetImage(nullptr);
    CountText->SetText("");
}

} // namespace Game
