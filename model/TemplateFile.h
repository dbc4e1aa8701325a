#pragma once

#include "TemplateEvents.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Event templates are read from "template.txt" (XML) and filled in when inserted.

// Reads every template of the file, in file order. Each missing piece gives its warning in the log
// and its default; nothing stops the reading. A file that cannot be read, or that is no regular
// file (a named pipe is never waited on), gives one warning and no template; one that is not
// well-formed gives its warning and whatever the XML reader holds of it.
std::vector<TemplateEvents> ReadTemplateFile(const std::string& path);
// The same from the file's bytes.
std::vector<TemplateEvents> ReadTemplateText(std::string_view bytes);

// The prompt of blank n (1 to 8) of a template.
std::string& TemplatePrompt(TemplateEvents& templ, int n);
const std::string& TemplatePrompt(const TemplateEvents& templ, int n);

// Writes answers[n - 1] in place of every "_PARAMn_" in every parameter of the template's
// conditions and actions. Each text is read once from its start: what an answer brings is never
// taken for a blank. Codes, types, flags and comment texts are left alone.
void FillTemplateBlanks(TemplateEvents& templ, const std::array<std::string, 8>& answers);
