#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <thread>

namespace editor {

// Runs `work` on a thread of its own and hands its answer to `answered` on
// the application's thread, unless `receiver` is gone by then. For a question
// beside the journal session's (reading a whole file, a second journal): the
// thread is not waited for, so a window may close while it reads.
template <typename Answer>
void answerInBackground(QObject* receiver, std::function<Answer()> work, std::function<void(Answer)> answered)
{
    QPointer<QObject> guard(receiver);
    std::thread([guard, work = std::move(work), answered = std::move(answered)] {
        auto answer = std::make_shared<Answer>(work());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [guard, answer, answered] {
            if (guard)
                answered(std::move(*answer));
        });
    }).detach();
}

} // namespace editor
