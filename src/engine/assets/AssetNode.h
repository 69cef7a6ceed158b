#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Json;
struct AssetDocument;

/// A place in an asset file. Reading never throws: a mistake is noted with its file and path, the read answers a
/// harmless value, and loading goes on so that every mistake is reported at once. A read with a fallback makes the key
/// optional. A key that nothing reads is a mistake too.
class AssetNode {
public:
    AssetNode(std::shared_ptr<AssetDocument> document, const Json* value, std::string path);

    AssetNode operator[](std::string_view key) const;
    bool Exists() const { return _value != nullptr; }
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    /// The entries of a list.
    std::vector<AssetNode> Items() const;
    std::vector<AssetNode> OptionalItems() const { return Exists() ? Items() : std::vector<AssetNode>(); }
    /// The fields of an object whose keys are data, in file order.
    std::vector<std::pair<std::string, AssetNode>> Fields() const;
    std::vector<std::pair<std::string, AssetNode>> OptionalFields() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    /// [x, y]
    Engine::Vector2 Vector2() const;
    /// [x, y, z]
    Engine::Vector3 Vector3() const;
    /// "#RRGGBB" or "#RRGGBBAA"
    Engine::Color Color() const;
    /// [[time, value], ...] by rising time, or one number for a constant.
    Engine::Curve Curve() const;

    bool Bool(bool fallback) const { return Exists() ? Bool() : fallback; }
    int Int(int fallback) const { return Exists() ? Int() : fallback; }
    float Float(float fallback) const { return Exists() ? Float() : fallback; }
    std::string Text(std::string fallback) const { return Exists() ? Text() : fallback; }
    Engine::Vector2 Vector2(Engine::Vector2 fallback) const { return Exists() ? Vector2() : fallback; }
    Engine::Vector3 Vector3(Engine::Vector3 fallback) const { return Exists() ? Vector3() : fallback; }
    Engine::Color Color(Engine::Color fallback) const { return Exists() ? Color() : fallback; }

    /// Both ends included. A value outside is a mistake, and is held to the range.
    int IntIn(int min, int max = MAX_INT) const;
    float FloatIn(float min, float max = INFINITE) const;
    /// Above zero.
    float PositiveFloat() const;

    /// One of the enum's names; see ENGINE_ENUM_NAMES.
    template <class E>
    E Enum() const
    {
        const auto& table = EnumTableOf(E{});
        return table.Values[Choice(table.Names)];
    }

    template <class E>
    E Enum(E fallback) const
    {
        return Exists() ? Enum<E>() : fallback;
    }

    /// The name of an asset that is loaded already; null after a mistake.
    template <class T>
    T* Reference() const
    {
        T* asset = IsText() ? Assets::Find<T>(Text()) : nullptr;
        Check(asset != nullptr, Format("the name of a {}", TypeName(typeid(T))));
        return asset;
    }

    template <class T>
    T* OptionalReference() const
    {
        return Exists() ? Reference<T>() : nullptr;
    }

    /// A list of asset names, less the mistaken ones.
    template <class T>
    std::vector<T*> References() const
    {
        std::vector<T*> assets;
        for (const AssetNode& item : Items()) {
            if (T* asset = item.Reference<T>()) {
                assets.push_back(asset);
            }
        }
        return assets;
    }

    /// Adds an asset; a second one of that class and name is a mistake here.
    template <class T, class... Args>
    T& Define(std::string name, Args&&... args) const
    {
        Check(Assets::Find<T>(name) == nullptr, Format("only one {} named \"{}\"", TypeName(typeid(T)), name));
        return Assets::Add<T>(std::move(name), std::forward<Args>(args)...);
    }

    /// Notes "expected <expectation>" at this place unless `holds`, and returns `holds`.
    bool Check(bool holds, std::string_view expectation) const;

private:
    /// The index of this text among `names`; 0 after a mistake.
    std::size_t Choice(std::span<const std::string_view> names) const;
    std::vector<float> Numbers(std::size_t count, std::string_view expectation) const;

    std::shared_ptr<AssetDocument> _document;
    const Json* _value = nullptr;
    std::string _path;
};

} // namespace Engine
