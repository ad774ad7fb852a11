/*
 * Sends descriptors 1 and 2 into one temporary file and sf::err() into an in-memory stream, from
 * construction until stop(). stop, run at the latest by the destructor, restores both and reads
 * the file into the direct text.
 */
#include "CapturedOutput.hpp"

#include <SFML/System/Err.hpp>

#include <iostream>
#include <stdexcept>

#include <unistd.h>

namespace testing_support
{
CapturedOutput::CapturedOutput()
    : m_collecting(true)
    , m_savedOut(-1)
    , m_savedErr(-1)
    , m_file(std::tmpfile())
    , m_savedSfml(nullptr)
{
    if (m_file == nullptr)
        throw std::runtime_error("cannot create a file for the captured output");
    // Flushing first keeps text written before the capture out of the file.
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    m_savedOut = ::dup(1);
    m_savedErr = ::dup(2);
    ::dup2(::fileno(m_file), 1);
    ::dup2(::fileno(m_file), 2);
    m_savedSfml = sf::err().rdbuf(m_sfml.rdbuf());
}

CapturedOutput::~CapturedOutput()
{
    stop();
}

void CapturedOutput::stop()
{
    if (!m_collecting)
        return;
    // Cleared first, so the destructor's call after an explicit stop does nothing.
    m_collecting = false;
    sf::err().rdbuf(m_savedSfml);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(m_savedOut, 1);
    ::dup2(m_savedErr, 2);
    ::close(m_savedOut);
    ::close(m_savedErr);

    // Both descriptors share one file offset, so reading from the start gives their output in the
    // order it was written.
    std::rewind(m_file);
    char chunk[512];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof(chunk), m_file)) > 0)
        m_direct.append(chunk, read);
    std::fclose(m_file);
}
} // namespace testing_support
