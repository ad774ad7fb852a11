#pragma once

#include <string>

// Each writer fills its part of the asset tree below `root` (the folder that
// holds "src"), creating folders as needed, and is deterministic.

/// Every picture, and a preview of the whole house when `previewPath` is not empty.
void writePictures(const std::string& root, const std::string& previewPath);

/// The two pieces of music and the two sound effects.
void writeSounds(const std::string& root);

/// The pixel font.
void writeFont(const std::string& root);
