// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/result_line.h"
#include "locale_scope.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

namespace tempconv {
namespace {

// One row of the table; its name also becomes the test name through the instantiation's lambda, so
// GoogleTest needs each name unique and made of letters, digits and underscores.
struct RenderCase {
    const char *name;
    double value;
    std::u16string expected; // the text after the prefix
};

// Prints only the case name when GoogleTest reports a failing parameter.
void PrintTo(const RenderCase &c, std::ostream *os) { *os << c.name; }

class ResultLineTest : public testing::TestWithParam<RenderCase> {};

TEST_P(ResultLineTest, RendersWholeDegrees)
{
    const RenderCase &c = GetParam();
    // Compares UTF-8 renderings so that a mismatch prints as readable text, and runs under both
    // pinned locales so that a formatter using the locale's decimal separator fails here.
    UnderEachPinnedLocale([&c] { EXPECT_EQ(Utf8(ResultLine(CelsiusPrefix, c.value)), Utf8(u"Celsius=" + c.expected)); });
}

// 0x1p60 is exactly 1152921504606846976, but the expected text keeps only the shortest digits that
// read back to the same double (1152921504606847) and pads them with zeros; DBL_MAX is rendered
// the same way. Rounding goes half away from zero: 2.5 gives 3 and -2.5 gives -3. A minus that
// rounds to zero is dropped, so -0.4 and -0.0 both give "0".
INSTANTIATE_TEST_SUITE_P(Values, ResultLineTest, testing::Values(
    RenderCase{"Hundred", 100, u"100 \u00B0"},
    RenderCase{"Boiling", 212, u"212 \u00B0"},
    RenderCase{"MinusForty", -40, u"-40 \u00B0"},
    RenderCase{"RoundsUp", 98.6, u"99 \u00B0"},
    RenderCase{"NegativeRoundsAway", -17.77777777777778, u"-18 \u00B0"},
    RenderCase{"Zero", 0, u"0 \u00B0"},
    RenderCase{"SmallRoundsToZero", 0.4, u"0 \u00B0"},
    RenderCase{"NegativeRoundsToZeroWithoutSign", -0.4, u"0 \u00B0"},
    RenderCase{"NegativeZero", -0.0, u"0 \u00B0"},
    RenderCase{"SmallestSubnormal", 0x0.0000000000001p-1022, u"0 \u00B0"},
    RenderCase{"HalfAwayFromZero", 0.5, u"1 \u00B0"},
    RenderCase{"TwoAndAHalf", 2.5, u"3 \u00B0"},
    RenderCase{"MinusTwoAndAHalf", -2.5, u"-3 \u00B0"},
    RenderCase{"JustBelowHalf", 0.49999999999999994, u"0 \u00B0"},
    RenderCase{"LargestWithHalves", 4503599627370495.5, u"4503599627370496 \u00B0"},
    RenderCase{"FifteenDigits", 999999999999999.4, u"999999999999999 \u00B0"},
    RenderCase{"SixteenDigits", 1e15, u"1000000000000000 \u00B0"},
    RenderCase{"ShortestDigitsPadded", 0x1p60, u"1152921504606847000 \u00B0"},
    RenderCase{"TenToTheTwentyThree", 1e23, u"100000000000000000000000 \u00B0"},
    RenderCase{"MinusTenToTheTwentyThree", -1e23, u"-100000000000000000000000 \u00B0"},
    RenderCase{"LargestDouble", DBL_MAX, u"17976931348623157" + std::u16string(292, u'0') + u" \u00B0"},
    RenderCase{"Infinity", std::numeric_limits<double>::infinity(), u"\u221E \u00B0"},
    RenderCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), u"-\u221E \u00B0"}),
    [](const auto &info) { return std::string(info.param.name); });

// ResultLine only prepends the prefix it is given, so an empty prefix leaves just the number and "
// °".
TEST(ResultLineTest, PrefixThenValueAndNothingElse)
{
    EXPECT_EQ(ResultLine(FahrenheitPrefix, 212), u"Fahrenheit=212 \u00B0");
    EXPECT_EQ(ResultLine(KevinPrefix, 373.15), u"Kevin=373 \u00B0");
    EXPECT_EQ(ResultLine(u"", 1), u"1 \u00B0");
    EXPECT_EQ(ResultFormat, u"# \u00B0");
}

TEST(ScalePrefixTest, EachScaleHasItsPrefix)
{
    EXPECT_EQ(ScalePrefix(Scale::Fahrenheit), u"Fahrenheit=");
    EXPECT_EQ(ScalePrefix(Scale::Celsius), u"Celsius=");
    EXPECT_EQ(ScalePrefix(Scale::Kelvin), u"Kelvin=");
    // ScalePrefix(Scale::Kelvin) and KevinPrefix are separate values, pinned here as "Kelvin=" and
    // "Kevin=".
    EXPECT_EQ(KevinPrefix, u"Kevin=");
}

} // namespace
} // namespace tempconv
