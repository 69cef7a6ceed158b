/*
 * Shows a count as a row of icons, the first ones full and the rest empty. Show holds the count to
 * its range and passes the wanted state to all icons, through either the immediate or the animated
 * setter. An icon already in that state, or on its way there, ignores the call, so a change by one
 * animates one icon.
 */
#include "torvelin/bars/UseCountContainer.h"

#include "engine/tween/Tween.h"
#include "torvelin/extensions/TransformExtensions.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float POP_SECONDS = 0.25f;

} // namespace

bool UseCountIcon::IsFull() const
{
    // While it shrinks, the image is still active although the icon already counts as empty, so a
    // running tween is judged by its goal.
    return Tweens::IsTweening(FullImage->GetTransform()) ? _isFilling : FullImage->IsActiveSelf();
}

void UseCountIcon::SetFullImmediate(bool flag)
{
    if (flag == IsFull()) {
        return;
    }
    // The tween has to stop first, or it would go on scaling the image after the lines below.
    Tweens::Kill(FullImage->GetTransform());
    // A finished shrink leaves the scale at 0, and an image switched on at that scale would not be
    // seen.
    FullImage->GetTransform().SetLocalScale(1.0f);
    FullImage->SetActive(flag);
}

void UseCountIcon::SetFullAnimated(bool flag)
{
    if (flag == IsFull()) {
        return;
    }
    _isFilling = flag;
    Transform& image = FullImage->GetTransform();
    Tweens::Kill(image);
    if (flag) {
        image.SetLocalScale(0.0f);
        Tweens::Scale(image, 1.0f, POP_SECONDS).SetEase(Ease::OutBack).OnStart([&image] {
            image.GetObject().SetActive(true);
        });
    } else {
        // The image is switched off only once it has shrunk, as the animation would otherwise not
        // be seen.
        Tweens::Scale(image, 0.0f, POP_SECONDS).SetEase(Ease::InBack).OnComplete([&image] {
            image.GetObject().SetActive(false);
        });
    }
}

void UseCountContainer::CollectIcons() { _icons = GetComponentsInChildren<UseCountIcon>(Inactive::Include); }

void UseCountContainer::SetMaxCount(int maxCount)
{
    MaxCount = maxCount;
    Initialize();
}

void UseCountContainer::Initialize()
{
    TransformExtensions::DestroyChildren(*IconContainer);
    for (int i = 0; i < MaxCount; ++i) {
        IconPrefab.Instantiate(IconContainer.Get());
    }
    CollectIcons();
    // Fresh icons may come out of the prefab full, so they are all set empty, and the count with
    // them.
    SetRemainingCount(0);
}

void UseCountContainer::Show(int count, void (UseCountIcon::*setFull)(bool))
{
    // With a MaxCount of 3, a count of 4 becomes 3 and -1 becomes 0, so AddOne on a full row and
    // UseOne on an empty one change nothing.
    _currentCount = std::max(std::min(count, MaxCount), 0);
    for (int i = 0; i < std::ssize(_icons); ++i) {
        ((*_icons[i]).*setFull)(i < _currentCount);
    }
}

} // namespace Torvelin
