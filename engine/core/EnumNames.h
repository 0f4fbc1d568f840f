#pragma once
/// Names for the values of an enumeration, as scene files write them.
///
/// An enumeration gets names by declaring, in its own namespace, a function found by
/// argument-dependent lookup:
///
///     std::span<const EnumName> EnumNames(MyEnum);
///
/// A table written by hand uses `VEYRA_ENUM_NAMES(MyEnum, A, B, C)` after the enumeration;
/// a table generated from data defines the function in its own source file. Scene files
/// then write `"MyEnum field": "B"`, and an unknown name is an error.
///
/// @warning When two names share a value, `EnumToName` gives the first.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace veyra {

/// One named value.
struct EnumName {
    std::string_view name;
    int value;
};

/// True for enumerations that declare `EnumNames(E)`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName>>;
};

/// The value named `name`, or nothing.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumName& n : EnumNames(E{}))
        if (n.name == name) return static_cast<E>(n.value);
    return std::nullopt;
}

/// The first name of `value`, or its number when it has none.
template <NamedEnum E>
std::string EnumToName(E value) {
    for (const EnumName& n : EnumNames(E{}))
        if (n.value == static_cast<int>(value)) return std::string(n.name);
    return std::to_string(static_cast<int>(value));
}

}  // namespace veyra

// ---- VEYRA_ENUM_NAMES(Enum, A, B, ...) ----
// Defines `EnumNames(Enum)` inline, each enumerator written once (up to 256).
#define VEYRA_ENUM_PARENS ()
#define VEYRA_ENUM_EXPAND(...) \
    VEYRA_ENUM_EXPAND4(VEYRA_ENUM_EXPAND4(VEYRA_ENUM_EXPAND4(VEYRA_ENUM_EXPAND4(__VA_ARGS__))))
#define VEYRA_ENUM_EXPAND4(...) \
    VEYRA_ENUM_EXPAND3(VEYRA_ENUM_EXPAND3(VEYRA_ENUM_EXPAND3(VEYRA_ENUM_EXPAND3(__VA_ARGS__))))
#define VEYRA_ENUM_EXPAND3(...) \
    VEYRA_ENUM_EXPAND2(VEYRA_ENUM_EXPAND2(VEYRA_ENUM_EXPAND2(VEYRA_ENUM_EXPAND2(__VA_ARGS__))))
#define VEYRA_ENUM_EXPAND2(...) \
    VEYRA_ENUM_EXPAND1(VEYRA_ENUM_EXPAND1(VEYRA_ENUM_EXPAND1(VEYRA_ENUM_EXPAND1(__VA_ARGS__))))
#define VEYRA_ENUM_EXPAND1(...) __VA_ARGS__
#define VEYRA_ENUM_ENTRY(E, value) ::veyra::EnumName{#value, static_cast<int>(E::value)},
#define VEYRA_ENUM_EACH(E, value, ...) \
    VEYRA_ENUM_ENTRY(E, value) __VA_OPT__(VEYRA_ENUM_EACH_AGAIN VEYRA_ENUM_PARENS(E, __VA_ARGS__))
#define VEYRA_ENUM_EACH_AGAIN() VEYRA_ENUM_EACH
#define VEYRA_ENUM_NAMES(E, ...)                                                                            \
    inline std::span<const ::veyra::EnumName> EnumNames(E) {                                                \
        static constexpr ::veyra::EnumName kNames[] = {VEYRA_ENUM_EXPAND(VEYRA_ENUM_EACH(E, __VA_ARGS__))}; \
        return kNames;                                                                                      \
    }
