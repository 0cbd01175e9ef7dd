// The short-decimal reader against from_chars, which rounds correctly: the
// same double to the last bit wherever it reads a word, and no reading of a
// word outside its range (those go to the general conversion).
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "atlas/short_decimal.h"

namespace ridgecal::atlas {
namespace {

double exactly(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    EXPECT_TRUE(error == std::errc() && end == word.data() + word.size()) << word;
    return value;
}

// The same double, bit for bit (so that -0 differs from 0).
void expectSameBits(double a, double b, std::string_view word) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << word << ": " << a << " against " << b;
}

TEST(ShortDecimal, ReadsTheFormsTheAtlasWritesAndLeavesTheRest) {
    struct Case {
        const char* word;
        bool read;
    };
    for (const Case& c : {Case{"0", true}, Case{"-0", true}, Case{"40451065.45", true}, Case{"1.555440141e-07", true},
                          Case{"2.53e-05", true}, Case{"6.18e-13", true}, Case{"0.8537394303", true},
                          Case{".5", true}, Case{"5.", true}, Case{"00012", true}, Case{"1E5", true},
                          Case{"1e+5", true}, Case{"123456789012345", true}, Case{"1e22", true},
                          Case{"1e-22", true}, Case{"9007199254740993e-15", false},  // 16 digits
                          Case{"1234567890123456", false}, Case{"1e23", false}, Case{"1e-23", false},
                          Case{"0.000000000000000000001234", false},  // 10^-24 once the point is moved
                          Case{"1e1000", false}, Case{"nan", false}, Case{"inf", false}, Case{"1e", false},
                          Case{"--1", false}, Case{"+1", false}, Case{"1.2.3", false}, Case{"", false},
                          Case{"-", false}, Case{".", false}, Case{"1 ", false}, Case{"0x10", false}}) {
        SCOPED_TRACE(c.word);
        const std::optional<double> value = shortDecimal(c.word);
        ASSERT_EQ(value.has_value(), c.read);
        if (value) expectSameBits(*value, exactly(c.word), c.word);
    }
}

TEST(ShortDecimal, AgreesWithFromCharsOnRandomFiguresAsTheAtlasWritesThem) {
    std::mt19937_64 random(15);  // fixed: the same numbers every run
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-12, 12);  // the atlas's figures lie well within
    std::array<char, 64> text{};
    for (int n = 0; n < 200'000; ++n) {
        const double x = mantissa(random) * std::pow(10.0, power(random)) * (n % 7 == 0 ? -1.0 : 1.0);
        // a figure (10 digits) and an error (3) always read here; 15 digits
        // of a small number move the point beyond 10^-22 and are left
        for (const auto& [format, alwaysRead] : {std::pair{"%.10g", true}, std::pair{"%.3g", true},
                                                std::pair{"%.15g", false}}) {
            const int length = std::snprintf(text.data(), text.size(), format, x);
            const std::string_view word(text.data(), static_cast<std::size_t>(length));
            const std::optional<double> value = shortDecimal(word);
            if (alwaysRead) {
                ASSERT_TRUE(value.has_value()) << word;
            }
            if (value) expectSameBits(*value, exactly(word), word);
        }
    }
}

}  // namespace
}  // namespace ridgecal::atlas
