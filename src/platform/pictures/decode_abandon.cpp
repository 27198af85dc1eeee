/*
 * Holds one stop condition per thread; each guard saves the one it replaces and puts it back when
 * destroyed.
 */
#include "platform/pictures/decode_abandon.h"

#include <utility>

namespace platform::pictures {

namespace {

thread_local std::function<bool()> doneElsewhereOnThisThread;

} // namespace

AbandonDecodeWhen::AbandonDecodeWhen(std::function<bool()> doneElsewhere)
    : previous_(std::exchange(doneElsewhereOnThisThread, std::move(doneElsewhere)))
{
}

AbandonDecodeWhen::~AbandonDecodeWhen()
{
    doneElsewhereOnThisThread = std::move(previous_);
}

bool decodeNoLongerNeeded()
{
    // Calling an empty std::function would throw, so emptiness is tested first.
    return doneElsewhereOnThisThread && doneElsewhereOnThisThread();
}

} // namespace platform::pictures
