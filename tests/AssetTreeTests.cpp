#include "Layout.hpp"
#include "Sounds.hpp"
#include "AssetTree.hpp"
#include "Files.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"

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
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

// The committed asset tree is exactly what the generator makes, and the
// generator stops with one message when it cannot write a file.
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

/// The shell command that runs the generator on `root`, its standard output
/// and error both sent to the file `output`.
std::string generatorCommand(const fs::path& root, const fs::path& output)
{
    return std::string("ALSOFT_DRIVERS=null \"") + VELMORA_ASSET_GENERATOR + "\" \"" + root.string() + "\" > \"" +
           output.string() + "\" 2>&1";
}

/// Runs the generator into a fresh folder once for the whole suite.
class AssetTreeGenerator : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new testing_support::TempDir();
        exitCode = std::system(generatorCommand(folder->path(), "/dev/null").c_str());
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
        else
        {
            // The sounds too: the generator writes the same bytes on every run, and a
            // sound changed at the same length would pass a check of its format.
            EXPECT_TRUE(bytesOf(fresh) == bytesOf(kept)) << "the files' bytes differ; run the generator and commit its output";
        }
    }
}

/// A path of the tree taken by the wrong kind of entry, so that the first writer
/// to reach it fails: permissions would not do, since the tests may run as root.
struct BlockedPath
{
    const char* name;
    const char* path; ///< Below the root.
    bool folderInTheWay; ///< A folder where the file belongs; else a plain file where a folder belongs.
};

void PrintTo(const BlockedPath& blocked, std::ostream* out)
{
    *out << (blocked.folderInTheWay ? "a folder at " : "a plain file at ") << blocked.path;
}

std::string blockedName(const ::testing::TestParamInfo<BlockedPath>& info)
{
    return info.param.name;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AssetTreeGeneratorFailure : public ::testing::TestWithParam<BlockedPath>
{
};

// SFML may add its own line on why it failed; the generator's own message is one line, the last.
TEST_P(AssetTreeGeneratorFailure, ExitsWithStatusOneAndOneMessageNamingTheFile)
{
    const testing_support::TempDir root;
    const testing_support::TempDir logs;
    const fs::path blocked = root.path() / GetParam().path;
    if (GetParam().folderInTheWay)
        fs::create_directories(blocked);
    else
    {
        fs::create_directories(blocked.parent_path());
        std::ofstream(blocked) << "not a folder";
    }

    const int status = std::system(generatorCommand(root.path(), logs.path() / "output.txt").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the generator did not exit normally: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);

    std::ifstream in(logs.path() / "output.txt");
    const std::vector<std::string> lines =
        linesOf(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_FALSE(lines.empty()) << "no message";
    const std::string own = "velmora_assets: ";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_NE(lines[i].rfind(own, 0), 0u) << "a second message: " << lines[i];

    const std::string prefix = own + "cannot write " + root.path().string() + "/";
    ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
    const std::string named = lines.back().substr(prefix.size());
    EXPECT_EQ(named.rfind(GetParam().path, 0), 0u) << "names a file the block does not stop: " << named;
    EXPECT_TRUE(fs::is_regular_file(sourceRoot() / named)) << "names no file of the tree: " << named;
}

INSTANTIATE_TEST_SUITE_P(EachWriter, AssetTreeGeneratorFailure,
                         ::testing::Values(BlockedPath{"TreeFolder", "src", false},
                                           BlockedPath{"Picture", Layout::character.path, true},
                                           BlockedPath{"Music", Sounds::titleMusic.path, true},
                                           BlockedPath{"Font", Layout::fontPath, true}),
                         blockedName);
} // namespace
