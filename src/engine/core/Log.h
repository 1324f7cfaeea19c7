#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Every line goes to the current sink; the default sink writes one line per
// call to stderr ("[I] ", "[W] ", "[E] " prefixes). Tests replace the sink to capture lines.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns the previous sink so a caller can restore it. An empty sink restores the default.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(LogLevel level, std::string_view text);
};

}  // namespace engine
