#pragma once

#include "catalogue/CatalogueData.h"

#include <string>
#include <vector>

// Reading of "portee.dat" shared by the two analysers.
namespace ObjectScope {

// The numbers of the attribute ("ParamObjets" or "AddObjConcern") of the code's element in the
// section, split at ";". Empty when the file, the element or the attribute is missing.
std::vector<int> ReadNumbers(CatalogueSection section, const std::string& code, const char* attribute);

// Appends parameter k of `parameters` to `names` for each k of `numbers`, in order. A number that
// is negative or not below the parameter count is skipped and noted in log.txt (no message box)
// once per code and number.
void AppendNamed(std::vector<std::string>& names, const std::vector<int>& numbers,
                 const std::vector<std::string>& parameters, const std::string& code, const char* attribute);

}  // namespace ObjectScope
