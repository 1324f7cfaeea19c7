#pragma once

#include <cstdint>
#include <string_view>

// The quiz type: indexes the per-type records, settings and saved keys; its name after "Qz" names
// a mode's props object.
enum class QzType : std::int32_t {
    Saiten = 0,
    Mienai = 1,
    Narabe = 2,
    Kioku = 3,
    Sagashi = 4,
    Syunpatsu = 5,
    Jikan = 6,
    Count = 7,
    Tantei = 8,
    Jyukugo = 9,
    Anaume = 10,
    GetChallenge = 11,
    None = 12,
};

// Number of quiz types that carry records (Saiten .. GetChallenge).
inline constexpr int QZ_TYPE_CNT = 12;

// The value's name ("Saiten"); "" for a number outside the enumeration.
std::string_view QzTypeName(QzType type);
