#pragma once

#include "selftest/TestText.h"

#include <string>

// Turns a checked value into report text. A layer with other text types (wxString) adds its own
// overload next to the tests that use it.
TestText TextOf(bool value);
TestText TextOf(const char* value);
TestText TextOf(long value);
TestText TextOf(int value);
TestText TextOf(long long value);
TestText TextOf(unsigned value);
TestText TextOf(unsigned long value);
TestText TextOf(unsigned long long value);
TestText TextOf(double value);
TestText TextOf(const TestText& value);
TestText TextOf(const std::string& value);
