/*
 * Turns the JSON under sounds/ into assets: a mixer with its groups, named instruments, and clips
 * whose recipes hold tracks of layers and notes. Instruments have to be loaded before clips,
 * because a track looks its instrument up by name and copies its layers. Lengths in a score and a
 * loop are counted in steps, which the recipe's Step turns into seconds.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Score.h"

namespace Engine {

namespace {

constexpr float CONCERT_PITCH = 440.0f;
constexpr float LOWEST_HERTZ = 10.0f;
constexpr float HIGHEST_HERTZ = 20000.0f;
constexpr float LONGEST_STAGE = 10.0f; ///< Seconds; with the next two it keeps a slip from asking for gigabytes.
constexpr float LONGEST_CLIP = 300.0f;
constexpr int MOST_LOOP_STEPS = 4096;
constexpr int MOST_TAKES = 8;
constexpr float DEFAULT_STEP = 0.1f;

/// Layers with a name, for the tracks of any recipe.
struct SoundInstrument final : Asset {
    std::vector<SoundLayer> Layers;
};

// Leaves `value` alone when the key is missing, so the caller must have set the default in it.
void ReadOptional(const AssetNode& node, float& value, float min, float max)
{
    if (node.Exists()) {
        value = node.FloatIn(min, max);
    }
}

// Keys end up as log2 of the frequency, so a straight line between two is an even glide in pitch:
// halfway from 440 to 880 lies about 622 hertz, not 660.
Curve ReadSweep(const AssetNode& node)
{
    Curve sweep = node.Curve();
    for (Curve::Key& key : sweep.Keys) {
        const bool isAudible = node.Check(key.Value >= LOWEST_HERTZ && key.Value <= HIGHEST_HERTZ, "10 to 20000 hertz");
        // The swap comes before log2, which has no finite result for 0 or less.
        key.Value = std::log2(isAudible ? key.Value : CONCERT_PITCH);
    }
    return sweep;
}

void ReadFilter(const AssetNode& node, SoundLayer& layer)
{
    using enum SoundFilter;
    // All three keys are looked up even after a match, so a second filter is noted as such and not
    // as an unknown key. The last in this order wins.
    for (const auto& [key, filter] : {std::pair{"LowPass", LowPass}, {"BandPass", BandPass}, {"HighPass", HighPass}}) {
        if (const AssetNode cutoff = node[key]; cutoff.Exists()) {
            cutoff.Check(layer.Filter == None, "only one filter in a layer");
            layer.Filter = filter;
            layer.Cutoff = ReadSweep(cutoff);
        }
    }
    ReadOptional(node["Resonance"], layer.Resonance, 0.3f, 30.0f);
}

SoundLayer ReadLayer(const AssetNode& node)
{
    SoundLayer layer;
    layer.Wave = node["Wave"].Enum(Waveform::Sine);
    layer.Frequency = node["Hz"].Exists() ? ReadSweep(node["Hz"]) : Curve{{{0.0f, std::log2(CONCERT_PITCH)}}};
    ReadOptional(node["Gain"], layer.Gain, 0.0f, 10.0f);
    ReadOptional(node["Delay"], layer.Delay, 0.0f, LONGEST_STAGE);
    ReadOptional(node["Attack"], layer.Attack, 0.0005f, LONGEST_STAGE);
    ReadOptional(node["Decay"], layer.Decay, 0.005f, LONGEST_STAGE);
    ReadOptional(node["Sustain"], layer.Sustain, 0.0f, 1.0f);
    ReadOptional(node["Release"], layer.Release, 0.005f, LONGEST_STAGE);
    ReadOptional(node["Drive"], layer.Drive, 0.0f, 20.0f);

    const Vector2 vibrato = node["Vibrato"].Vector2({});
    layer.VibratoRate = vibrato.X;
    layer.VibratoDepth = vibrato.Y;
    const Vector2 fm = node["Fm"].Vector2({});
    layer.FmRatio = fm.X;
    layer.FmDepth = fm.Y;
    ReadFilter(node, layer);
    return layer;
}

std::vector<SoundLayer> ReadLayers(const AssetNode& list)
{
    std::vector<SoundLayer> layers;
    for (const AssetNode& item : list.Items()) {
        layers.push_back(ReadLayer(item));
    }
    return layers;
}

/// `loopSteps` is 0 for an effect. A loop's track repeats until it has filled them.
SoundTrack ReadTrack(const AssetNode& node, float step, int loopSteps)
{
    SoundTrack track;
    // After a mistake the track has no layers, but reading goes on to find the mistakes in its
    // notes.
    if (const auto* instrument = node["Instrument"].Reference<SoundInstrument>()) {
        track.Layers = instrument->Layers;
    }
    float gain = 1.0f;
    float start = 0.0f;
    ReadOptional(node["Gain"], gain, 0.0f, 10.0f);
    ReadOptional(node["Start"], start, 0.0f, LONGEST_STAGE);
    ReadOptional(node["Pan"], track.Pan, -1.0f, 1.0f);
    ReadOptional(node["Reverb"], track.Reverb, 0.0f, 1.0f);

    const Score score = ReadScore(node, step);
    // The test for 0 comes first, as it guards the division and keeps the loop below advancing. An
    // effect has 0 loop steps, so any positive length fits; in a loop of 64, 16 steps fit and 24
    // do not.
    const bool fits = score.Steps > 0 && loopSteps % score.Steps == 0;
    if (!node["Notes"].Check(fits, Format("steps that go evenly into the loop, not {}", score.Steps))) {
        return track;
    }
    // An effect gets one pass. A score of 16 steps in a loop of 64 gets four, starting at steps 0,
    // 16, 32 and 48.
    for (int first = 0; first < std::max(loopSteps, 1); first += score.Steps) {
        // A copy, so each pass shifts the score's own times and not those of the pass before.
        for (SoundNote note : score.Notes) {
            note.Start += start + static_cast<float>(first) * step;
            note.Gain *= gain;
            track.Notes.push_back(note);
        }
    }
    return track;
}

SoundRecipe ReadRecipe(const AssetNode& node)
{
    SoundRecipe recipe;
    // Required: when it is missing the read gives 0, which is held to -6, and the mistake is
    // noted.
    recipe.Loudness = node["Loudness"].FloatIn(-60.0f, -6.0f);
    float step = DEFAULT_STEP;
    ReadOptional(node["Step"], step, 0.005f, LONGEST_STAGE);
    const int loopSteps = node["LoopSteps"].Exists() ? node["LoopSteps"].IntIn(1, MOST_LOOP_STEPS) : 0;
    recipe.LoopSeconds = static_cast<float>(loopSteps) * step;

    if (node["Layers"].Exists()) {
        // Layers directly in a recipe make a track with a single note, held for one step.
        recipe.Tracks.push_back({.Layers = ReadLayers(node["Layers"]), .Notes = {{.Held = step}}});
        ReadOptional(node["Reverb"], recipe.Tracks.back().Reverb, 0.0f, 1.0f);
    }
    for (const AssetNode& track : node["Tracks"].OptionalItems()) {
        recipe.Tracks.push_back(ReadTrack(track, step, loopSteps));
    }
    node.Check(!recipe.Tracks.empty(), "Layers or Tracks");
    // Shares its path with the check above, so a recipe that fails both gets only the first
    // mistake.
    node.Check(std::max(recipe.RingTime(), recipe.LoopSeconds) <= LONGEST_CLIP, "at most five minutes of sound");
    return recipe;
}

void ReadClips(const AssetNode& root)
{
    for (const auto& [name, node] : root.Fields()) {
        SoundRecipe recipe = ReadRecipe(node);
        const int takes = node["Takes"].Exists() ? node["Takes"].IntIn(1, MOST_TAKES) : 1;
        for (int take = 0; take < takes; ++take) {
            recipe.Take = static_cast<std::uint32_t>(take);
            // Three takes of "Thud" are named "Thud", "Thud 2" and "Thud 3", so a separate clip
            // called "Thud 2" would be a mistake. Each take gets its own copy of the recipe, which
            // keeps its number when Take changes.
            node.Define<AudioClip>(take == 0 ? name : Format("{} {}", name, take + 1),
                                   std::make_shared<const SoundRecipe>(recipe));
        }
    }
}

void ReadInstruments(const AssetNode& root)
{
    for (const auto& [name, node] : root.Fields()) {
        node.Define<SoundInstrument>(name).Layers = ReadLayers(node);
    }
}

void ReadMixer(const AssetNode& root)
{
    auto& mixer = root.Define<AudioMixer>(root["Name"].Text());
    for (const auto& [name, node] : root["Groups"].Fields()) {
        auto& group = node.Define<AudioMixerGroup>(name);
        group.VolumeParameter = node["VolumeParameter"].Text();
        // A plain pointer will do, as the registry owns the group.
        mixer.Groups.push_back(&group);
    }
}

} // namespace

void LoadAudioAssets(AssetLoader& loader)
{
    loader.ReadFile("sounds/mixer.json", ReadMixer);
    loader.ReadFile("sounds/instruments.json", ReadInstruments);
    // The file's name is ignored: clips are named by their keys, which must therefore be unique
    // across the whole folder.
    loader.ReadFolder("sounds/clips", [](const std::string&, const AssetNode& root) { ReadClips(root); });
}

} // namespace Engine
