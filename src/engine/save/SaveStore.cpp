#include "engine/save/SaveStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/save/SaveWriter.h"
#include "engine/save/SavedState.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameSystem.h"
#include "engine/scene/Time.h"

#include <limits>
#include <set>

namespace Engine::SaveStore {

namespace {

constexpr float RETRY_SECONDS = 2.0f;
constexpr std::size_t MAX_KEY_LENGTH = 240; ///< Leaves room in a file name for a set-aside copy's number.

void CheckKey(std::string_view key)
{
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    if (key.empty() || key.size() > MAX_KEY_LENGTH || key.starts_with('.') ||
        key.find_first_of(FORBIDDEN) != key.npos) {
        throw std::invalid_argument(Format("\"{}\" cannot be a save key", key));
    }
}

/// The CommitHolds alive, and whether the last of them ended since the last commit.
struct Holds {
    int Count = 0;
    bool WasReleased = false;
};

Static<Holds> holds;

/// Whether this frame's commit waits. A frame that ends the last hold commits, also when a new one has begun since.
bool IsCommitHeld()
{
    const bool wasReleased = std::exchange(holds->WasReleased, false);
    return holds->Count > 0 && !wasReleased;
}

/// The saved values in memory, and the changes of this frame.
class Store final : public FrameSystem, public Object {
public:
    Store(const std::string& path, Durability durability) : FrameSystem(FrameStage::Commit), _folder(path, durability)
    {
        for (const auto& [key, text] : _folder.ReadAll()) {
            _values.emplace(key, Json::Parse(text));
        }
        Application::Current().OnSuspending.Connect(*this, [this] { Flush(); });
    }

    ~Store() override
    {
        // Not the marked states: as the application ends, their owners may have gone. What failed before gets one
        // more try.
        if (!_changes.empty() || _isFailing) {
            Commit();
        }
    }

    const std::string& Path() const { return _folder.Path(); }

    const Json* Find(std::string_view key)
    {
        CheckKey(key);
        const auto found = _values.find(key);
        if (found == _values.end()) {
            return nullptr;
        }
        // Only a file that the game asks for is judged: whatever else lies in the folder is left alone.
        if (!found->second) {
            SetAside(std::string(key));
            return nullptr;
        }
        return &*found->second;
    }

    void Set(std::string_view key, const Json& value)
    {
        if (const Json* old = Find(key); old == nullptr || *old != value) {
            _changes[std::string(key)] = value.Dump();
            _values[std::string(key)] = value;
        }
        ForgetDamage(key);
    }

    void Erase(const std::string& key)
    {
        if (Find(key) != nullptr) {
            _values.erase(key);
            _changes[key] = std::nullopt;
        }
        ForgetDamage(key);
    }

    bool WasDamaged(std::string_view key) const { return _damaged.contains(key); }

    void SetAside(const std::string& key)
    {
        _damaged.insert(key);
        _values.erase(key);
        _changes.erase(key);
        _writer.Wait();
        std::string outcome;
        try {
            outcome = "it was moved to " + _folder.SetAside(key);
        } catch (const std::system_error& error) {
            outcome = "it could not be moved aside: " + error.code().message();
        }
        Log::Warning(Format("The save file {} is damaged and counts as missing; {}", key, outcome));
    }

    std::error_code Failure() const { return _isFailing ? _failure : std::error_code(); }

    bool Flush()
    {
        SavedState::WriteMarked();
        return Commit();
    }

private:
    void ForgetDamage(std::string_view key)
    {
        if (const auto found = _damaged.find(key); found != _damaged.end()) {
            _damaged.erase(found);
        }
    }

    void Run() override
    {
        SavedState::WriteMarked();
        // Also while held, so that a failure is told, and what failed before the hold is whole without what it keeps.
        const bool isRetryDue = !CheckWriter() && Time::RealNow() >= _retryTime;
        if (IsCommitHeld()) {
            if (isRetryDue) {
                Submit({});
            }
            return;
        }
        if (isRetryDue || !_changes.empty()) {
            Submit(std::exchange(_changes, {}));
        }
    }

