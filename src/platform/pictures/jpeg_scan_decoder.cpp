#include "platform/pictures/jpeg_scan_decoder.h"

#include "platform/pictures/decode_abandon.h"
#include "platform/pictures/jpeg_unit_decoder.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

// Splitting one scan between two threads.
//
// With restart markers the data falls into intervals that begin with fresh DC
// predictions at known places, so each thread takes a run of whole intervals.
//
// Without them, the second thread starts at a byte in the middle and simply
// assumes a unit of blocks (MCU) begins there. Huffman codes resynchronise by
// themselves: a decode begun at a wrong bit soon falls into step with the true
// one, reading the same units from the same bit on. The second thread records
// where each unit it reads begins. The first thread decodes from the start as
// usual, and as soon as one of its units begins at a bit where a recorded unit
// begins, the two decodes are the same from there: the first thread stops and
// the rest is taken from the second. Its DC values were summed from a wrong
// starting prediction, off by a constant per component that the first
// thread's predictions at that unit give. A guess that never falls into step
// costs only the second thread's time: the first thread then decodes to the
// end by itself. Nothing from the second thread is used unless the first
// thread's own decode has reached the same bit at a unit's start.

namespace platform::pictures::jpeg {

namespace {

// Below this much data a second thread costs more than it saves.
constexpr std::uint64_t kSmallestSplitBits = 8ull * 192 * 1024;
// How often a decode asks whether it is still wanted.
constexpr long long kUnitsBetweenAsking = 256;

// Asked every so many units; the thread that began a decode asks whether its
// caller still wants it (decodeNoLongerNeeded).
using Stop = std::function<bool()>;

bool splits(SplitScan split, const EntropyData& data)
{
    return split == SplitScan::always || (split == SplitScan::whenWorthIt && data.bitCount >= kSmallestSplitBits);
}

int chromaPerUnit(const ScanLayout& layout)
{
    return layout.chromaTwoByTwo ? 2 : 0;
}

DecodedRun allocate(const ScanLayout& layout, long long units)
{
    DecodedRun run;
    run.dc = UninitialisedArray<std::int32_t>(std::size_t(units * layout.blocksPerUnit));
    run.chroma = UninitialisedArray<ChromaPartial>(std::size_t(units * chromaPerUnit(layout)));
    return run;
}

DecodedScan inOneRun(DecodedRun run)
{
    DecodedScan scan;
    scan.runs[0] = std::move(run);
    return scan;
}

// Units [first, first + count) on one thread. Data that runs out fails at the
// next unit, so a decode never reads past one unit's worth of padding.
bool decodeUnits(const ScanLayout& layout, const EntropyData& data, BitReader& reader, Predictions& predictions,
                 long long first, long long count, DecodedRun& out, const Stop& stop)
{
    for (long long unit = first; unit < first + count; ++unit) {
        if (reader.position() > data.bitCount || (unit % kUnitsBetweenAsking == 0 && stop()))
            return false;
        if (!decodeUnit(layout, reader, predictions, out.dc.data() + unit * layout.blocksPerUnit,
                        out.chroma.data() + unit * chromaPerUnit(layout)))
            return false;
    }
    return true;
}

// Restart intervals [first, end), each from its own start with fresh
// predictions, and ending before the next begins.
bool decodeIntervals(const ScanLayout& layout, const EntropyData& data, std::size_t first, std::size_t end,
                     DecodedRun& out, const Stop& stop)
{
    const long long units = layout.units();
    for (std::size_t interval = first; interval < end; ++interval) {
        BitReader reader(data.bytes.data(), data.intervalStarts[interval]);
        Predictions predictions;
        const long long firstUnit = (long long)interval * layout.restartInterval;
        if (!decodeUnits(layout, data, reader, predictions, firstUnit,
                         std::min<long long>(layout.restartInterval, units - firstUnit), out, stop))
            return false;
        const std::uint64_t limit =
            interval + 1 < data.intervalStarts.size() ? data.intervalStarts[interval + 1] : data.bitCount;
        if (reader.position() > limit)
            return false;
    }
    return true;
}

std::optional<DecodedScan> decodeWithRestarts(const ScanLayout& layout, const EntropyData& data,
                                              SplitScan split)
{
    const std::size_t intervals = data.intervalStarts.size();
    const long long units = layout.units();
    if ((long long)intervals != (units + layout.restartInterval - 1) / layout.restartInterval)
        return std::nullopt;
    DecodedRun scan = allocate(layout, units);
    if (!splits(split, data) || intervals < 2) {
        if (!decodeIntervals(layout, data, 0, intervals, scan, decodeNoLongerNeeded))
            return std::nullopt;
        return inOneRun(std::move(scan));
    }
    const auto middle = std::lower_bound(data.intervalStarts.begin() + 1, data.intervalStarts.end() - 1,
                                         data.bitCount / 2);
    const std::size_t secondFrom = std::size_t(middle - data.intervalStarts.begin());
    bool secondOk = false;
    std::atomic<bool> stopSecond{false};
    const Stop secondStops = [&] { return stopSecond.load(std::memory_order_relaxed); };
    std::thread second([&] { secondOk = decodeIntervals(layout, data, secondFrom, intervals, scan, secondStops); });
    const bool firstOk = decodeIntervals(layout, data, 0, secondFrom, scan, decodeNoLongerNeeded);
    if (!firstOk)
        stopSecond.store(true, std::memory_order_relaxed);
    second.join();
    if (!firstOk || !secondOk)
        return std::nullopt;
    return inOneRun(std::move(scan));
}

// What the second thread leaves: where each unit it read begins, with its
// predictions there, and that unit's blocks. Units are numbered from its
// start. A unit it could not read ends a run of them (a chain), and the next
// chain begins a bit further on, from zero predictions.
struct GuessedHalf {
    struct UnitStart {
        std::uint64_t position;
        std::int32_t predictions[3];
        bool beginsChain;
    };

