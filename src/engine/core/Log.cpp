/*
 * Sends each log line through one replaceable sink and limits how many lines a noisy reader may
 * write. The level helpers and LogLimit all end in Log::Write, which calls whatever sink
 * CurrentSink holds.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {
// A function-local static, so logging already works while other statics are being initialised.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    if (!sink) sink = &Log::WriteToStderr;
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::WriteToStderr(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "[E] " : level == LogLevel::Warning ? "[W] " : "[I] ";
    // The precision bounds the read, as a string_view need not end in a null byte.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

std::string Log::Excerpt(std::string_view data, size_t max, bool quoted) {
    // With bytes 61 C3 A9 and max 2, the cut falls on A9, a continuation byte, and backs off to 1,
    // dropping the half character.
    size_t cut = std::min(max, data.size());
    // Back off to the first byte of a UTF-8 character.
    while (cut > 0 && cut < data.size() && (static_cast<unsigned char>(data[cut]) & 0xC0) == 0x80)
        --cut;
    std::string out = quoted ? "\"" : "";
    for (char c : data.substr(0, cut)) {
        // Unsigned, or bytes from 0x80 up could be negative and be escaped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    if (quoted) out += "\"";
    if (cut < data.size()) out += "... (" + std::to_string(data.size()) + " bytes)";
    return out;
}

void LogLimit::Write(LogLevel level, std::string_view text) {
    // Counts past the limit too: with max 20 and 23 calls, Finish reports 3 more.
    if (count_++ < max_) Log::Write(level, text);
}

void LogLimit::Finish() {
    // Makes the destructor's call do nothing after an explicit Finish.
    if (std::exchange(finished_, true)) return;
    if (count_ > max_)
        Log::Warning(source_ + ": " + std::to_string(count_ - max_) +
                     " more warnings like these not shown (" + std::to_string(count_) + " in all)");
}

}  // namespace engine
