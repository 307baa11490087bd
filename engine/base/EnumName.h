#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace kb {
namespace detail {

inline constexpr std::size_t kMostEnumMembers = 40;

// The compiler spells the member out in the function's own signature: "... [kValue = Clips::fight]".
template <auto kValue>
constexpr const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, std::size_t... kValues>
constexpr auto Signatures(std::index_sequence<kValues...>) {
    return std::array{SignatureWith<static_cast<Enum>(kValues)>()...};
}

}  // namespace detail

// The name of a member of a scoped enum that is numbered from 0, such as "Play".
template <class Enum>
std::string_view EnumName(Enum value) {
    static constexpr auto kSignatures = detail::Signatures<Enum>(std::make_index_sequence<detail::kMostEnumMembers>{});
    std::string_view name = kSignatures.at(static_cast<std::size_t>(value));
    name.remove_suffix(1);
    return name.substr(name.rfind(':') + 1);
}

}  // namespace kb
