/*
 * Converts text between the model's UTF-8 and wxWidgets strings and checks that nothing is lost
 * either way.
 */
#include "textconv/TextConvert.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextConvert, RoundTripsAccentsWhateverTheLocale) {
    const std::string text = "Scène é€ ü";
    EXPECT_EQ(ToModel(ToWx(text)), text);
    EXPECT_EQ(ToWx(text).length(), 10u);   // characters, not bytes
    EXPECT_EQ(ToModel(TR("Préférences")), "Préférences");
    EXPECT_EQ(ToModel(ToWx(std::string("a\0b", 3))).size(), 3u);   // embedded NUL kept
}
