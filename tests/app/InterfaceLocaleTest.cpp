// The interface language: GTK's and wx's own labels French, numbers still written with a point.

#include "GuiTestKit.h"
#include "app/InterfaceLocale.h"
#include "model/NumberText.h"
#include "model/StringTools.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool FrenchLocaleInstalled() {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    std::setlocale(LC_ALL, before.c_str());
    return installed;
}

// Puts the process back as the other tests expect it.
class InterfaceLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        m_locale = std::setlocale(LC_ALL, nullptr);
        if (const char* language = std::getenv("LANGUAGE")) m_language = language;
        m_translations = wxTranslations::Get();
        m_ready = true;
    }
    void TearDown() override {
        if (!m_ready) return;
        std::setlocale(LC_ALL, m_locale.c_str());
        if (m_language)
            setenv("LANGUAGE", m_language->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        if (wxTranslations::Get() != m_translations) wxTranslations::Set(nullptr);
    }

private:
    std::string m_locale;
    std::optional<std::string> m_language;
    wxTranslations* m_translations = nullptr;
    bool m_ready = false;
};

void ExpectNumbersWithAPoint(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[32];
    std::snprintf(text, sizeof text, "%g", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
    EXPECT_EQ(FormatGeneral6(1.5), "1.5");
    EXPECT_EQ(FloatToString(1.5f), "1.5");
    double read = 0;
    EXPECT_TRUE(ParseDouble("1.5", read));
    EXPECT_EQ(read, 1.5);
    EXPECT_TRUE(NumbersUseThePoint());
}

}  // namespace

TEST_F(InterfaceLocaleTest, ToolkitLabelsFrenchAndNumbersWithAPoint) {
    if (!FrenchLocaleInstalled())
        GTEST_SKIP() << "the fr_FR.UTF-8 locale is not installed (scripts/install-deps.sh generates it)";
    // A user whose desktop runs in English, with a language list that prefers English.
    std::setlocale(LC_ALL, "C.UTF-8");
    setenv("LANGUAGE", "en", 1);

    // As the application does: once before the toolkit starts, once after.
    EXPECT_TRUE(SetInterfaceLocale());
    ExpectNumbersWithAPoint("before the toolkit");
    // What GTK's own start may do to the locale, undone by the second call.
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_TRUE(SetInterfaceLocale());
    UseFrenchTranslations();
    ExpectNumbersWithAPoint("after the toolkit");

    // GTK's own texts: the choosers' buttons, the key names of menu shortcuts.
    EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), "A_nnuler");
    gchar* accel = gtk_accelerator_get_label('s', GdkModifierType(GDK_SHIFT_MASK | GDK_CONTROL_MASK));
    EXPECT_STREQ(accel, "Maj+Ctrl+S");
    g_free(accel);
    // wx's own: stock labels.
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS).utf8_string(), "Annuler");
}

TEST_F(InterfaceLocaleTest, NumbersKeepTheirPointWhateverTheLocale) {
    // With or without a French locale installed: nothing fails and numbers keep their point.
    std::setlocale(LC_ALL, "C.UTF-8");
    SetInterfaceLocale();
    ExpectNumbersWithAPoint("interface locale set");
}
