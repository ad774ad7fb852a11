#include "AssetWriters.hpp"
void writeSounds(const std::string&) {}
