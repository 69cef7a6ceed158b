#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// One entry of a list view's data source with its type erased: a plain pointer, a shared pointer or a copied value.
class ListItem {
public:
    template <class T>
    explicit ListItem(T* pointer)
        : _declared{&typeid(T), const_cast<std::remove_const_t<T>*>(pointer)}, _exact(_declared)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            if (pointer != nullptr) {
                _exact = {&typeid(*pointer), const_cast<void*>(dynamic_cast<const void*>(pointer))};
            }
        }
    }

    template <class T>
    explicit ListItem(std::shared_ptr<T> pointer) : ListItem(pointer.get())
    {
        _owner = std::move(pointer);
    }

    template <class T>
    explicit ListItem(const T& value) : ListItem(std::make_shared<T>(value))
    {
    }

    /// The class of the object itself.
    const std::type_info& ExactType() const { return *_exact.Type; }
    /// The class that the data source lists it as.
    const std::type_info& DeclaredType() const { return *_declared.Type; }

    /// The class that `Data`, a pointer of either kind or a value, stands for.
    template <class Data>
    static const std::type_info& TypeOf()
    {
        if constexpr (IS_SHARED<Data>) {
            return typeid(typename Data::element_type);
        } else {
            return typeid(std::remove_pointer_t<Data>);
        }
    }

    /// TypeOf<Data> must be the exact or the declared type.
    template <class Data>
    Data As() const
    {
        void* address = TypeOf<Data>() == ExactType() ? _exact.Address : _declared.Address;
        if constexpr (IS_SHARED<Data>) {
            return Data(_owner, static_cast<typename Data::element_type*>(address));
        } else if constexpr (std::is_pointer_v<Data>) {
            return static_cast<Data>(address);
        } else {
            return *static_cast<Data*>(address);
        }
    }

private:
    template <class Data>
    static constexpr bool IS_SHARED = requires
    {
        typename Data::weak_type;
    };

    struct Typed {
        const std::type_info* Type;
        void* Address;
    };

    Typed _declared;
    Typed _exact;
    std::shared_ptr<const void> _owner;
};

} // namespace Engine
