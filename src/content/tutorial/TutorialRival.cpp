/*
 * Builds the tutorial's opponent twice over: as a scripted fighter that stands shielded and jumps
 * between landing spots, and as a prefab of the bot that takes its place. Both go through
 * MakeRival, which gives them the same name, weapon, colour, extra stats and rewards. The attack
 * objectives drive the shield and the hops through their events, and the duel objective is told of
 * a death by either body. The fighter's parts have to be on the root before MakeRival runs,
 * because it looks them up there.
 */
#include "content/tutorial/TutorialRival.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/bots/BotTemplates.h"
#include "content/progression/PlayerServices.h"
#include "content/progression/Progression.h"
#include "content/tutorial/Tutorials.h"
#include "content/wiring/Wiring.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "engine/assets/Wanted.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/items/ItemMagnet.h"
#include "game/battle/loot/DeathLoot.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/identity/BotColors.h"
#include "game/bots/identity/BotNicknameGenerator.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/bots/loadout/BotDeciders.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/bots/sensors/BotSensors.h"
#include "game/menus/tutorial/BattleObjectives.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/menus/tutorial/TutorialAIController.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "game/progression/stats/BotStatController.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<Model> SHIELD{"models/tutorial/ShieldBubble.json", "the tutorial's rival"};

constexpr float HOP_HEIGHT = 2.5f;

// Destroys the components at once, in the order they are listed. Each has to be on `root` itself,
// since the result of the lookup is used unchecked.
template <class... Components>
void Remove(SceneObject& root)
{
    (root.GetComponent<Components>()->DestroyComponentImmediately(), ...);
}

// Two kinds of reward hang on the same death: pick-ups that drop by the rival's plan, and a
// payment of coins, tokens and the weapon by the tutorial's rewards. The bot's usual reward goes
// first, so that it does not add to them.
void AddRewards(SceneObject& root, ActorHealth& health, TutorialKillTheTarget& duel)
{
    const TutorialRewards& rewards = Tutorials().Rewards;
    Remove<BotRewardOnDeath>(root);
    auto& drops = root.Add<DummyRewardOnDeath>();
    drops.HealthController = health;
    drops.Spawner = root.GetComponent<RewardSpawner>();
    drops.CoinReward = Tutorials().Rival.CoinDrops;
    drops.TokenReward = Tutorials().Rival.TokenDrops;
    drops.Token = rewards.Token;

    auto& pay = root.Add<PayRewardOnDeath>();
    pay.HealthController = health;
    pay.CoinReward = rewards.CoinPayments;
    pay.TokenReward = rewards.Tokens;
    pay.Token = rewards.Token;
    pay.EquipmentRewards = {rewards.Weapon};

    // Ahead of the payment, which jumps to the last step and would leave the duel unreported.
    health.OnDeathEvent.Connect(duel, &TutorialKillTheTarget::Check);
    // After it, so that the rewards reach the disk with the completed flag.
    OnMoment(root, ExecutionTime::Started).Connect(health, [&health] { health.OnDeath.Connect(health, SaveHoldings); });
}

/// What the scripted opponent and the bot share, so that one passes for the other.
void MakeRival(SceneObject& root, TutorialKillTheTarget& duel)
{
    const TutorialRivalPlan& plan = Tutorials().Rival;
    root.GetComponent<NicknameHolder>()->Nickname = plan.Name;
    root.GetComponent<WeaponSpawner>()->FallbackWeapon = plan.Weapon;
    root.RequireChild("Headband").GetComponent<MeshHolder>()->GetMaterial().SetColor("_BaseColor", plan.Color);

    auto& extraStats = root.Add<AIModifierAdder>();
    extraStats.Hp = plan.Hp;
    extraStats.Damage = plan.Damage;
    // The plan's health and damage are added when the stats report that they are initialized, not
    // here, as they come on top of the bot's own.
    root.GetComponent<BotStatController>()->OnInitialized.Connect(extraStats, &AIModifierAdder::SetData);

    // The resources are the player's.
    root.GetComponentInChildren<ResourceDetector>(Inactive::Include)->DetectionLayerMask = {};
    // Like the detector's, an empty mask matches no layer. The search includes inactive children,
    // so a part that is still switched off is found as well.
    root.GetComponentInChildren<ItemMagnet>(Inactive::Include)->ItemObjectLayer = {};
    AddRewards(root, *root.GetComponent<ActorHealth>(), duel);
}

void BuildBot(SceneObject& root, TutorialKillTheTarget& duel)
{
    // Comes first, because everything after it looks for components that the bot's tree and body
    // bring along. The player is handed over as the bot's opponent.
    BotBrain& brain = BuildTreeRival(root, BattleValues().PlayerTransform->Value());
    MakeRival(root, duel);
    // Nothing about it is rolled.
    Remove<BotNicknameGenerator, BotColorDecider, BotXpLevelDecider, BotEquipmentHolder>(root);
    root.GetComponent<ActorHealth>()->GetHpFromStat = false;
    // With empty masks the three sensors report no resource, item or health target, so none of
    // these can draw the bot away from the duel.
    brain.ResourceSensor->TargetLayerMask = {};
    brain.ItemObjectSensor->TargetLayerMask = {};
    brain.HealthSensor->TargetLayerMask = {};
    // The duel starts the tree, unless it has begun without the bot.
    root.GetComponent<BehaviourTree>()->SetEnabled(duel.IsActivated);
}

