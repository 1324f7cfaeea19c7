#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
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
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
