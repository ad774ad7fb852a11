#include "AssetFile.hpp"
#include "FontWriter.hpp"
#include "PictureWriter.hpp"
#include "SoundWriter.hpp"

#include <iostream>
#include <string>

// Usage: velmora_assets <root> [preview.png]
// Writes the asset tree under <root>/src; exits 1 at the first file it cannot write.
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: velmora_assets <root> [preview.png]\n";
        return 2;
    }
    const std::string root = argv[1];
    try
    {
        PictureWriter::write(root, argc > 2 ? argv[2] : "");
        SoundWriter::write(root);
        FontWriter::write(root);
    }
    catch (const AssetFile::WriteError& error)
    {
        std::cerr << "velmora_assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
