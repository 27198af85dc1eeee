/*
 * Runs event handlers and hands a LoadError that escapes one to the current reporter, a message
 * box unless another is set.
 */
#include "platform/dispatch.h"

#include "platform/load_error.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// Not owned: a reporter set here must stay alive until it is replaced or reset to nullptr.
ErrorReporter* g_reporter = nullptr;

} // namespace

void MessageBoxReporter::report(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    box.exec();
}

ErrorReporter& errorReporter()
{
    static MessageBoxReporter messageBox;
    return g_reporter ? *g_reporter : messageBox;
}

void setErrorReporter(ErrorReporter* reporter)
{
    g_reporter = reporter;
}

void dispatchEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const LoadError& error) {
        errorReporter().report(error.message());
    }
}

} // namespace platform
