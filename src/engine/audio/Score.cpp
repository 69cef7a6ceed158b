/*
 * Turns the text of a track into notes with a start and a length in seconds. ReadScore splits it
 * into words, replaces each pattern name by that pattern's words, and feeds them in order to one
 * ScoreWriter. The writer counts the steps and remembers which notes came last, so the meaning of
 * a dash depends on the word before it, even across patterns.
 */
#include "engine/audio/Score.h"

#include "engine/assets/AssetNode.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

constexpr float SOFT_HIT_GAIN = 0.45f;
constexpr int SEMITONES_PER_OCTAVE = 12;

// Repeated separators yield no empty words. The words are views into `text`, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            words.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

/// "C5", "F#3" or "Bb2" as semitones above A4.
std::optional<int> ParsePitch(std::string_view name)
{
    // A letter's place in this string is its distance from C in semitones: C 0, D 2, E 4, F 5, G
    // 7, A 9, B 11.
    constexpr std::string_view LETTERS = "C D EF G A B";
    constexpr int A4 = 4 * SEMITONES_PER_OCTAVE + 9;

    // `name` must not be empty, which Split ensures.
    const std::size_t letter = LETTERS.find(name.front());
    if (name.size() < 2 || letter == std::string_view::npos || name.back() < '0' || name.back() > '8') {
        return std::nullopt;
    }
    // C5 is 60 + 0 - 57 = 3. Bb2 is 24 + 11 - 57 = -22, and its flat makes that -23.
    const int natural = (name.back() - '0') * SEMITONES_PER_OCTAVE + static_cast<int>(letter) - A4;
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) {
        return natural;
    }
    if (accidental == "#" || accidental == "b") {
        return natural + (accidental == "#" ? 1 : -1);
    }
    return std::nullopt;
}

/// Turns words of notation into notes, one step a word.
class ScoreWriter {
public:
    explicit ScoreWriter(float step) : _step(step) {}

    /// False when the word is not notation.
    bool Write(std::string_view word)
    {
        // A bar line takes no time, so it returns before a step is counted.
        if (word == "|") {
            return true;
        }
        const float start = static_cast<float>(_score.Steps++) * _step;
        if (word == "-") {
            // "C4+E4 - -" at a step of 0.25 holds both notes for 0.75 seconds.
            for (std::size_t i = _firstHeld; i < _score.Notes.size(); ++i) {
                _score.Notes[i].Held += _step;
            }
            return true;
        }
        // Set before the test for a rest, so that a dash after a rest finds no notes and merely
        // lengthens the silence.
        _firstHeld = _score.Notes.size();
        if (word == ".") {
            return true;
        }
        if (word == "x" || word == "o") {
            _score.Notes.push_back({start, _step, 0, word == "x" ? 1.0f : SOFT_HIT_GAIN});
            return true;
        }
        // All notes of a chord share one start, and a dash lengthens them together. Names before a
        // bad one have already been added.
        for (const std::string_view name : Split(word, '+')) {
            const std::optional<int> pitch = ParsePitch(name);
            if (!pitch) {
                return false;
            }
            _score.Notes.push_back({start, _step, *pitch});
        }
        return true;
    }

    // Moves the score out, so the writer is spent afterwards.
    Score Finish() { return std::move(_score); }

private:
    float _step;
    Score _score;
    std::size_t _firstHeld = 0; ///< The notes from here on are those that a dash lengthens.
};

} // namespace

Score ReadScore(const AssetNode& track, float step)
{
    ScoreWriter writer(step);
    // Takes the node the word came from, so that a complaint points to the pattern or to the
    // notes, whichever holds it.
    const auto write = [&writer](const AssetNode& place, std::string_view word) {
        if (!writer.Write(word)) {
            place.Check(false, Format("a note in place of \"{}\"", word));
        }
    };

    const auto patterns = track["Patterns"].OptionalFields();
    const AssetNode notes = track["Notes"];
    // Kept in a variable because the words are views into it.
    const std::string text = notes.Text();
    for (const std::string_view word : Split(text, ' ')) {
        // Patterns are looked up first, so one named "x" takes the place of the hit.
        const auto pattern = std::ranges::find_if(patterns, [word](const auto& field) { return field.first == word; });
        if (pattern == patterns.end()) {
            write(notes, word);
            continue;
        }
        const std::string patternText = pattern->second.Text();
        for (const std::string_view patternWord : Split(patternText, ' ')) {
            // These words go straight to the writer, so a pattern cannot contain another.
            write(pattern->second, patternWord);
        }
    }
    return writer.Finish();
}

} // namespace Engine
