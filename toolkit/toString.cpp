/*
 * Formats an int as decimal text through a string stream.
 */
#include "toString.hpp"

#include <sstream>

std::string toString(int value)
{
    std::stringstream stream;
    stream << value;
    return stream.str();
}
