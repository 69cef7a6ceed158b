#include "engine/core/Static.h"

#include <vector>

namespace Engine {

namespace {

struct LiveStatic {
    StaticBase* Holder;
    void (*Destroy)(void*);
};

std::vector<LiveStatic>& LiveStatics()
{
    static std::vector<LiveStatic> statics;
    return statics;
}

} // namespace

void StaticBase::ReleaseAll()
{
    // A destructor may use a Static that has gone already; that makes it anew, and the loop takes it again.
    auto& statics = LiveStatics();
    while (!statics.empty()) {
        const LiveStatic last = statics.back();
        statics.pop_back();
        last.Destroy(last.Holder->_value);
        last.Holder->_value = nullptr;
    }
}

void StaticBase::Adopt(void* value, void (*destroy)(void*))
{
    _value = value;
    LiveStatics().push_back({this, destroy});
}

} // namespace Engine
