/*
 * Sends log lines to one of three places, tried in order: the calling thread's held list, the
 * installed sink, then stderr. The list is per thread and the sink is shared, so a worker that
 * holds its lines never touches the sink. Captures work by swapping that sink and putting the old
 * one back.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

thread_local std::vector<Log::HeldLine>* t_held = nullptr;

void Write(LogLevel level, std::string_view line) {
    if (t_held) {
        t_held->push_back({level, std::string(line)});
        return;
    }
    auto& sink = CurrentSink();
    if (sink) {
        sink(level, std::string(line));
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

// End the holding on the replaying thread before calling Replay: it writes through the same path,
// so its lines would be held again.
void Log::HoldOnThisThread(std::vector<HeldLine>* into) { t_held = into; }

void Log::Replay(const std::vector<HeldLine>& lines) {
    for (const HeldLine& l : lines) Write(l.level, l.text);
}

LogCapture::LogCapture() {
    m_previous = Log::SetSink([this](LogLevel level, const std::string& text) { m_lines.push_back({level, text}); });
}

// Nested captures must end in reverse order, since each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(m_previous)); }

bool LogCapture::Contains(std::string_view part) const {
    for (const auto& l : m_lines)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& l : m_lines)
        if (l.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace platform
