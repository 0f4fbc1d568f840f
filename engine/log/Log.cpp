/*
 * Sends each message to stderr, when echo is on, and then to every subscribed listener on the
 * caller's thread. Listeners live in one process-wide map keyed by the id that `Subscribe`
 * returns, and `LogCapture` is a listener that lives as long as its object.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/ProcessState.h"

namespace veyra {
namespace {
// A function-local static, built on first use, so code that logs during static initialisation
// finds a ready map.
std::map<int, Logger::Listener>& Listeners() {
    static std::map<int, Logger::Listener> listeners;
    return listeners;
}
int g_nextId = 1;
bool g_echo = true;
}  // namespace

int Logger::Subscribe(Listener listener) {
    int id = g_nextId++;
    Listeners()[id] = std::move(listener);
    return id;
}

void Logger::Unsubscribe(int id) { Listeners().erase(id); }

void Logger::SetEcho(bool echo) { g_echo = echo; }

void Logger::Write(LogKind kind, std::string_view text) {
    if (g_echo) {
        const char* prefix = kind == LogKind::Error ? "[error] " : kind == LogKind::Warning ? "[warn] " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    // `stack` stays empty here. The text is copied, so listeners get a terminated string even when
    // the view is part of a larger buffer.
    LogMessage message{std::string(text), {}, kind};
    // Copy: a listener may subscribe or unsubscribe while we call it.
    auto listeners = Listeners();
    for (auto& [id, listener] : listeners) listener(message);
}

void Log(std::string_view text) { Logger::Write(LogKind::Log, text); }
void LogWarning(std::string_view text) { Logger::Write(LogKind::Warning, text); }
void LogError(std::string_view text) { Logger::Write(LogKind::Error, text); }

LogCapture::LogCapture() {
    // The listener holds `this`, so the object must stay at one address until the destructor
    // unsubscribes it.
    id_ = Logger::Subscribe([this](const LogMessage& m) { messages_.push_back(m); });
}
LogCapture::~LogCapture() { Logger::Unsubscribe(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(std::string_view fragment, LogKind kind) const {
    for (auto& m : messages_)
        if (m.kind == kind && m.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& m : messages_)
        if (m.text.find(fragment) != std::string::npos) ++n;
    return n;
}

/// No listeners, echo on.
VEYRA_PROCESS_RESET(log) {
    // `g_nextId` keeps counting, so an `Unsubscribe` with an id from before the reset cannot
    // remove a newer listener.
    Listeners().clear();
    g_echo = true;
}

}  // namespace veyra
