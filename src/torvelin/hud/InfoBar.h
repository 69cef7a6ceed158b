#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
class UiBlock;
} // namespace Engine

namespace Torvelin {

enum class InfoBarIconType { Stop, You, Down, Think };
ENGINE_ENUM_NAMES(InfoBarIconType, Stop, You, Down, Think)

/// Marks one of the info bar's icon objects.
class InfoBarSprite final : public Engine::Component {
public:
    InfoBarIconType IconType = InfoBarIconType::Stop;
};

/// The scene's one hint line with an icon. It sits on a UI block whose first child is the bar. Without an InfoBar in
/// the scene the operations do nothing.
class InfoBar final : public Engine::Component {
public:
    static bool IsActivated() { return _bar->IsActivated; }
    /// A bar that is already shown takes the new text and keeps its icon.
    static void ActivateInfoBar(const std::string& info, InfoBarIconType iconType);
    static void ActivateIcon(InfoBarIconType iconType);
    /// `y` is a share of the height of the block's parent.
    static void SetInfoBarYPosition01(float y);
    static void DeactivateInfoBar();

    /// Makes this the scene's bar, hidden.
    void Initialize();

private:
    struct Bar {
        bool IsActivated;
        std::vector<Engine::Ref<InfoBarSprite>> Sprites;
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Ref<Engine::TextBlock> Text;
        Engine::Ref<Engine::UiBlock> Block;
    };

    void Created() override { Initialize(); }

    static inline Engine::Static<Bar> _bar;
};

} // namespace Torvelin
