#pragma once
// Values that files, messages, the console and the screens write as words. Inside the engine
// such a value is an enum; its words table, indexed by the value, is the one place its words
// are written, and these two helpers are the only way between the two.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The value whose word is slowo; nothing for a word the table does not have, so each reader
// of outside data refuses it where it enters.
template <typename E, std::size_t N>
constexpr std::optional<E> WartoscSlowa(const std::array<std::string_view, N>& slowa, std::string_view slowo) {
    for (std::size_t i = 0; i < N; ++i)
        if (slowa[i] == slowo) return static_cast<E>(i);
    return std::nullopt;
}

// The word of a value.
template <typename E, std::size_t N>
constexpr std::string_view SlowoWartosci(const std::array<std::string_view, N>& slowa, E wartosc) {
    return slowa[static_cast<std::size_t>(wartosc)];
}
