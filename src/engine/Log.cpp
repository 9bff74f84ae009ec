/*
 * Formats a message once into a stack buffer, then hands the line to stderr and to the hook, both
 * controlled by file-wide state. LogCapture passes lines on to the hook it replaced, so nested
 * captures all see them and must end in reverse order.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstring>

namespace eng {

namespace {
LogHook g_hook = nullptr;
void* g_hookUser = nullptr;
bool g_stderr = true;
}  // namespace

void logv(const char* fmt, va_list args) {
    char buf[1024];
    int n = std::vsnprintf(buf, sizeof buf, fmt ? fmt : "", args);
    if (n < 0) return;
    // vsnprintf answers the untruncated length, so the real one is measured: a 2000-byte message
    // gives n = 2000 but leaves 1023 bytes here.
    size_t len = std::strlen(buf);
    while (len > 0 && buf[len - 1] == '\n') buf[--len] = '\0';
    if (g_stderr) {
        std::fputs(buf, stderr);
        std::fputc('\n', stderr);
    }
    if (g_hook) g_hook(buf, g_hookUser);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logv(fmt, args);
    va_end(args);
}

void setLogHook(LogHook hook, void* user) {
    g_hook = hook;
    g_hookUser = user;
}

void setLogToStderr(bool enabled) { g_stderr = enabled; }

LogCapture::LogCapture() : previousHook_(g_hook), previousUser_(g_hookUser) { setLogHook(&LogCapture::onLine, this); }

LogCapture::~LogCapture() { setLogHook(previousHook_, previousUser_); }

void LogCapture::onLine(const char* line, void* user) {
    auto* self = static_cast<LogCapture*>(user);
    self->lines_.emplace_back(line);
    if (self->previousHook_) self->previousHook_(line, self->previousUser_);
}

bool LogCapture::contains(const char* text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
