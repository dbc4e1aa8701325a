#pragma once

#include <string>

// The folder that holds the running program (from /proc/self/exe, links resolved), without a final
// separator; empty when the system does not tell.
std::string ProgramFolder();
