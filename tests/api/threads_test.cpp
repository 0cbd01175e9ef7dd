// Every call is independent: the same calls made from several threads at once
// give results identical, bit for bit, to the same calls made one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "ridgecal/ridgecal.h"

namespace ridgecal {
namespace {

// A fingerprint of one pass over the API: every number it produced, in order.
std::vector<double> pass() {
    // The vector is local to each call, so concurrent passes share nothing through it. The loops
    // push values in the same order every time, which is what lets two passes be compared element
    // by element.
    std::vector<double> out;
    // An empty optional is stored as -1.0 rather than skipped, so every pass has the same length.
    // A value present in one pass and absent in another then shows up as a mismatch at its own
    // index instead of shifting every later element.
    const auto keep = [&](const std::optional<double>& v) { out.push_back(v ? *v : -1.0); };
    const Wall wall{findMaterial("copper")->resistivity, findFinish("polished")->roughness};
    for (const StandardSize& size : standardSizes()) {
        for (const RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
            Guide g = size.guide;
            g.ridges = ridges;
            const CrossSection x = analyze(g);
            keep(x.te10.frequency);
            keep(x.te20.frequency);
            keep(x.peakPower);
            // Twenty-one frequencies from bandLow to bandHigh inclusive. For 7.5 to 18 GHz, i = 0
            // gives 7.5 GHz, i = 20 gives 18 GHz, and each step is 0.525 GHz.
            for (int i = 0; i <= 20; ++i) {
                const double f = size.bandLow + i * (size.bandHigh - size.bandLow) / 20.0;
                const FrequencyPoint p = atFrequency(x, wall, f, CpWall::ridged);
                keep(p.impedance ? std::optional<double>(p.impedance->powerVoltage) : std::nullopt);
                keep(p.loss);
                keep(p.cp.position);
            }
            const double f = 0.5 * (size.bandLow + size.bandHigh);
            keep(synthesizeRidgeGap(g, ImpedanceDefinition::powerCurrent, 40.0, f).impedance);
            const Sensitivity s = sensitivity(g, ImpedanceDefinition::voltageCurrent, f);
            keep(s.width);
            keep(s.ridgeGap);
        }
    }
    return out;
}

TEST(ApiThreads, ConcurrentCallsGiveTheSameResultsAsSequentialOnes) {
    // The sequential pass runs before any thread starts, and every concurrent pass must reproduce
    // it.
    const std::vector<double> expected = pass();
    constexpr int threads = 4;
    constexpr int passesPerThread = 3;
    // Sized to the thread count before any worker starts, so the outer vector is never resized
    // while threads write to it.
    std::vector<std::vector<std::vector<double>>> results(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Each worker writes only results[t], its own slot, so no two threads touch the same inner
        // vector.
        workers.emplace_back([&results, t] {
            for (int k = 0; k < passesPerThread; ++k) results[t].push_back(pass());
        });
    }
    // Every worker is joined before results is read, so all of its pushes have finished.
    for (std::thread& w : workers) w.join();
    for (const auto& perThread : results) {
        for (const std::vector<double>& got : perThread) {
            ASSERT_EQ(got.size(), expected.size());
            // memcmp compares the bytes themselves, so equality here is bit for bit, as the claim
            // requires.
            EXPECT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(double)), 0);
        }
    }
}

}  // namespace
}  // namespace ridgecal
