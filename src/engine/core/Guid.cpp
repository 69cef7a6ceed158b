/*
 * Makes, reads and writes identities held as four 32-bit words. Parse strips the hyphens and reads
 * eight hexadecimal digits per word; ToString does the reverse, so the text survives a round trip.
 */
#include "engine/core/Guid.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::array<std::size_t, 4> HYPHEN_POSITIONS{8, 13, 18, 23};
constexpr std::size_t TEXT_LENGTH = 36;
constexpr std::size_t DIGITS_PER_WORD = 8;

} // namespace

Guid Guid::NewRandom()
{
    Guid guid;
    for (std::uint32_t& word : guid._words) {
        word = Random::Generator().Next();
    }
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    // The fixed length keeps the hyphen lookups in range and, less four hyphens, leaves exactly 32
    // digits for the four words.
    if (text.size() != TEXT_LENGTH) {
        return std::nullopt;
    }
    std::string digits;
    std::size_t groupStart = 0;
    for (const std::size_t hyphen : HYPHEN_POSITIONS) {
        if (text[hyphen] != '-') {
            return std::nullopt;
        }
        digits += text.substr(groupStart, hyphen - groupStart);
        groupStart = hyphen + 1;
    }
    digits += text.substr(groupStart);

    Guid guid;
    const char* next = digits.data();
    for (std::uint32_t& word : guid._words) {
        const char* end = next + DIGITS_PER_WORD;
        // from_chars stops at the first character that is not a hexadecimal digit, so reaching
        // `end` proves that all eight were good.
        if (std::from_chars(next, end, word, 16).ptr != end) {
            return std::nullopt;
        }
        next = end;
    }
    return guid;
}

std::string Guid::ToString() const
{
    std::string text = Format("{:08x}{:08x}{:08x}{:08x}", _words[0], _words[1], _words[2], _words[3]);
    // The positions count the hyphens already inserted, so they must run in ascending order: 13 is
    // 8 + 4 digits plus one hyphen.
    for (const std::size_t hyphen : HYPHEN_POSITIONS) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}

} // namespace Engine
