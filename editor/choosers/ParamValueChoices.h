#pragma once

// The entries the value chooser offers for key, comparison and modification parameters. They are
// built from the runtime's own tables, so every value offered is one the running game reads.

#include "editor/choosers/ChoixValeur.h"

#include <vector>

namespace ParamValueChoices {

// Every key name the key conditions understand, each with its French description.
std::vector<ValueChoice> Keys();
// The six comparison signs of the conditions.
std::vector<ValueChoice> Comparisons();
// The five modification signs of the actions.
std::vector<ValueChoice> Modifications();

}  // namespace ParamValueChoices
