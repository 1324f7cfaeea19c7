#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/FormatArg.h"

// The game's one composite formatter: "{index[,alignment][:format]}" with "{{" and "}}" for
// braces. Formats: standard D, F, N, G, X with an optional precision ("F2", "N0") and custom
// numeric patterns of "0", "#", ".", "," and "%" with literals ("0.00", "#.00", "#,##0").
// Rounding is half away from zero on the decimal digits. A malformed format text never throws:
// the faulty part is copied as it stands and one warning is logged.
class Formatter {
  public:
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
    static std::string FormatList(std::string_view format, const std::vector<std::string>& args);

    template <typename... A>
    static std::string Format(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return FormatList(format, std::span<const FormatArg>(list.data(), list.size()));
    }

    // The value's text as "{0}" gives it; an exact decimal keeps its scale ("2.50").
    static std::string ToText(const FormatArg& value);

    // The plain text of any element: texts as they are, numbers as "{0}", types with a
    // ToString() member through it.
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return ToText(FormatArg(value));
        }
    }
};
