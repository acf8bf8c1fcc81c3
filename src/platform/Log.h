// Plain log lines at two levels. Lines go to stderr unless a sink replaces it;
// tests install a capturing sink to check error paths.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

namespace Log {

using Sink = std::function<void(LogLevel, const std::string&)>;

void Info(std::string_view line);
void Error(std::string_view line);

// Replaces the sink; an empty sink restores stderr. Returns the previous one.
Sink SetSink(Sink sink);

struct HeldLine {
    LogLevel level;
    std::string text;
};
// While set, the lines this thread logs are kept in `into` instead of being
// written (a worker thread hands its lines to the main thread, which writes
// them with Replay); null ends the holding.
void HoldOnThisThread(std::vector<HeldLine>* into);
void Replay(const std::vector<HeldLine>& lines);

}  // namespace Log

// Captures every line while alive (for tests); restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_lines; }
    // Whether some line contains `part`.
    bool Contains(std::string_view part) const;
    int ErrorCount() const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    Log::Sink m_previous;
};

}  // namespace platform
