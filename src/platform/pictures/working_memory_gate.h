#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace platform::pictures {

// Lets large decodes hold their working memory one budget's worth at a
// time: a board of pictures decoded on every worker at once would
// otherwise hold all their buffers together. A decode waits until what the
// others hold leaves room for its own; one larger than the whole budget
// runs when it is alone.
class WorkingMemoryGate {
public:
    explicit WorkingMemoryGate(qint64 budgetBytes) : budgetBytes_(budgetBytes) {}
    WorkingMemoryGate(const WorkingMemoryGate&) = delete;
    WorkingMemoryGate& operator=(const WorkingMemoryGate&) = delete;

    // What one decode holds, from its admission to its end.
    class Share {
    public:
        Share(WorkingMemoryGate& gate, qint64 bytes);
        ~Share();
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

    private:
        WorkingMemoryGate& gate_;
        qint64 bytes_;
    };

    qint64 heldBytes() const;

private:
    const qint64 budgetBytes_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    qint64 heldBytes_ = 0;
};

} // namespace platform::pictures
