#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

    // Data quoted in a line: at most `max` bytes (cut at a character boundary), control
    // characters escaped, in double quotes unless `quoted` is false, and the whole length
    // told when it was cut.
    static std::string Excerpt(std::string_view data, size_t max = 40, bool quoted = true);
};

// The warnings one reader writes about one file: the first `max` go to the log, the rest are
// counted, and Finish (or the destructor) tells how many were left out in one line.
class LogLimit {
  public:
    explicit LogLimit(std::string source, int max = 20) : source_(std::move(source)), max_(max) {}
    LogLimit(const LogLimit&) = delete;
    LogLimit& operator=(const LogLimit&) = delete;
    ~LogLimit() { Finish(); }

    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);
    void Finish();
    int count() const { return count_; }  // every warning, shown or not

  private:
    std::string source_;
    int max_;
    int count_ = 0;
    bool finished_ = false;
};

}  // namespace engine
