/*
 * Reads the floating texts of a fight from JSON into one shared set of prefabs and hands the
 * damage ones to projectiles. LoadCombatTexts has to run before GiveDamageNumbers, which assigns
 * from the set as it stands at that moment.
 */
#include "content/battle/weapons/CombatTexts.h"

#include "content/files/ValueReaders.h"
#include "content/ui/Theme.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/effects/FloatingNumber.h"
#include "game/battle/projectiles/ProjectileHitBehaviour.h"

using namespace Engine;

namespace Content {

namespace {

/// Seconds. A text is taken for each hit, and stays taken as long as it shows.
constexpr Bounds<float> LIFETIME{0.05f, 10.0f};

Static<CombatTextSet> texts;

// Turns the entry "Crit" into a prefab named "CritText". The values are read at once and captured
// by value, so the prefab does not need the JSON node later. Prefix and suffix may be left out and
// are then empty.
Prefab ReadText(const AssetNode& root, const std::string& name)
{
    const AssetNode node = root[name];
    return Prefab(name + "Text",
                  [color = node["Color"].Color(), prefix = node["Prefix"].Text(""), suffix = node["Suffix"].Text(""),
                   height = node["Height"].PositiveFloat(), lifetime = ReadFloat(node["Lifetime"], LIFETIME),
                   rise = node["Rise"].Float(), scatter = node["Scatter"].FloatIn(0.0f)](SceneObject& object) {
                      auto& number = object.Add<FloatingNumber>();
                      // Looked up when a text is built, unlike the captured values, which are
                      // fixed at loading.
                      number.Style.OutlineColor = Theme().Ink;
                      number.Color = color;
                      number.Prefix = prefix;
                      number.Suffix = suffix;
                      number.Height = height;
                      number.Lifetime = lifetime;
                      number.Rise = rise;
                      number.Scatter = scatter;
                  });
}

} // namespace

const CombatTextSet& CombatTexts() { return *texts; }

void LoadCombatTexts(AssetLoader& loader)
{
    // All entries are read before the set is assigned, in a single step.
    loader.ReadFile("data/battle/combat_texts.json", [](const AssetNode& root) {
        *texts = {.Damage = ReadText(root, "Damage"),
                  .Crit = ReadText(root, "Crit"),
                  .Headshot = ReadText(root, "Headshot"),
                  .Dodge = ReadText(root, "Dodge"),
                  .Evolve = ReadText(root, "Evolve"),
                  .PlayerHurtColor = root["PlayerHurtColor"].Color()};
    });
}

// Sets only the three numbers and the player's colour. Dodge and Evolve are not a projectile's
// concern and are reached through CombatTexts().
void GiveDamageNumbers(Game::ProjectileHitBehaviour& hit)
{
    hit.DamageNumberPrefab = texts->Damage;
    hit.CritNumberPrefab = texts->Crit;
    hit.HeadshotNumberPrefab = texts->Headshot;
    hit.PlayerHurtColor = texts->PlayerHurtColor;
}

} // namespace Content
