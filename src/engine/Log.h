#pragma once
// The engine's printf-style log. Lines go to stderr; a hook lets tests (and
// the host) see every line as well. Formatting uses a fixed buffer: no heap.
#include <cstdarg>
#include <string>
#include <vector>

namespace eng {

// Writes one line (a missing trailing newline is added). Longer than 1023
// bytes is truncated.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* fmt, va_list args);

// Receives every line without its trailing newline. Null removes the hook.
using LogHook = void (*)(const char* line, void* user);
void setLogHook(LogHook hook, void* user);

// Silences stderr output (the hook still runs); for noisy tests and benches.
void setLogToStderr(bool enabled);

// Collects log lines while alive (installs the hook, restores the previous one).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line contains the text.
    bool contains(const char* text) const;
    void clear() { lines_.clear(); }

private:
    static void onLine(const char* line, void* user);
    std::vector<std::string> lines_;
    LogHook previousHook_;
    void* previousUser_;
};

}  // namespace eng
