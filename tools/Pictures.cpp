#include "AssetWriters.hpp"
void writePictures(const std::string&, const std::string&) {}
