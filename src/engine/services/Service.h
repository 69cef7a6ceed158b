#pragma once

#include "engine/core/Object.h"
#include "engine/core/Static.h"

#include <memory>

namespace Engine {

/// A platform service with one form for the running application: its local one, `Interface::MakeLocal()`, unless
/// another was installed first.
template <class Interface>
class Service : public Object {
public:
    static Interface& Current()
    {
        if (*_current == nullptr) {
            *_current = Interface::MakeLocal();
        }
        return **_current;
    }

    /// Replaces the form in use, and with it that form's listeners.
    template <class Form>
    static Form& Install()
    {
        *_current = std::make_unique<Form>();
        return static_cast<Form&>(**_current);
    }

private:
    static inline Static<std::unique_ptr<Interface>> _current;
};

} // namespace Engine
