/*
 * Parses a RIFF/WAVE file into per-channel float samples. readWaveFile loads the whole file and
 * walks its chunks from byte 12. It remembers the format from the fmt chunk, then decodes the
 * first data chunk that comes after one and returns at once; readLe assembles the little-endian
 * fields.
 */
#include "WaveFile.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support
{
namespace
{
std::uint32_t readLe(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    // Starts from the last byte, so bytes 0x34 0x12 with count 2 give 0x1234.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}
} // namespace

double WaveFile::seconds() const
{
    // Samples of the first channel over the rate: 22050 samples at 44100 Hz are 0.5 s; no channels
    // or no rate gives 0.
    return channels.empty() || rate == 0 ? 0.0 : static_cast<double>(channels[0].size()) / rate;
}

WaveFile readWaveFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file: " + path);

    unsigned int format = 0;
    unsigned int channelCount = 0;
    unsigned int bits = 0;
    WaveFile wave;
    std::size_t pos = 12;
    while (pos + 8 <= file.size())
    {
        const std::string id(reinterpret_cast<const char*>(&file[pos]), 4);
        std::size_t size = readLe(&file[pos + 4], 4);
        const std::size_t body = pos + 8;
        // The driver fixes the sizes when it closes; trust the file's length over them.
        size = std::min(size, file.size() - body);
        if (id == "fmt " && size >= 16)
        {
            format = readLe(&file[body], 2);
            channelCount = readLe(&file[body + 2], 2);
            wave.rate = readLe(&file[body + 4], 4);
            bits = readLe(&file[body + 14], 2);
            if (format == 0xFFFE && size >= 26)
                format = readLe(&file[body + 24], 2); // the sub-format GUID starts with the plain code
        }
        else if (id == "data" && channelCount > 0)
        {
            // Only 32-bit IEEE float (format 3) and 16-bit PCM (format 1) are decoded; anything
            // else throws.
            const bool isFloat = format == 3 && bits == 32;
            if (!isFloat && !(format == 1 && bits == 16))
                throw std::runtime_error("unsupported sample format in " + path);
            const std::size_t sampleBytes = bits / 8;
            // A partial trailing frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
            const std::size_t frames = size / (channelCount * sampleBytes);
            wave.channels.assign(channelCount, std::vector<float>(frames));
            for (std::size_t f = 0; f < frames; ++f)
                for (unsigned int c = 0; c < channelCount; ++c)
                {
                    const unsigned char* s = &file[body + (f * channelCount + c) * sampleBytes];
                    float value = 0.f;
                    if (isFloat)
                    {
                        const std::uint32_t word = readLe(s, 4);
                        // memcpy turns the assembled bits into a float without aliasing the byte
                        // buffer.
                        std::memcpy(&value, &word, 4);
                    }
                    else
                        value = static_cast<std::int16_t>(readLe(s, 2)) / 32768.f;
                    wave.channels[c][f] = value;
                }
            return wave;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        pos = body + size + (size & 1);
    }
    throw std::runtime_error("no sound data in " + path);
}
} // namespace testing_support
