#pragma once
/// Logging: `Log`, `LogWarning` and `LogError` print to stderr and feed a stream that
/// components and tests can subscribe to.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

enum class LogKind { Log, Warning, Error };

struct LogMessage {
    std::string text;
    std::string stack;  ///< where it came from, when known
    LogKind kind;
};

class Logger {
public:
    using Listener = std::function<void(const LogMessage&)>;
    /// Adds a listener; returns its id for `Unsubscribe`.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
    static void Write(LogKind kind, std::string_view text);
    /// When false, nothing is printed to stderr (listeners still hear everything).
    static void SetEcho(bool echo);
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Records every message while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages_; }
    /// True when some message contains `fragment` (and has that kind, if given).
    bool Contains(std::string_view fragment) const;
    bool Contains(std::string_view fragment, LogKind kind) const;
    int Count(std::string_view fragment) const;
    void Clear() { messages_.clear(); }

private:
    std::vector<LogMessage> messages_;
    int id_;
};

}  // namespace veyra
