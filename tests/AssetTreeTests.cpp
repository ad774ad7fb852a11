#include "AssetTree.hpp"
#include "TestSupport.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// The committed asset tree is exactly what the generator makes.
namespace
{
namespace fs = std::filesystem;
using testing_support::loadImage;
using testing_support::samePixels;
using testing_support::sourceRoot;

std::vector<std::uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> filesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), folder).generic_string());
    return files;
}

std::string extensionOf(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

/// Runs the generator into a fresh folder once for the whole suite.
class AssetTreeGenerator : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new testing_support::TempDir();
        const std::string command = std::string("ALSOFT_DRIVERS=null \"") + VELMORA_ASSET_GENERATOR + "\" \"" +
                                    folder->path().string() + "\" > /dev/null 2>&1";
        exitCode = std::system(command.c_str());
    }

    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    static testing_support::TempDir* folder;
    static int exitCode;
};

testing_support::TempDir* AssetTreeGenerator::folder = nullptr;
int AssetTreeGenerator::exitCode = -1;

TEST_F(AssetTreeGenerator, MatchesTheCommittedTree)
{
    ASSERT_EQ(exitCode, 0);
    const std::set<std::string> generated = filesBelow(folder->path() / "src");
    const std::set<std::string> inRepository = filesBelow(sourceRoot() / "src");
    ASSERT_FALSE(generated.empty());
    for (const std::string& file : inRepository)
        EXPECT_TRUE(generated.count(file)) << "committed but no longer generated: src/" << file;

    for (const std::string& file : generated)
    {
        SCOPED_TRACE(file);
        const fs::path fresh = folder->path() / "src" / file;
        const fs::path kept = sourceRoot() / "src" / file;
        if (!inRepository.count(file))
        {
            ADD_FAILURE() << "generated but not committed";
            continue;
        }
        const std::string extension = extensionOf(file);
        if (extension == ".png")
        {
            EXPECT_TRUE(samePixels(loadImage(fresh.string()), loadImage(kept.string())))
                << "the pictures' pixels differ; run the generator and commit its output";
        }
        else if (extension == ".ogg" || extension == ".wav")
        {
            sf::InputSoundFile a;
            sf::InputSoundFile b;
            ASSERT_TRUE(a.openFromFile(fresh.string()));
            ASSERT_TRUE(b.openFromFile(kept.string()));
            EXPECT_EQ(a.getSampleCount(), b.getSampleCount());
            EXPECT_EQ(a.getChannelCount(), b.getChannelCount());
            EXPECT_EQ(a.getSampleRate(), b.getSampleRate());
        }
        else
        {
            EXPECT_TRUE(bytesOf(fresh) == bytesOf(kept)) << "the files' bytes differ";
        }
    }
}

} // namespace