Transform& AddLandingSpot(std::string name, Vector3 position, Vector3 cameFrom)
{
    Transform& spot = SceneObject::Create(std::move(name)).GetTransform();
    spot.SetPosition(position);
    // The spots read from the data all have a height of 0, so this only turns the object about the
    // vertical and never tilts it.
    spot.LookAt(cameFrom);
    return spot;
}

/// While `attack` is active the shield is down. When it is met, the model hops along the way to `landing`.
void WireAttack(const FighterBody& body, SceneObject& shield, TutorialAttackToTarget& attack, Vector3 landing)
{
    const auto setShielded = [&health = body.Health, &shield](bool isShielded) {
        health.SetImmortal(isShielded);
        // The hit that meets an objective may also kill. The bubble then stays off, so that a
        // fallen rival does not lie in a shield.
        shield.SetActive(isShielded && !health.IsDead());
    };
    OnMoment(attack.GetObject(), ExecutionTime::Enabled).Connect(shield, [setShielded] { setShielded(false); });
    attack.OnMet.Connect(shield, [setShielded] { setShielded(true); });

    attack.OnMet.Connect(body.Model, [&model = body.Model.GetTransform(), landing] {
        // Measured when the objective is met, from where the model is by then. With a jump speed
        // of 12, a landing 6 away would take half a second.
        const float seconds = Distance(model.Position(), landing) / TutorialAIController::JUMP_SPEED;
        // The tween ends at the model's local origin, so it only lifts the model above its root.
        // `landing` sets how long that takes, not where the model goes.
        Tweens::LocalJump(model, {}, HOP_HEIGHT, 1, seconds).SetDelay(TutorialAIController::JUMP_DELAY);
    });
    attack.OnMet.Connect(AddWorldSfx(body.Root, SoundEffects::JumpPad), &SfxPlayer::Play);
}

} // namespace

void BuildTutorialRival(SceneObject& root, ActorHealth& player, const RivalObjectives& objectives)
{
    const TutorialSpots& spots = Tutorials().Spots;
    root.GetTransform().SetPosition(spots.Rival);
    root.GetTransform().LookAt(spots.Marker);

    auto& stats = root.Add<BotStatController>();
    stats.BaseStatDataSo = Progression().BotBaseStats;
    stats.InitializeOnAwake = true;
    const FighterBody body = AddFighterBody(root, FighterSide::Rival, stats);
    // Kinematic, so that physics forces do not push it off its spot; it moves only where code puts
    // it.
    root.GetComponent<Rigidbody>()->SetKinematic(true);
    MakeRival(root, objectives.Duel);
    objectives.Duel.TargetHealth = body.Health;
    objectives.Loot.RewardSpawner = root.GetComponent<RewardSpawner>();

    auto& script = root.Add<TutorialAIController>();
    // Both thresholds are read as fractions from 0 to 1, in spite of their names: half is 0.5, not
    // 50.
    script.FirstJumpHpPercentage = Tutorials().Rival.FirstJumpAt;
    script.SecondJumpHpPercentage = Tutorials().Rival.SecondJumpAt;
    script.TargetHealth = player;
    script.MyHealth = body.Health;
    script.FirstJumpPosition = AddLandingSpot("FirstJump", spots.FirstJump, spots.Rival);
    script.SecondJumpPosition = AddLandingSpot("SecondJump", spots.SecondJump, spots.HealthPack);
    script.FirstAttackTutorial = objectives.FirstAttack;
    script.SecondAttackTutorial = objectives.SecondAttack;
    script.AnimatorController = body.Model.GetComponent<Animator>();
    script.MainRig = body.Model.GetComponentInChildren<Rig>(Inactive::Include);
    // Captures the duel objective itself and not `objectives`, which may be gone when the bot is
    // built. BuildBot then reads whether the duel is active at that moment.
    script.AIBotPrefab = Prefab("RivalBot", [&duel = objectives.Duel](SceneObject& bot) { BuildBot(bot, duel); });

    // It arrives shielded. Its health is not filled yet, so it would pass for dead.
    SceneObject& shield = SHIELD.Get().Instantiate(body.Model);
    body.Health.SetImmortal(true);
    // Both attacks switch the same shield, so they must not be active together: meeting one would
    // raise the shield while the other still needs it down.
    WireAttack(body, shield, objectives.FirstAttack, spots.FirstJump);
    WireAttack(body, shield, objectives.SecondAttack, spots.SecondJump);
}

} // namespace Content
