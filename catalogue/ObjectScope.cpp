/*
 * Turns the parameter numbers that portee.dat lists for a code into the parameter texts
 * themselves. ReadNumbers fetches the numbers of one attribute, and AppendNamed uses them as
 * zero-based indices into a parameter list.
 */
#include "catalogue/ObjectScope.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueReporter.h"
#include "model/NumberText.h"
#include "model/StringTools.h"

namespace {

const char kBadNumber[] =
    "Le fichier portee.dat désigne un paramètre qui n'existe pas pour une condition ou une action : "
    "ce paramètre est ignoré.";

}  // namespace

std::vector<int> ObjectScope::ReadNumbers(CatalogueSection section, const std::string& code, const char* attribute) {
    std::vector<int> numbers;
    // The local keeps the data at hand while the entry and value pointers obtained through it are
    // in use.
    const auto data = CatalogueFiles::Portee();
    if (const CatalogueEntry* entry = data->Find(section, code)) {
        if (const std::string* value = entry->Get(attribute)) {
            SplitInts(numbers, *value, ';');
        }
    }
    return numbers;
}

void ObjectScope::AppendNamed(std::vector<std::string>& names, const std::vector<int>& numbers,
                              const std::vector<std::string>& parameters, const std::string& code,
                              const char* attribute) {
    for (const int k : numbers) {
        if (k >= 0 && static_cast<std::size_t>(k) < parameters.size()) {
            names.push_back(parameters[static_cast<std::size_t>(k)]);
            continue;
        }
        // With two parameters, number 0 appends the first one, while number 5 appends nothing and
        // gives a detail ending in "5 / 2 paramètre(s)".
        const std::string detail = code + " " + attribute + " " + FormatInt(k) + " / " +
                                   FormatInt(static_cast<long long>(parameters.size())) + " paramètre(s)";
        // The key joins code, attribute and number, so the same bad number under the other
        // attribute is noted separately.
        CatalogueReporter::LogFileOnce(std::string("portee:") + code + ':' + attribute + ':' + FormatInt(k), kBadNumber,
                                       detail);
    }
}
