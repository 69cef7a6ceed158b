/*
 * Each enabled virtual camera moves its own transform in LateUpdate, and the one that wins on
 * priority then writes its shot to the main camera. The shared director holds the candidates, the
 * camera that is live and the last shot, from which a glide starts when the winner changes.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

/// Where the main camera stands and how wide it sees.
struct Shot {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 0.0f;
};

/// The enabled virtual cameras, and the glide from one to the next.
struct Director {
    std::vector<VirtualCamera*> Candidates;
    Ref<VirtualCamera> Live;
    Ref<Camera> Driven;
    // Taken before the shake is added, so a glide does not start from a shaken pose.
    Shot Last;
    Shot BlendStart;
    // Infinite means that no glide is running.
    float BlendElapsed = INFINITE;
};

Static<Director> director;

float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

/// Smooth and about -1..1. The sign alternates, so a shake always swings instead of drifting.
float Wobble(float phase, int channel)
{
    // Depends on nothing but step and channel, so the end of one step equals the start of the next
    // and the curve has no jumps. With channels 0 to 5, the factor 8 keeps the seeds apart.
    const auto peak = [channel](int step) {
        RandomGenerator random(static_cast<std::uint64_t>(step) * 8 + channel);
        return random.Range(0.3f, 1.0f) * (step % 2 == 0 ? 1.0f : -1.0f);
    };
    // Each channel runs at its own rate and offset, so the axes do not turn together: at phase 2,
    // channel 1 is at 2.51.
    const float own = phase * (1.0f + 0.07f * channel) + 0.37f * channel;
    const int step = FloorToInt(own);
    return Lerp(peak(step), peak(SaturatingAdd(step, 1)), SmoothStep(own - static_cast<float>(step)));
}

} // namespace

NoiseProfile& NoiseProfile::SixDimensionalShake()
{
    constexpr const char* NAME = "SixDimensionalShake";
    if (NoiseProfile* existing = Assets::Find<NoiseProfile>(NAME)) {
        return *existing;
    }
    NoiseProfile& profile = Assets::Add<NoiseProfile>(NAME);
    profile.PositionAmplitude = {0.14f, 0.14f, 0.08f};
    profile.RotationAmplitude = {0.25f, 0.25f, 0.5f};
    profile.Frequency = 12.0f;
    return profile;
}

void NoiseChannel::Shake(float seconds, Vector3& position, Quaternion& rotation)
{
    if (Profile == nullptr || AmplitudeGain == 0.0f) {
        return;
    }
    // Summed up rather than computed from the time, so a new FrequencyGain changes the pace
    // without a jump.
    _phase += seconds * FrequencyGain * Profile->Frequency;
    const auto sample = [this](int first) {
        return Vector3(Wobble(_phase, first), Wobble(_phase, first + 1), Wobble(_phase, first + 2)) * AmplitudeGain;
    };
    // Comes before the rotation is shaken, so the offset follows the unshaken axes.
    position += rotation * Scale(sample(0), Profile->PositionAmplitude);
    rotation = rotation * Quaternion::Euler(Scale(sample(3), Profile->RotationAmplitude));
}

Vector3 VirtualCamera::Trail::Approach(Vector3 target, float damping)
{
    // Keeps the last point and velocity, as a NaN let in here would stay in the trail.
    if (!target.IsFinite()) {
        return Point;
    }
    if (!IsPlaced || damping <= 0.0f) {
        *this = {target, {}, true};
    } else if (Time::Delta() > 0.0f) {
        Point = SmoothDamp(Point, target, Velocity, damping, Time::Delta());
    }
    return Point;
}

void VirtualCamera::Snap()
{
    _body = {};
    _aim = {};
}

void VirtualCamera::Enabled()
{
    Snap();
    director->Candidates.push_back(this);
}

void VirtualCamera::Disabled() { std::erase(director->Candidates, this); }

void VirtualCamera::LateUpdate()
{
    Track();
    const auto& candidates = director->Candidates;
    // The newest camera is last in the list and max_element returns the first of equals, hence the
    // reversed search: of priorities 5, 7, 7 the last wins.
    if (*std::ranges::max_element(candidates.rbegin(), candidates.rend(), {}, &VirtualCamera::Priority) == this) {
        DriveMainCamera();
    }
}

// Position goes first, because the aim is taken from where the camera now stands.
void VirtualCamera::Track()
{
    if (Follow) {
        GetTransform().SetPosition(_body.Approach(Follow->Position() + FollowOffset, Damping));
    }
    if (LookAt) {
        GetTransform().LookAt(_aim.Approach(LookAt->Position() + LookAtOffset, Damping));
    }
}

void VirtualCamera::DriveMainCamera()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    Director& state = *director;
    if (state.Live != this || state.Driven != camera) {
        // A camera that was never driven has no shot to glide from.
        state.BlendElapsed = state.Driven == camera ? 0.0f : INFINITE;
        state.BlendStart = state.Last;
        state.Live = this;
        state.Driven = camera;
    }

    Shot shot{GetTransform().Position(), GetTransform().Rotation(), FieldOfView};
    state.BlendElapsed += Time::Delta();
    // A BlendTime of 0 is never above the elapsed time, so it cuts at once. At 0.4 of 0.8 seconds,
    // t is 0.5.
    if (state.BlendElapsed < BlendTime) {
        const Shot& start = state.BlendStart;
        const float t = SmoothStep(state.BlendElapsed / BlendTime);
        shot = {Lerp(start.Position, shot.Position, t), Slerp(start.Rotation, shot.Rotation, t),
                Lerp(start.FieldOfView, shot.FieldOfView, t)};
    }
    state.Last = shot;

    if (const Ref<NoiseChannel> noise = Noise()) {
        noise->Shake(Time::Delta(), shot.Position, shot.Rotation);
    }
    camera->GetTransform().SetPosition(shot.Position);
    camera->GetTransform().SetRotation(shot.Rotation);
    camera->FieldOfView = shot.FieldOfView;
}

} // namespace Engine
