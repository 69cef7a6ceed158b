/*
 * Cuts a list at commas and spaces into views of the same text, which must outlive them.
 */
#include "engine/core/EnumNames.h"

namespace Engine {

std::vector<std::string_view> SplitEnumNames(std::string_view list)
{
    constexpr std::string_view SEPARATORS = ", ";
    std::vector<std::string_view> names;
    std::size_t start = list.find_first_not_of(SEPARATORS);
    while (start != std::string_view::npos) {
        const std::size_t end = list.find_first_of(SEPARATORS, start);
        // At the last name `end` is npos, and substr stops at the text's end.
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(SEPARATORS, end);
    }
    return names;
}

} // namespace Engine
