#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "MathTestSupport.h"

using namespace mathtest;

// GTK may switch LC_NUMERIC to French, where the decimal separator is a comma: reading and
// printing numbers must not notice.
TEST(Locale, NumbersIgnoreTheDecimalSeparatorOfTheLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed";
    }
    EXPECT_EQ(Eval("1.5+0.25"), 1.75);
    EXPECT_EQ(Eval("1.2345678901234567890123"), 1.2345678901234568);  // the general reading too
    EXPECT_EQ(Eval("1,5"), 5.0);
    EXPECT_EQ(NumberToText(0.5), "0.5");
    EXPECT_EQ(NumberToText(1.25e-7), "1.25E-7");
    std::setlocale(LC_ALL, previous.c_str());
}
