#pragma once

// The one conversion pair at every UI boundary: the model holds UTF-8 std::string, the toolkit
// wxString. Nothing else converts between them.

#include <wx/intl.h>
#include <wx/string.h>

#include <string>

inline wxString ToWx(const std::string& utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }
inline std::string ToModel(const wxString& s) { return s.utf8_string(); }

// A French UI text written as a UTF-8 literal, through the translation lookup.
inline wxString TR(const char* utf8) { return wxGetTranslation(wxString::FromUTF8(utf8)); }
