/*
 * Pins the plain text rules behind two dialogs, with no window built. Links go through OpenLink
 * while a recorder collects what would be opened, and the static Preferences converters are called
 * directly on stored text. The odd inputs matter most, since users' existing settings are read by
 * these same rules.
 */
#include "editor/dialogs/OpenLink.h"
#include "editor/dialogs/Preferences.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <gtest/gtest.h>

TEST(OpenLinkRule, OnlyTheThreeExactPrefixesOpen) {
    struct Case { const char* link; bool opens; };
    static const Case kCases[] = {
        {"http://www.sfml-dev.org/", true},
        {"ftp://ftp.example.org/f", true},
        {"mailto:contact@example.org", true},
        {"https://www.wxwidgets.org/", false},
        {"HTTP://www.example.org/", false},   // case counts
        {"Mailto:contact@example.org", false},
        {"www.example.org", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    edtest::RecordingLinks links;
    for (const Case& c : kCases) {
        links.urls.clear();
        OpenLink(wxString::FromUTF8(c.link));
        // A failed EXPECT lets the loop go on, hence the emptiness check before urls[0] is read.
        EXPECT_EQ(links.urls.size(), c.opens ? 1u : 0u) << c.link;
        if (c.opens && !links.urls.empty()) {
            EXPECT_EQ(links.urls[0], c.link);   // handed over as it is
        }
    }
}

TEST(PreferencesText, BooleansAnswersAndColourComponents) {
    // Only the exact text "false" unticks; "0" and empty text both tick.
    EXPECT_FALSE(Preferences::TickedFromText(wxS("false")));
    EXPECT_TRUE(Preferences::TickedFromText(wxS("False")));
    EXPECT_TRUE(Preferences::TickedFromText(wxS("0")));
    EXPECT_TRUE(Preferences::TickedFromText(wxString()));

    EXPECT_EQ(Preferences::ChoiceFromAnswer(wxString()), 0);
    EXPECT_EQ(Preferences::ChoiceFromAnswer(wxS("Y")), 1);
    EXPECT_EQ(Preferences::ChoiceFromAnswer(wxS("N")), 2);
    EXPECT_EQ(Preferences::ChoiceFromAnswer(wxS("y")), 0);
    EXPECT_EQ(Preferences::ChoiceFromAnswer(wxS("Oui")), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Preferences::ChoiceFromAnswer(Preferences::AnswerFromChoice(i)), i);

    struct Case { const char* text; int value; };
    // The leading number is kept modulo 256: 300 - 256 = 44, -1 + 256 = 255. Text without one
    // gives 0.
    static const Case kComponents[] = {
        {"200", 200}, {"300", 44}, {"-1", 255}, {"12abc", 12}, {"abc", 0}, {" 7", 7}, {"256", 0},
    };
    for (const Case& c : kComponents) {
        const wxString text = wxString::FromUTF8(c.text);
        EXPECT_EQ(Preferences::ComponentFromText(&text), c.value) << c.text;
    }
    const wxString huge = wxS("-99999999999999999999999999");   // no overflow (UBSan checks)
    (void)Preferences::ComponentFromText(&huge);
    // Null stands for a missing value and gives 120, unlike unreadable text, which gives 0.
    EXPECT_EQ(Preferences::ComponentFromText(nullptr), 120);
}
