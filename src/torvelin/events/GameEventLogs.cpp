/*
 * Keeps raises in a bounded queue and renders them as text. Time and frame are stamped when a
 * record is built, but the sender's name is looked up when FullString is called. A reference that
 * is empty by then reads as "Unknown".
 */
#include "torvelin/events/GameEventLogs.h"

#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Torvelin {

namespace {

// A component goes by the name of the object it sits on.
std::string NameOf(const Object* sender)
{
    if (const auto* component = dynamic_cast<const Component*>(sender)) {
        return component->GetObject().Name;
    }
    if (const auto* object = dynamic_cast<const SceneObject*>(sender)) {
        return object->Name;
    }
    return sender ? sender->Describe() : "Unknown";
}

} // namespace

GameEventLogDetail::GameEventLogDetail(std::string eventName, Ref<const Object> sender)
    : EventName(std::move(eventName)), Sender(sender), FireTime(DateTime::Now()), FrameNo(Time::FrameCount())
{
}

void GameEventLogs::Append(std::string eventName, Ref<const Object> sender)
{
    // Tested before adding, so the 1001st record pushes out the first and the size stays at 1000.
    if (Logs->size() >= MAX_RECORDS) {
        Logs->pop_front();
    }
    Logs->emplace_back(std::move(eventName), sender);
}

std::string GameEventLogDetail::FireTimeStr() const
{
    return Format("{:02}:{:02}:{:02}", FireTime.Hour(), FireTime.Minute(), FireTime.Second());
}

std::string GameEventLogDetail::FullString() const
{
    return Format("{0} \t {1} \t Frame: {2} \t {3}", EventName, FireTimeStr(), FrameNo, NameOf(Sender.Get()));
}

} // namespace Torvelin
