#include "app/InterfaceLocale.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace {

bool IsFrenchUtf8() {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    return messages && std::strncmp(messages, "fr", 2) == 0 && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

bool SetInterfaceLocale() {
    bool french = std::setlocale(LC_ALL, "") && IsFrenchUtf8();
    if (!french) {
        french = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
        // Missing: run on in the user's locale (or "C" when theirs is broken too).
        if (!french && !std::setlocale(LC_ALL, "")) std::setlocale(LC_ALL, "C");
    }
    // LANGUAGE outranks the locale in gettext lookups: a desktop's "en" would keep GTK English.
    if (french) setenv("LANGUAGE", "fr", 1);
    std::setlocale(LC_NUMERIC, "C");
    return french;
}

void UseFrenchTranslations() {
    auto* translations = new wxTranslations();
    translations->SetLanguage(wxLANGUAGE_FRENCH);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);   // the toolkit owns it from here on
}

bool NumbersUseThePoint() {
    char text[16];
    std::snprintf(text, sizeof text, "%g", 1.5);
    return std::strcmp(text, "1.5") == 0 && std::strtod("1.5", nullptr) == 1.5;
}
