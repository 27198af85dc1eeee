#pragma once

#include <functional>

namespace platform::pictures {

// A decode on this thread that is no longer needed, because the same picture
// was decoded elsewhere meanwhile, may stop early by throwing DecodeAbandoned.
// Decoders that can stop part way (JPEG) ask decodeNoLongerNeeded() as they go.
struct DecodeAbandoned {};

// While it lives, decodes on this thread stop once `doneElsewhere` is true.
// An empty function never stops them.
class AbandonDecodeWhen {
public:
    explicit AbandonDecodeWhen(std::function<bool()> doneElsewhere);
    ~AbandonDecodeWhen();
    AbandonDecodeWhen(const AbandonDecodeWhen&) = delete;
    AbandonDecodeWhen& operator=(const AbandonDecodeWhen&) = delete;

private:
    std::function<bool()> previous_;
};

bool decodeNoLongerNeeded();

} // namespace platform::pictures
