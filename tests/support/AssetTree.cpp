/*
 * Gives GoogleTest readable names for the AssetTree parameter, in failure messages and in
 * test-case names, and reads the committed asset tree under sourceRoot(): whether it is there,
 * where a file in it lies, and a picture from it.
 */
#include "Layout.hpp"
#include "AssetTree.hpp"

#include "Files.hpp"

#include <filesystem>

namespace testing_support
{
void PrintTo(AssetTree tree, std::ostream* out)
{
    switch (tree)
    {
        case AssetTree::Committed: *out << "the committed tree"; break;
        case AssetTree::Missing: *out << "no tree"; break;
        case AssetTree::Fixture: *out << "the fixture house"; break;
    }
}

std::string treeName(const ::testing::TestParamInfo<AssetTree>& info)
{
    switch (info.param)
    {
        case AssetTree::Committed: return "CommittedTree";
        case AssetTree::Missing: return "NoTree";
        case AssetTree::Fixture: return "FixtureHouse";
    }
    // Reached only for a value outside the three enumerators, since the switch returns on each of
    // them.
    return "UnknownTree";
}

bool committedTreeExists()
{
    // The character sheet stands for the whole tree: if its file exists, the tree counts as
    // present.
    return std::filesystem::exists(sourceRoot() / Layout::character.path);
}

std::string committedFile(const std::string& relative)
{
    return (sourceRoot() / relative).string();
}

sf::Image loadImage(const std::string& path)
{
    sf::Image image;
    // ADD_FAILURE is not fatal, so the test goes on with the empty image.
    if (!image.loadFromFile(path))
        ADD_FAILURE() << "cannot load " << path;
    return image;
}
} // namespace testing_support
