// Money arithmetic and the money text: counters and labels format amounts every frame.

#include <benchmark/benchmark.h>

#include "platform/data/decimal.h"

namespace {

using quill::data::Decimal;

// Text that does not parse becomes a default `Decimal` without any message, so a typo in an
// operand would time a different calculation.
Decimal D(std::string_view text) { return Decimal::Parse(text).value_or(Decimal()); }

void Run(benchmark::State& state, std::optional<Decimal> (*op)(const Decimal&, const Decimal&), Decimal a, Decimal b) {
    for (auto _ : state) {
        // Makes the operand opaque to the compiler, which could otherwise compute the result once
        // outside the loop.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(op(a, b));
    }
    state.SetItemsProcessed(state.iterations());
}

void AddCoins(benchmark::State& s) { Run(s, Decimal::Add, D("123456789012"), D("1000")); }
// The exact sum ends in .5 and needs 30 significant digits.
void AddWideMixedScale(benchmark::State& s) { Run(s, Decimal::Add, D("12345678901234567890123456789"), D("0.5")); }
void MultiplyBet(benchmark::State& s) { Run(s, Decimal::Multiply, D("25"), D("1000000")); }
// The exact product has 56 decimal places, so this exercises rounding.
void MultiplyWideRounding(benchmark::State& s) {
    Run(s, Decimal::Multiply, D("1.0000000000000000000000000001"), D("1.0000000000000000000000000001"));
}
void DivideBy1000(benchmark::State& s) { Run(s, Decimal::Divide, D("79228162514264337593543950335"), D("1000")); }
// One third never terminates, so the division must stop at its precision limit.
void DivideRepeating(benchmark::State& s) { Run(s, Decimal::Divide, D("1"), D("3")); }
BENCHMARK(AddCoins);
BENCHMARK(AddWideMixedScale);
BENCHMARK(MultiplyBet);
BENCHMARK(MultiplyWideRounding);
BENCHMARK(DivideBy1000);
BENCHMARK(DivideRepeating);

void FormatN0(benchmark::State& state, std::string_view text) {
    // Parsed before the loop, so the figure covers formatting alone.
    const Decimal value = D(text);
    for (auto _ : state) benchmark::DoNotOptimize(value.ToStringN(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(FormatN0, coins_12_digits, "123456789012");
BENCHMARK_CAPTURE(FormatN0, amount_29_digits, "79228162514264337.593543950335");

void ParseAmount(benchmark::State& state) {
    // Without its point this number exceeds 64 bits.
    for (auto _ : state) benchmark::DoNotOptimize(Decimal::Parse("12345678901234567890.5"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ParseAmount);

}  // namespace
