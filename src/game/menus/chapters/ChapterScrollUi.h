#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class IntRef;
}

namespace Game {

class ChapterSo;

/// One chapter's card in the carousel: done, current or locked.
class ChapterScrollUi final : public Engine::Component {
public:
    static constexpr float SCALE_DURATION = 0.2f;

    Engine::Ref<Engine::TextBlock> ChapterNameTextBlock;
    Engine::Ref<Engine::UiBlock2D> ChapterIcon; ///< Its parent is what scales.
    Engine::Ref<Engine::SceneObject> DescriptionContainer;
    Engine::Ref<Engine::TextBlock> DescriptionTextBlock;
    Engine::Ref<Engine::SceneObject> DoneState;
    Engine::Ref<Engine::UiBlock2D> ChapterOverlayIcon; ///< Shades the picture of a chapter that is not being played.
    Engine::Ref<Engine::SceneObject> LockState;
    Engine::Ref<Engine::TextBlock> LockDescriptionText;
    Torvelin::IntRef* CurrentChapterIndex = nullptr;

    void BindData(const ChapterSo& chapterSo);
    const ChapterSo* GetData() const { return _data; }
    /// Asking again for the scale it is heading for changes nothing.
    void SetScale(float targetScale);

private:
    void UpdateUI();

    const ChapterSo* _data = nullptr;
    Engine::Tween _scaleTween;
    std::optional<float> _targetScale;
};

} // namespace Game