    bool Commit()
    {
        Submit(std::exchange(_changes, {}));
        _writer.Wait();
        return CheckWriter();
    }

    /// Along with whatever failed before.
    void Submit(SaveChanges changes)
    {
        _writer.Submit(std::move(changes));
        _retryTime = Time::RealNow() + RETRY_SECONDS;
    }

    /// Whether the last write went through. Logs when that changes, rather than at every retry.
    bool CheckWriter()
    {
        const std::error_code failure = _writer.Failure();
        const bool wasFailing = std::exchange(_isFailing, static_cast<bool>(failure));
        if (_isFailing && !wasFailing) {
            _failure = failure;
            Log::Error(Format("Cannot save to {}: {}. The last save is whole, and saving will be tried again", Path(),
                              _failure.message()));
        } else if (wasFailing && !_isFailing) {
            Log::Info("Saving works again");
        }
        return !_isFailing;
    }

    SaveFolder _folder;
    SaveWriter _writer{_folder};
    std::map<std::string, std::optional<Json>, std::less<>> _values; ///< Nothing for a file that is not JSON.
    SaveChanges _changes;
    std::set<std::string, std::less<>> _damaged; ///< Set aside, and not saved since.
    float _retryTime = 0.0f;
    bool _isFailing = false;
    std::error_code _failure; ///< Of the attempt that began the failing.
};

Static<std::unique_ptr<Store>> openStore;

Store& Current() { return Require(openStore->get(), "the save store"); }

} // namespace

CommitHold::CommitHold() { ++holds->Count; }

CommitHold::~CommitHold()
{
    // A hold kept in a Static may outlive the count.
    if (Holds* alive = holds.IfCreated(); alive != nullptr && --alive->Count == 0) {
        alive->WasReleased = true;
    }
}

void Save(std::string_view key, const Json& value) { Current().Set(key, value); }
void Save(std::string_view key, const DateTime& value) { Save(key, Json(value.ToString())); }
bool Exists(std::string_view key) { return Current().Find(key) != nullptr; }
bool WasDamaged(std::string_view key) { return Current().WasDamaged(key); }
void Delete(std::string_view key) { Current().Erase(std::string(key)); }

bool Read(std::string_view key, const std::function<bool(const Json&)>& accept)
{
    const Json* value = Current().Find(key);
    if (value == nullptr) {
        return false;
    }
    if (!accept(*value)) {
        Current().SetAside(std::string(key));
        return false;
    }
    return true;
}

bool Load(std::string_view key, bool fallback)
{
    return LoadRecord(key, std::mem_fn(&Json::AsBool)).value_or(fallback);
}
bool LoadLatch(std::string_view key)
{
    if (Load(key, false)) {
        return true;
    }
    if (!WasDamaged(key)) {
        return false;
    }
    Save(key, true);
    return true;
}

int Load(std::string_view key, int fallback) { return LoadRecord(key, std::mem_fn(&Json::AsInt)).value_or(fallback); }

float Load(std::string_view key, float fallback)
{
    const auto parse = [](const Json& value) -> std::optional<float> {
        const std::optional<double> number = value.AsNumber();
        if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return static_cast<float>(*number);
    };
    return LoadRecord(key, parse).value_or(fallback);
}

std::string Load(std::string_view key, const std::string& fallback)
{
    const auto parse = [](const Json& value) { return value.AsText() ? std::optional(*value.AsText()) : std::nullopt; };
    return LoadRecord(key, parse).value_or(fallback);
}

DateTime Load(std::string_view key, const DateTime& fallback)
{
    const auto parse = [](const Json& value) {
        return value.AsText() ? DateTime::Parse(*value.AsText()) : std::nullopt;
    };
    return LoadRecord(key, parse).value_or(fallback);
}

void Open(const std::string& folder, Durability durability)
{
    Close();
    *openStore = std::make_unique<Store>(folder, durability);
}

void Close() { openStore->reset(); }
const std::string& Folder() { return Current().Path(); }
bool Flush() { return Current().Flush(); }
std::error_code Failure() { return Current().Failure(); }

} // namespace Engine::SaveStore
