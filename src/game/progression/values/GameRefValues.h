#pragma once

#include "torvelin/values/RefValue.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

class EquipmentInstance;
class EquipmentSlot;
class PlayerStatController;
class ResourceInventory;
class StoreCrateData;
class UpgradeTokenHolder;

/// A shared list. There is none until one is written or something is added; every operation on one notifies.
template <class Element>
class ListRefValue : public Torvelin::TypedRefValue<std::shared_ptr<std::vector<Element>>> {
public:
    using List = std::vector<Element>;

    void SetList(std::shared_ptr<List> elementList) { this->SetValue(std::move(elementList)); }

    void CheckListInitialize()
    {
        if (!this->_value) {
            SetList(std::make_shared<List>());
        }
    }

    void AddToList(Element element) { AddRangeToList({std::move(element)}); }

    void AddRangeToList(List elements)
    {
        CheckListInitialize();
        Change([&](List& list) { list.insert(list.end(), elements.begin(), elements.end()); });
    }

    /// Only its first occurrence.
    void RemoveFromList(const Element& element)
    {
        Change([&](List& list) {
            if (const auto found = std::find(list.begin(), list.end(), element); found != list.end()) {
                list.erase(found);
            }
        });
    }

    /// Throws std::out_of_range for an index outside the list.
    void RemoveAtFromList(int index)
    {
        Change([index](List& list) {
            if (index < 0 || index >= std::ssize(list)) {
                throw std::out_of_range("No such list element");
            }
            list.erase(list.begin() + index);
        });
    }

    void ClearList()
    {
        Change([](List& list) { list.clear(); });
    }

private:
    template <class Edit>
    void Change(Edit edit)
    {
        if (this->_value) {
            edit(*this->_value);
            this->ValueHasChanged();
        }
    }
};

/// Shared items, such as what the forge made last.
class EquipmentInstanceListRef final : public ListRefValue<std::shared_ptr<EquipmentInstance>> {};

/// The shared slots of the equipment screen.
class EquipmentSlotListRef final : public ListRefValue<Engine::Ref<EquipmentSlot>> {};

/// The present scene's player stats.
class PlayerStatControllerRef final : public Torvelin::TypedRefValue<Engine::Ref<PlayerStatController>> {};

/// A fighter's battle resources.
class ResourceInventoryRef final : public Torvelin::TypedRefValue<Engine::Ref<ResourceInventory>> {};

/// The crate being opened.
class StoreCrateDataRef final : public Torvelin::TypedRefValue<StoreCrateData*> {};

/// The holder of one token kind.
class UpgradeTokenHolderRef final : public Torvelin::TypedRefValue<Engine::Ref<UpgradeTokenHolder>> {};

} // namespace Game
