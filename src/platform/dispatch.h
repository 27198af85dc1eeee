#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {

// Shows a failure to the player. The program shows a message box; tests
// record the messages.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& message) = 0;
};

class MessageBoxReporter final : public ErrorReporter {
public:
    void report(const QString& message) override;
};

class RecordingReporter final : public ErrorReporter {
public:
    void report(const QString& message) override { messages.push_back(message); }
    std::vector<QString> messages;
};

// The reporter that dispatchEvent uses; a message box unless replaced.
ErrorReporter& errorReporter();
void setErrorReporter(ErrorReporter* reporter); // nullptr restores the message box

// Runs one event handler. A LoadError thrown anywhere inside it is reported
// once and ends that handler; the program goes on with the next event. This is
// the only place such errors are caught, so a failed step skips the rest of
// its handler without any code in between having to check.
void dispatchEvent(const std::function<void()>& handler);

} // namespace platform
