// The IMA ADPCM decoder against sox's: the same samples from the same blocks, stereo and mono
// (a square wave that drives the samples to full scale), a short last block, a step past the
// table, and two codes worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/Wave.h"
#include "tests/sound/WaveImages.h"

namespace {

const std::string kFixtures = ZAKON_SOUND_FIXTURES;

// A block of a mono image, its header's sample and step, then the bytes of its codes.
Bytes MonoImage(std::int16_t first, std::uint8_t step, const Bytes& codes, std::uint32_t blockBytes)
{
    Bytes fmt = FormatBody({1, 8000, 4}, 0x11);
    fmt[12] = static_cast<std::uint8_t>(blockBytes), fmt[13] = static_cast<std::uint8_t>(blockBytes >> 8);
    const std::uint32_t frames = ImaAdpcmBlockFrames(blockBytes, 1);
    fmt.insert(fmt.end(), {2, 0, static_cast<std::uint8_t>(frames), static_cast<std::uint8_t>(frames >> 8)});
    Bytes data{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(static_cast<std::uint16_t>(first) >> 8), step, 0};
    data.insert(data.end(), codes.begin(), codes.end());
    return RiffImage({{"fmt ", fmt}, {"data", data}});
}

std::vector<std::int16_t> Decoded(const Bytes& image)
{
    const auto wave = ParseWave(image);
    if (!wave || wave->encoding != WaveEncoding::ImaAdpcm) return {};
    return Samples16(DecodeImaAdpcm(*wave));
}

TEST(ImaAdpcm, DecodesAsSoxDoes)
{
    struct Fixture {
        const char* name;
        std::uint16_t channels;
        std::uint64_t frames;   // the "fact" chunk's
    };
    for (const Fixture& f : {Fixture{"stereo-ima", 2, 1103}, Fixture{"mono-ima", 1, 1200}}) {
        SCOPED_TRACE(f.name);
        const Bytes image = ReadFileBytes(kFixtures + "/" + f.name + ".wav");
        const auto wave = ParseWave(image);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->encoding, WaveEncoding::ImaAdpcm);
        EXPECT_EQ(wave->format.channels, f.channels);
        EXPECT_EQ(wave->format.bitsPerSample, 16);
        EXPECT_EQ(wave->frames, f.frames) << "the blocks' padding is not played";
        // sox decodes the blocks whole, padding and all.
        const Bytes sox = ReadFileBytes(kFixtures + "/" + f.name + ".raw");
        const Bytes ours = DecodeImaAdpcm(*wave);
        ASSERT_EQ(ours.size(), f.frames * f.channels * 2);
        EXPECT_TRUE(std::equal(ours.begin(), ours.end(), sox.begin()));
    }
}

TEST(ImaAdpcm, ShortLastBlockWithoutACount)
{
    // The stereo fixture's first block whole, and of the second its headers and two groups:
    // 505 + 1 + 16 frames, as sox decodes them.
    Bytes image = ReadFileBytes(kFixtures + "/stereo-ima.wav");
    const auto whole = ParseWave(image);
    ASSERT_TRUE(whole);
    const std::size_t data = static_cast<std::size_t>(whole->samples.data() - image.data());
    const std::size_t kept = 512 + 8 + 2 * 8 + 3;   // three bytes too few for another group
    Bytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(data - 8));
    for (std::size_t at = 12; at + 8 <= cut.size();) {   // the count of frames gone
        const std::uint32_t size = cut[at + 4] | cut[at + 5] << 8;
        if (std::string(cut.begin() + static_cast<std::ptrdiff_t>(at), cut.begin() + static_cast<std::ptrdiff_t>(at + 4)) == "fact") {
            cut[at] = 'j', cut[at + 1] = 'u', cut[at + 2] = 'n', cut[at + 3] = 'k';
        }
        at += 8 + size + size % 2;
    }
    const Bytes body(image.begin() + static_cast<std::ptrdiff_t>(data), image.begin() + static_cast<std::ptrdiff_t>(data + kept));
    Bytes chunks(cut.begin() + 12, cut.end());
    Bytes rebuilt = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    rebuilt.insert(rebuilt.end(), chunks.begin(), chunks.end());
    rebuilt.insert(rebuilt.end(), {'d', 'a', 't', 'a', static_cast<std::uint8_t>(kept), static_cast<std::uint8_t>(kept >> 8), 0, 0});
    rebuilt.insert(rebuilt.end(), body.begin(), body.end());
    rebuilt.push_back(0);   // the pad byte of the odd-sized data
    const std::uint32_t riff = static_cast<std::uint32_t>(rebuilt.size() - 8);
    for (int i = 0; i < 4; ++i) rebuilt[4 + i] = static_cast<std::uint8_t>(riff >> 8 * i);

    const auto wave = ParseWave(rebuilt);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->frames, 505u + 1 + 16);
    const Bytes sox = ReadFileBytes(kFixtures + "/stereo-ima.raw");
    const Bytes ours = DecodeImaAdpcm(*wave);
    ASSERT_EQ(ours.size(), wave->frames * 4);
    EXPECT_TRUE(std::equal(ours.begin(), ours.end(), sox.begin()));
}

TEST(ImaAdpcm, CodesWorkedOutByHand)
{
    struct Case {
        const char* name;
        std::int16_t first;
        std::uint8_t step;
        Bytes codes;   // a 12-byte block: the header and one group of 8 codes
        std::vector<std::int16_t> expected;   // its first three samples
    };
    const Case cases[] = {
        // Step 7: code 7 adds 7/8 + 7 + 7/2 + 7/4 = 11 and moves to step 16 (index 8); code 0xF
        // then takes 2 + 16 + 8 + 4 = 30 away.
        {"up then down", 0, 0, {0xF7, 0, 0, 0}, {0, 11, -19}},
        // The largest step past the top: the sample stops at full scale.
        {"held at full scale", 32000, 88, {0x77, 0, 0, 0}, {32000, 32767, 32767}},
        {"held at the negative end", -32000, 88, {0xFF, 0, 0, 0}, {-32000, -32768, -32768}},
        // A header's step past the table's end is its last, 32767: code 1 adds 4095 + 8191 and
        // moves to step 29794, code 0 then adds 3724.
        {"step past the table", 0, 200, {0x01, 0, 0, 0}, {0, 12286, 16010}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::int16_t> samples = Decoded(MonoImage(c.first, c.step, c.codes, 8));
        ASSERT_EQ(samples.size(), 9u);
        EXPECT_EQ(std::vector(samples.begin(), samples.begin() + 3), c.expected);
    }
}

} // namespace
