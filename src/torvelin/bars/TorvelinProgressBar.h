#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

class RefValue;

enum class IconType { None, Left, Right };
enum class ProgressSource { Manual, RefValue };

/// A bar, or a ring when its fill is radial, driven by code or by a shared float.
class TorvelinProgressBar : public Engine::Component {
public:
    bool IsHorizontal = true;
    IconType Icon = IconType::None;
    ProgressSource Source = ProgressSource::Manual;
    RefValue* Reference = nullptr; ///< Either float kind, read as 0..1.
    Engine::Ref<Engine::UiBlock> Fill;
    Engine::Ref<Engine::UiBlock> Background;
    Engine::Ref<Engine::UiBlock> IconImage;

    float Progress() const { return _progress; }
    /// Held to 0..1.
    void SetProgress(float progress);
    void UpdateProgressFromReference();

    // Authoring steps.
    /// Lays out Background and IconImage for Icon.
    void UpdateIconBackground();
    bool ValidateReference() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    float _progress = 0.0f;
};

/// A progress bar divided into equal steps by markers.
class TorvelinStepperBar final : public TorvelinProgressBar {
public:
    int MaxSteps = 5;
    Engine::Prefab StepperPrefab; ///< One marker, a UI block.
    Engine::Ref<Engine::UiBlock> StepperContainer;

    /// Rebuilds the markers. The two at the ends are there, invisible, to space the others.
    void SetMaxSteps(int steps);
    void SetSteps(int steps);
};

} // namespace Torvelin