    // Written by the second thread; a start is read by the first thread only
    // once `published` counts it, and the blocks only after the join.
    UninitialisedArray<UnitStart> starts;
    DecodedRun blocks;
    std::atomic<std::size_t> published{0};
    std::atomic<bool> stop{false};

    GuessedHalf(const ScanLayout& layout, std::size_t capacity)
        : starts(capacity), blocks(allocate(layout, (long long)capacity))
    {
    }

    void decode(const ScanLayout& layout, const EntropyData& data, std::uint64_t from)
    {
        BitReader reader(data.bytes.data(), from);
        Predictions predictions;
        bool beginsChain = true;
        for (std::size_t unit = 0; unit < starts.size() && !stop.load(std::memory_order_relaxed); ++unit) {
            const std::uint64_t position = reader.position();
            starts[unit] = {position, {predictions.dc[0], predictions.dc[1], predictions.dc[2]}, beginsChain};
            published.store(unit + 1, std::memory_order_release);
            if (position >= data.bitCount)
                break;
            beginsChain = !decodeUnit(layout, reader, predictions,
                                      blocks.dc.data() + unit * std::size_t(layout.blocksPerUnit),
                                      blocks.chroma.data() + unit * std::size_t(chromaPerUnit(layout)));
            if (beginsChain) {
                reader = BitReader(data.bytes.data(), reader.position() + 1);
                predictions = Predictions{};
            }
        }
    }

    // Whether the `count` units from `first` on were all read, in one chain,
    // and the last of them ends within the data. The start after a unit is
    // recorded only once the unit was read or failed, and after a failure it
    // begins a chain.
    bool readAll(std::size_t first, std::size_t count, std::uint64_t bitCount) const
    {
        const std::size_t end = first + count;
        if (end >= published.load(std::memory_order_acquire))
            return false;
        for (std::size_t unit = first + 1; unit <= end; ++unit)
            if (starts[unit].beginsChain)
                return false;
        return starts[end].position <= bitCount;
    }
};

std::optional<DecodedScan> decodeGuessingTheMiddle(const ScanLayout& layout, const EntropyData& data)
{
    const long long units = layout.units();
    DecodedRun scan = allocate(layout, units);
    // Room for every unit of the second half, for a unit beyond, and for a
    // few chains that failed.
    GuessedHalf guessed(layout, std::size_t(units) + 64);
    const std::uint64_t guess = data.bitCount / 16 * 8;
    std::thread second([&] { guessed.decode(layout, data, guess); });

    BitReader reader(data.bytes.data(), 0);
    Predictions predictions;
    long long unit = 0;
    std::size_t cursor = 0;
    std::optional<std::size_t> matched;
    bool ok = true;
    for (; unit < units; ++unit) {
        if (unit % kUnitsBetweenAsking == 0 && decodeNoLongerNeeded()) {
            ok = false;
            break;
        }
        const std::uint64_t position = reader.position();
        if (position > data.bitCount) {
            ok = false;
            break;
        }
        if (position >= guess) {
            const std::size_t published = guessed.published.load(std::memory_order_acquire);
            while (cursor < published && guessed.starts[cursor].position < position)
                ++cursor;
            if (cursor < published && guessed.starts[cursor].position == position) {
                matched = cursor;
                break;
            }
        }
        if (!decodeUnit(layout, reader, predictions, scan.dc.data() + unit * layout.blocksPerUnit,
                        scan.chroma.data() + unit * chromaPerUnit(layout))) {
            ok = false;
            break;
        }
    }
    if (!matched || !ok)
        guessed.stop.store(true, std::memory_order_relaxed);
    second.join();
    if (!ok)
        return std::nullopt;

    if (matched && guessed.readAll(*matched, std::size_t(units - unit), data.bitCount)) {
        DecodedScan whole = inOneRun(std::move(scan));
        DecodedRun& second = whole.runs[1];
        second = std::move(guessed.blocks);
        second.firstUnit = unit;
        second.firstStored = *matched;
        const std::int32_t* theirs = guessed.starts[*matched].predictions;
        for (int c = 0; c < 3; ++c)
            second.dcOffset[c] = std::uint32_t(predictions.dc[c]) - std::uint32_t(theirs[c]);
        whole.inTwoRuns = true;
        return whole;
    }
    // The guess never fell into step, or fell into step with a decode that
    // fails later: this thread reads the rest itself.
    if (!decodeUnits(layout, data, reader, predictions, unit, units - unit, scan, decodeNoLongerNeeded)
        || reader.position() > data.bitCount)
        return std::nullopt;
    return inOneRun(std::move(scan));
}

} // namespace

std::optional<DecodedScan> decodeScan(const ScanLayout& layout, const EntropyData& data, SplitScan split)
{
    if (layout.restartInterval > 0)
        return decodeWithRestarts(layout, data, split);
    if (splits(split, data))
        return decodeGuessingTheMiddle(layout, data);
    DecodedRun scan = allocate(layout, layout.units());
    BitReader reader(data.bytes.data(), 0);
    Predictions predictions;
    if (!decodeUnits(layout, data, reader, predictions, 0, layout.units(), scan, decodeNoLongerNeeded)
        || reader.position() > data.bitCount)
        return std::nullopt;
    return inOneRun(std::move(scan));
}

} // namespace platform::pictures::jpeg
