/*
 * Times how DataReader cuts a burst of equally long frames that is already whole in memory, with
 * one packet type routed to one listener. The burst is built once, outside the timed loop, and
 * each iteration reads all of it again.
 */
#include "core/external/io/StreamOperator.h"
#include "core/net/DataReader.h"
#include "core/net/SocketDataEventRouter.h"

#include <benchmark/benchmark.h>

namespace zoltary {
namespace {

/// One data notice that holds many frames. The time per frame is to stay level as the burst grows.
void cutBurst(benchmark::State& state) {
    const auto integer = make<IntOperator>();
    const auto twoIntegers = make<StreamOperator>();
    for (int field = 0; field < 2; ++field)
        twoIntegers->addSerializer({integer.get(), integer.get()});
    BytePacket packet;
    packet.type = 7;
    packet.headerOperator = packet.streamOperator = twoIntegers;
    BytePacketEvent listener;
    listener.setType(packet.type);
    SocketDataEventRouter router;
    router.addEventListener({&listener, &listener});
    DataReader reader;
    reader.eventRouter = &router;
    reader.addPacket(&packet);

    ByteSink burst;
    for (int32_t frame = 0; frame < state.range(); ++frame) {
        for (const int32_t value : {16, packet.type, frame, -frame})
            burst.writeInt(value);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(burst.bytes));
    // An inverted rate, so seconds per frame: 1000 frames in each of 10 iterations over 2 ms give
    // 200 ns.
    state.counters["per frame"] = benchmark::Counter(
        state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// BenchMain looks these results up as cutBurst/1000 and cutBurst/100000; other sizes would leave
// it without a ratio.
BENCHMARK(cutBurst)->Arg(1'000)->Arg(100'000);

} // namespace
} // namespace zoltary
