#pragma once

#include <cstdint>

// The display language; also the column offset of its texts in the text table (column 1 + value).
enum class LANGUAGE : std::int32_t { JAPANESE = 0, ENGLISH = 1 };
