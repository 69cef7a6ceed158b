#include "content/menu/MenuCharacter.h"

#include "content/wiring/Wiring.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

void AddCharacter(SceneObject& stage)
{
    SceneObject& model = Assets::Get<Model>("Quorby").Instantiate(stage, Viewing::CloseUp);
    model.GetTransform().SetLocalRotation(Quaternion::Euler(0, 200, 0));
    model.Add<Animator>().SetController(&Assets::Get<AnimatorController>("Menu"));
}

} // namespace

Ui::Builder AddMenuCharacter(const Ui::Builder& parent)
{
    // The menu's backdrop hides the stage from the main camera.
    SceneObject& stage = SceneObject::Create("CharacterStage");
    Assets::Get<Model>("Podium").Instantiate(stage, Viewing::CloseUp);
    AddCharacter(stage);

    auto& camera = stage.AddChild("CharacterCamera", {0, 2.9f, -7.6f}).Add<Camera>();
    camera.FieldOfView = 28.0f;
    camera.GetTransform().LookAt({0, 1.05f, 0});
    return parent.Icon(&LiveSprite::Of(camera, "MenuCharacter"), 0).Named("Character").Size(Ui::FILL, Ui::FILL);
}

} // namespace Content
