#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr char32_t LARGEST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;

/// The first byte of a sequence of more than one: its marking bits, and what the sequence must at least encode.
struct Lead {
    unsigned char Mask;
    unsigned char Bits;
    std::size_t Length;
    char32_t Smallest;
};

constexpr std::array<Lead, 3> LEADS{{{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}}};

/// The length of the sequence at the front, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text)
{
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
        return first == 0 ? 0 : 1;
    }
    const auto lead =
        std::ranges::find_if(LEADS, [first](const Lead& kind) { return (first & kind.Mask) == kind.Bits; });
    if (lead == LEADS.end() || text.size() < lead->Length) {
        return 0;
    }
    char32_t point = first & static_cast<unsigned char>(~lead->Mask);
    for (std::size_t i = 1; i < lead->Length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        point = point << 6 | (next & 0x3F);
    }
    const bool isSurrogate = point >= FIRST_SURROGATE && point <= LAST_SURROGATE;
    return point < lead->Smallest || point > LARGEST_CODE_POINT || isSurrogate ? 0 : lead->Length;
}

} // namespace

std::optional<int> FindNonTextLine(std::string_view text)
{
    int line = 1;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            return line;
        }
        line += text.front() == '\n' ? 1 : 0;
        text.remove_prefix(length);
    }
    return std::nullopt;
}

} // namespace Engine
