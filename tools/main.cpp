#include "AssetWriters.hpp"

#include <iostream>
#include <string>

// Usage: velmora_assets <root> [preview.png]
// Writes the asset tree under <root>/src.
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: velmora_assets <root> [preview.png]\n";
        return 2;
    }
    const std::string root = argv[1];
    writePictures(root, argc > 2 ? argv[2] : "");
    writeSounds(root);
    writeFont(root);
    return 0;
}
