#pragma once

#include <cstdio>
#include <sstream>
#include <streambuf>
#include <string>

namespace testing_support
{
/// While alive, collects everything written to the standard output and error
/// (file descriptors 1 and 2, so printf and std::cout/std::cerr alike), and keeps
/// what SFML reports through sf::err() apart, so a test can tell a class's own
/// messages from SFML's. Check the results after stop(): a failed check written
/// while collecting would be collected too.
class CapturedOutput
{
public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    /// Ends the collection and restores the streams; later calls do nothing.
    void stop();

    /// What reached descriptors 1 and 2 other than through sf::err().
    const std::string& direct() const { return m_direct; }
    /// What SFML wrote to sf::err().
    std::string sfml() const { return m_sfml.str(); }

private:
    bool m_collecting;
    int m_savedOut;
    int m_savedErr;
    std::FILE* m_file;
    std::streambuf* m_savedSfml;
    std::stringstream m_sfml;
    std::string m_direct;
};
} // namespace testing_support
