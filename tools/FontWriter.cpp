/*
 * Defines writeFont with an empty body: it ignores the root and writes nothing.
 */
#include "AssetWriters.hpp"
void writeFont(const std::string&) {}
