#pragma once

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support
{
/// Which asset tree a parameterised test runs on.
enum class AssetTree
{
    Committed, ///< the repository's own src/ tree
    Missing,   ///< an empty working folder
    Fixture    ///< a tree the test itself writes
};

void PrintTo(AssetTree tree, std::ostream* out);

/// The name of a test case on `AssetTree`, for INSTANTIATE_TEST_SUITE_P.
std::string treeName(const ::testing::TestParamInfo<AssetTree>& info);

/// Whether the repository's asset tree is there to be read.
bool committedTreeExists();

/// The path of `relative` (such as "src/Images/cenario/mesa.png") in the committed tree.
std::string committedFile(const std::string& relative);

/// The picture at `path`; a picture that cannot be read fails the test and gives an empty one.
sf::Image loadImage(const std::string& path);
} // namespace testing_support
