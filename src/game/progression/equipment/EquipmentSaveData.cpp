/*
 * Turns an item into a flat saved record, and the record into JSON and back. Of copies the item's
 * state with its enums as plain numbers, and ToJson and FromJson share the same member names.
 * FromJson checks the kind of each value, not its meaning, so whether a subtype or rarity is known
 * is settled later, when items are made from the records.
 */
#include "game/progression/equipment/EquipmentSaveData.h"

#include "game/progression/equipment/EquipmentInstance.h"

using namespace Engine;

namespace Game {

namespace {

std::optional<Guid> AsGuid(const Json& value) { return value.AsText() ? Guid::Parse(*value.AsText()) : std::nullopt; }

/// False when the member is there but `convert` refuses it.
template <class Field, class Convert>
bool ReadMember(const Json& record, std::string_view name, Convert convert, Field& field)
{
    const Json* member = record.Find(name);
    if (member == nullptr) {
        return true;
    }
    const std::optional<Field> value = std::invoke(convert, *member);
    // A refused value leaves the field as it was, and the false result makes FromJson drop the
    // whole record.
    field = value.value_or(field);
    return value.has_value();
}

} // namespace

EquipmentSaveData EquipmentSaveData::Of(const EquipmentInstance& item)
{
    return {
        .InstanceID = item.InstanceID,
        .Type = static_cast<int>(item.GetEquipmentType()),
        .Subtype = item.Data->SubtypeID,
        .Level = item.Level(),
        .Rarity = static_cast<int>(item.Rarity),
        .IsEquipped = item.IsEquipped,
    };
}

std::optional<EquipmentSaveData> EquipmentSaveData::FromJson(const Json& value)
{
    EquipmentSaveData record;
    // The object test comes first, so members are looked up only in a JSON object; the chain stops
    // at the first refused member.
    const bool isValid = value.AsFields() != nullptr && ReadMember(value, "InstanceID", AsGuid, record.InstanceID) &&
                         ReadMember(value, "Type", &Json::AsInt, record.Type) &&
                         ReadMember(value, "Subtype", &Json::AsInt, record.Subtype) &&
                         ReadMember(value, "Level", &Json::AsInt, record.Level) &&
                         ReadMember(value, "Rarity", &Json::AsInt, record.Rarity) &&
                         ReadMember(value, "IsEquipped", &Json::AsBool, record.IsEquipped);
    return isValid ? std::optional(record) : std::nullopt;
}

Json EquipmentSaveData::ToJson() const
{
    // A name changed here but not in FromJson would load as the default without any error, since
    // missing members are accepted.
    return Json::Fields{{"InstanceID", InstanceID.ToString()},
                        {"Type", Type},
                        {"Subtype", Subtype},
                        {"Level", Level},
                        {"Rarity", Rarity},
                        {"IsEquipped", IsEquipped}};
}

} // namespace Game
