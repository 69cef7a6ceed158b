/*
 * Sets up a small 3D stage with a podium and the fighter, films it with a camera of its own and
 * shows the result as a live sprite in the menu. The first evolution of every weapon is created in
 * advance and hidden in the hand that holds it. VisualCharacter receives these objects together
 * with the hand rig and the poses.
 */
#include "content/menu/MenuCharacter.h"

#include "content/battle/fighters/HandRig.h"
#include "content/battle/weapons/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Wanted.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/menus/widgets/VisualCharacter.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

const Wanted<Model> QUORBY{"models/fighters/Quorby.json", "the menu's character"};
const Wanted<AnimatorController> POSES{"Menu", "animations/controllers/fighter.json", "the menu's character"};
const Wanted<Model> PODIUM{"models/menu/Podium.json", "the menu's character"};

void AddCharacter(SceneObject& stage)
{
    SceneObject& model = QUORBY.Get().Instantiate(stage, Viewing::CloseUp);
    // 15 degrees short of a half turn, so the camera sees the character at a slight angle and not
    // straight on.
    model.GetTransform().SetLocalRotation(Quaternion::Euler(0, 165, 0));
    model.Add<Animator>();
    ActorAnimatorController& hands = AddHandRig(model);
    // A swung weapon switches the rig off, and here another weapon may follow.
    hands.OnWeaponChangedEvent.Connect(hands, [&hands] { hands.MainRig->Weight = 1.0f; });

    auto& character = model.Add<VisualCharacter>();
    character.AnimatorController = hands;
    character.DefaultAnimatorController = &POSES.Get();
    character.GunParentLeft = model.RequireChild("LeftHandSocket").GetTransform();
    character.GunParentRight = model.RequireChild("RightHandSocket").GetTransform();
    character.AllWeapons = Weapons().FirstEvolutions;
    // Adds one visual per weapon in the order of AllWeapons, so the same index fits both lists;
    // skipping an entry would shift the rest. Both hand sockets must be set before this loop, and
    // each prefab needs a WeaponObjectBase on its root, because its data is written straight away.
    for (WeaponDataSoBase* data : character.AllWeapons) {
        const Ref<Transform> hand = data->IsHeldInLeftHand() ? character.GunParentLeft : character.GunParentRight;
        SceneObject& weapon = data->WeaponPrefab.Instantiate(hand.Get());
        weapon.SetActive(false);
        character.WorldVisuals.push_back(weapon.GetComponent<WeaponObjectBase>());
        character.WorldVisuals.back()->Data = data;
    }
}

} // namespace

Ui::Builder AddMenuCharacter(const Ui::Builder& parent)
{
    // The menu's backdrop hides the stage from the main camera.
    SceneObject& stage = SceneObject::Create("CharacterStage");
    PODIUM.Get().Instantiate(stage, Viewing::CloseUp);
    AddCharacter(stage);

    // The camera stands 2.9 high and 7.6 away and aims at a height of 0.88, so it looks down by
    // about 15 degrees. Moving it means choosing the target and the field of view anew to keep the
    // figure framed.
    auto& camera = stage.AddChild("CharacterCamera", {0, 2.9f, -7.6f}).Add<Camera>();
    camera.FieldOfView = 25.0f;
    camera.GetTransform().LookAt({0, 0.88f, 0});
    return parent.Icon(&LiveSprite::Of(camera, "MenuCharacter"), 0).Named("Character").Size(Ui::FILL, Ui::FILL);
}

} // namespace Content
