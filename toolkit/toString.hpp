#pragma once

#include <string>

/// The decimal text of `value`: a minus sign for negatives, no padding or grouping.
std::string toString(int value);
