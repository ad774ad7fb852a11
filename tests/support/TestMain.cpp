// The main of every test program: GoogleTest's, with one GL context held from
// the first test to the last.
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace
{
/// Keeps SFML's connection to the X display open for the whole program. Without
/// it the connection closes whenever the last texture goes; Xvfb then resets, and
/// a test that connects during the reset fails to open the display.
class KeepDisplayOpen : public ::testing::Environment
{
public:
    void SetUp() override { m_context = std::make_unique<sf::Context>(); }
    void TearDown() override { m_context.reset(); }

private:
    std::unique_ptr<sf::Context> m_context;
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new KeepDisplayOpen);
    return RUN_ALL_TESTS();
}
