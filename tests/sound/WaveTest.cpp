// The WAVE reader: one table of images, good and damaged, and the layout of the embedded recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "platform/sound/Wave.h"
#include "tests/sound/WaveImages.h"

namespace {

// Checks ParseWave and CaptionAt against images built in memory, then against the commentary's
// recordings on disk. Cases() and CaptionCases() each return a table of images with the outcome
// expected, and a test walks each table, parsing row by row and naming the row in any failure. The
// recordings are found by listing a folder; one test reads their chunks by hand, without
// ParseWave, and another parses them and compares the captions with a text file of the same name.
// The tests share only constants and helpers, so they can run in any order.
const WaveFormat Mono16{1, 44100, 16};
const WaveFormat Stereo16{2, 22050, 16};
const WaveFormat Mono8{1, 8000, 8};

// What ParseWave must find. The offset is compared with a pointer difference, so a row also proves
// that the samples are a view into the image and not a copy; the size is in bytes and counts whole
// frames only.
struct Expected {
    WaveFormat format;
    std::size_t offset;  // of the first sample byte in the image
    std::size_t size;
};

// One row of the table. It owns its image, and the parsed wave points into that image, so the row
// must outlive the wave.
struct Case {
    const char* name;
    Bytes image;
    std::optional<Expected> expected;  // nullopt: the image must be refused
};

// Cuts the image to `size` bytes, or lengthens it with zero bytes when `size` is larger, which the
// row with stray bytes uses. The image is taken by value, so the caller's stays whole.
Bytes Truncated(Bytes image, std::size_t size)
{
    image.resize(size);
    return image;
}

// Overwrites the RIFF size, bytes 4 to 7, lowest byte first, and leaves the rest alone; the image
// must have at least 8 bytes. For example 926, which is 0x39E, is written as 9E 03 00 00.
Bytes WithRiffSize(Bytes image, std::uint32_t size)
{
    for (int i = 0; i < 4; ++i)
        image[4 + i] = static_cast<std::uint8_t>(size >> 8 * i);
    return image;
}

// An IMA ADPCM "fmt " body, mono at 22050 Hz: bits a sample, block align, samples a block.
Bytes ImaFormat(std::uint16_t bits, std::uint16_t blockAlign, std::uint16_t blockFrames)
{
    // The 16-byte body supplies tag, channels and rate; block align at 12 and bits at 14 are then
    // replaced, while the bytes per second stay as FormatBody wrote them.
    Bytes body = FormatBody({1, 22050, 16}, 0x11);
    body[12] = static_cast<std::uint8_t>(blockAlign), body[13] = static_cast<std::uint8_t>(blockAlign >> 8);
    body[14] = static_cast<std::uint8_t>(bits), body[15] = 0;
    // The extension: its own size, 2, then the samples a block, which makes the body 20 bytes. A
    // mono block has a 4-byte header carrying one sample, then two samples a byte, so 256 bytes
    // hold 1 + 252 * 2 = 505.
    body.insert(body.end(), {2, 0, static_cast<std::uint8_t>(blockFrames), static_cast<std::uint8_t>(blockFrames >> 8)});
    return body;
}

// Good images come first, then those to be refused. Most refused rows spoil one thing in an
// otherwise valid image, so that a wrongly accepted row points at the check that failed.
std::vector<Case> Cases()
{
    const Bytes fmt = FormatBody(Mono16);
    const Bytes samples = Tone(Mono16, 440, 0.01, 0.5);  // 441 frames, 882 bytes
    const Bytes good = WaveFile(Mono16, samples);
    // RIFF header 12, "fmt " header 8 and body 16, "data" header 8: the first sample is at byte
    // 44. The offsets in the table are added up the same way, with a pad byte after an odd body,
    // so the 3-byte "note" takes 8 + 3 + 1 = 12.
    const std::size_t minimalOffset = 12 + 8 + 16 + 8;

    // Some numbers are chosen closely. The good image is 926 bytes, so a RIFF size of 926 reaches
    // 8 past its end. A size of 0xFFFFFFF8 plus its 8-byte header is 0 in 32 bits, which would
    // leave a wrapping walker on the same chunk. The 258-byte IMA block does match its 509
    // samples, (258 - 4) * 2 + 1, so only its 254 data bytes, not a multiple of 4, can get it
    // refused.
    return {
        {"fmt then data", good, Expected{Mono16, minimalOffset, samples.size()}},
        {"data before fmt", RiffImage({{"data", samples}, {"fmt ", fmt}}), Expected{Mono16, 20, samples.size()}},
        {"unknown chunks before and after fmt",
         RiffImage({{"LIST", Bytes(10, 'x')}, {"fmt ", fmt}, {"junk", Bytes(4)}, {"data", samples}, {"cue ", Bytes(24)}}),
         Expected{Mono16, 12 + 18 + 24 + 12 + 8, samples.size()}},
        {"odd-sized chunk and its pad byte", RiffImage({{"note", Bytes(3, 'n')}, {"fmt ", fmt}, {"data", samples}}),
         Expected{Mono16, 12 + 12 + 24 + 8, samples.size()}},
        {"odd-sized 8-bit data followed by a chunk",
         RiffImage({{"fmt ", FormatBody(Mono8)}, {"data", Bytes(5, 0x80)}, {"junk", Bytes(2)}}),
         Expected{Mono8, minimalOffset, 5}},
        {"odd-sized last chunk without its pad byte",
         Truncated(WithRiffSize(RiffImage({{"fmt ", fmt}, {"data", Bytes(2)}, {"junk", Bytes(1)}}), 4 + 24 + 10 + 9), 8 + 4 + 24 + 10 + 9),
         Expected{Mono16, minimalOffset, 2}},
        {"partial last frame dropped", RiffImage({{"fmt ", FormatBody(Stereo16)}, {"data", Bytes(10)}}),
         Expected{Stereo16, minimalOffset, 8}},
        {"fmt with an extension size", RiffImage({{"fmt ", [&] { Bytes b = fmt; b.insert(b.end(), {0, 0}); return b; }()}, {"data", samples}}),
         Expected{Mono16, 12 + 26 + 8, samples.size()}},
        {"bytes after the RIFF chunk ignored", [&] { Bytes b = good; b.insert(b.end(), 7, 0xEE); return b; }(),
         Expected{Mono16, minimalOffset, samples.size()}},

        {"empty", Bytes(), std::nullopt},
        {"truncated RIFF header", Truncated(good, 11), std::nullopt},
        {"truncated in the fmt chunk", Truncated(good, 30), std::nullopt},
        {"truncated in the data", Truncated(good, good.size() - 1), std::nullopt},
        {"not RIFF", [&] { Bytes b = good; b[0] = 'X'; return b; }(), std::nullopt},
        {"not WAVE", [&] { Bytes b = good; b[11] = 'X'; return b; }(), std::nullopt},
        {"RIFF size past the end", WithRiffSize(good, static_cast<std::uint32_t>(good.size())), std::nullopt},
        {"RIFF size too small for WAVE", WithRiffSize(good, 3), std::nullopt},
        {"stray bytes too short for a chunk header",
         WithRiffSize(Truncated(good, good.size() + 5), static_cast<std::uint32_t>(good.size() + 5 - 8)), std::nullopt},
        {"data size past the end", RiffImage({{"fmt ", fmt}, {"data", samples, 884}}), std::nullopt},
        {"data size at the 32-bit limit", RiffImage({{"fmt ", fmt}, {"data", samples, 0xFFFFFFFF}}), std::nullopt},
        {"unknown chunk size wrapping an offset", RiffImage({{"fmt ", fmt}, {"junk", Bytes(4), 0xFFFFFFF8}, {"data", samples}}),
         std::nullopt},
        {"no fmt", RiffImage({{"data", samples}}), std::nullopt},
        {"no data", RiffImage({{"fmt ", fmt}}), std::nullopt},
        {"compressed format (MS ADPCM)", RiffImage({{"fmt ", FormatBody(Mono16, 2)}, {"data", samples}}), std::nullopt},
        {"IMA ADPCM of 16 bits", RiffImage({{"fmt ", ImaFormat(16, 256, 505)}, {"data", samples}}), std::nullopt},
        {"IMA ADPCM without its samples a block", RiffImage({{"fmt ", [] { Bytes b = ImaFormat(4, 256, 505); b.resize(16); return b; }()}, {"data", samples}}), std::nullopt},
        {"IMA ADPCM, samples a block not the block's", RiffImage({{"fmt ", ImaFormat(4, 256, 504)}, {"data", samples}}), std::nullopt},
        {"IMA ADPCM block of a header alone", RiffImage({{"fmt ", ImaFormat(4, 4, 1)}, {"data", samples}}), std::nullopt},
        {"IMA ADPCM block not of whole groups", RiffImage({{"fmt ", ImaFormat(4, 258, 509)}, {"data", samples}}), std::nullopt},
        {"extensible format tag", RiffImage({{"fmt ", FormatBody(Mono16, 0xFFFE)}, {"data", samples}}), std::nullopt},
        {"three channels", RiffImage({{"fmt ", FormatBody({3, 44100, 16})}, {"data", samples}}), std::nullopt},
        {"24-bit samples", RiffImage({{"fmt ", FormatBody({1, 44100, 24})}, {"data", samples}}), std::nullopt},
        {"zero sample rate", RiffImage({{"fmt ", FormatBody({1, 0, 16})}, {"data", samples}}), std::nullopt},
        {"block align not one frame", RiffImage({{"fmt ", [&] { Bytes b = fmt; b[12] = 4; return b; }()}, {"data", samples}}),
         std::nullopt},
        {"fmt too short for PCM", RiffImage({{"fmt ", Bytes(fmt.begin(), fmt.begin() + 14)}, {"data", samples}}), std::nullopt},
    };
}

TEST(Wave, ChunkWalkerTable)
{
    // The loop keeps the temporary table alive to its end, so the views into each row's image stay
    // valid.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto wave = ParseWave(c.image);
        // A mismatch ends the whole test, leaving later rows unchecked; going on would read an
        // empty optional on one side or the other.
        ASSERT_EQ(wave.has_value(), c.expected.has_value());
        if (!wave)
            continue;
        EXPECT_EQ(wave->format.channels, c.expected->format.channels);
        EXPECT_EQ(wave->format.sampleRate, c.expected->format.sampleRate);
        EXPECT_EQ(wave->format.bitsPerSample, c.expected->format.bitsPerSample);
        EXPECT_EQ(wave->samples.data() - c.image.data(), static_cast<std::ptrdiff_t>(c.expected->offset));
        EXPECT_EQ(wave->samples.size(), c.expected->size);
        // Frames follow from the trimmed size: 10 bytes of 16-bit stereo become 8, which is 2
        // frames.
        EXPECT_EQ(wave->frames, c.expected->size / FrameBytes(c.expected->format));
    }
}

using Captions = std::vector<std::pair<std::uint64_t, std::string>>;

// A row has three possible outcomes: captions, an empty list when the sound is accepted but its
// captions are dropped, or a refused image.
struct CaptionCase {
    const char* name;
    Bytes image;
    std::optional<Captions> expected;  // nullopt: the image itself must be refused
};

std::vector<CaptionCase> CaptionCases()
{
    const Bytes fmt = FormatBody(Mono16);
    const Bytes samples = Tone(Mono16, 440, 0.01, 0.5);  // 441 frames
    // All three frames lie inside the 441-frame sound, whose last frame is 440.
    const std::vector<CuePoint> cues{{1, 0}, {2, 100}, {3, 300}};
    // "Dvě" is four bytes of UTF-8: its label is odd-sized and padded.
    const std::vector<Chunk> labels{Label(1, "Jedna"), Label(2, "Dvě"), Label(3, "Tři")};
    // Ordered by frame, whatever the order of cues and labels in the image.
    const Captions three{{0, "Jedna"}, {100, "Dvě"}, {300, "Tři"}};
    // Puts the cue and label chunks after the data; rows that need another order call RiffImage
    // themselves.
    const auto image = [&](const Bytes& cue, const Bytes& list) {
        return RiffImage({{"fmt ", fmt}, {"data", samples}, {"cue ", cue}, {"LIST", list}});
    };
    const Bytes list = LabelList(labels);
    const Bytes cue = CueBody(cues);

    // Captions are all or nothing: one cue without a label, or one at frame 441, loses the good
    // ones too. Damage inside a "cue " or "LIST" body costs only the captions, but a chunk whose
    // size runs past the image, as in the last row, gets the whole image refused. In the row
    // without a pad byte, the label is 4 bytes of id, 4 of text and a zero, 9 in all, so the byte
    // removed is the padding.
    return {
        {"well-formed", image(cue, list), three},
        {"before the data, LIST first", RiffImage({{"LIST", list}, {"fmt ", fmt}, {"cue ", cue}, {"data", samples}}), three},
        {"cues and labels out of order",
         image(CueBody({{3, 300}, {1, 0}, {2, 100}}), LabelList({labels[2], labels[0], labels[1]})), three},
        {"other texts among the labels skipped, odd sizes padded",
         image(cue, LabelList({{"note", Bytes(5, 'n')}, labels[0], labels[1], {"ltxt", Bytes(7, 't')}, labels[2]})), three},
        {"last label odd-sized without its pad byte",
         image(CueBody({{2, 100}}), [&] { Bytes b = LabelList({labels[1]}); b.pop_back(); return b; }()),
         Captions{{100, "Dvě"}}},
        {"label without its terminating zero",
         image(CueBody({{1, 0}}), LabelList({{"labl", {1, 0, 0, 0, 'A', 'h', 'o', 'j'}}})), Captions{{0, "Ahoj"}}},
        {"a cue at the last frame", image(CueBody({{1, 440}}), LabelList({labels[0]})), Captions{{440, "Jedna"}}},
        {"no cue or labels", WaveFile(Mono16, samples), Captions{}},

        {"no labels", RiffImage({{"fmt ", fmt}, {"data", samples}, {"cue ", cue}}), Captions{}},
        {"no cue", RiffImage({{"fmt ", fmt}, {"data", samples}, {"LIST", list}}), Captions{}},
        {"labels in a LIST of another type",
         image(cue, [&] { Bytes b = list; b[0] = 'I', b[1] = 'N', b[2] = 'F', b[3] = 'O'; return b; }()), Captions{}},
        {"a cue past the end of the data", image(CueBody({{1, 0}, {2, 441}}), LabelList({labels[0], labels[1]})), Captions{}},
        {"a cue in another chunk", image([&] { Bytes b = cue; b[4 + 8] = 'X'; return b; }(), list), Captions{}},
        {"a cue without its label", image(cue, LabelList({labels[0], labels[2]})), Captions{}},
        {"a label without its cue", image(CueBody({{1, 0}, {2, 100}}), list), Captions{}},
        {"two cues with one id", image(CueBody({{1, 0}, {1, 100}, {3, 300}}), list), Captions{}},
        {"two labels for one cue", image(cue, LabelList({labels[0], labels[1], labels[2], Label(2, "Znovu")})), Captions{}},
        {"more cue points than the chunk holds", image(CueBody(cues, 4), list), Captions{}},
        {"a cue count that overflows", image(CueBody(cues, 0xFFFFFFFF), list), Captions{}},
        {"cue chunk shorter than its count", image(Bytes{3, 0}, list), Captions{}},
        {"a label longer than its chunk",
         image(cue, LabelList({labels[0], labels[1], {"labl", Label(3, "Tři").body, 64}})), Captions{}},
        {"a label too short for its cue id", image(cue, LabelList({labels[0], labels[1], {"labl", Bytes{3, 0}}})),
         Captions{}},
        {"a LIST too short for its type", image(cue, Bytes{'a', 'd'}), Captions{}},

        {"a cue chunk past the end of the image", RiffImage({{"fmt ", fmt}, {"data", samples}, {"cue ", cue, 1000}}),
         std::nullopt},
    };
}

// Cues and labels become captions only when they fit together; the sound plays either way.
TEST(Wave, CaptionTable)
{
    for (const CaptionCase& c : CaptionCases()) {
        SCOPED_TRACE(c.name);
        // Exactly the image's bytes on the heap, so the address sanitizer sees any read past them.
        const auto exact = std::make_unique<std::uint8_t[]>(c.image.size());
        std::copy(c.image.begin(), c.image.end(), exact.get());
        // The wave points into `exact`, which lives until the end of this pass of the loop.
        const auto wave = ParseWave(std::span(exact.get(), c.image.size()));
        ASSERT_EQ(wave.has_value(), c.expected.has_value());
        if (!wave)
            continue;
        // Every accepted row carries the same 441-frame tone, so bad captions must leave all 882
        // bytes playable.
        EXPECT_EQ(wave->samples.size(), 882u);
        Captions got;
        // Gathered as pairs so that one comparison covers number, order, frames and texts.
        for (const WaveCaption& caption : wave->captions) got.emplace_back(caption.frame, caption.text);
        EXPECT_EQ(got, *c.expected);
    }
}

TEST(Wave, CaptionAtAFrameIsTheLastBegun)
{
    // Sorted by frame, with two captions on frame 20 to show that the later of equals wins.
    const std::vector<WaveCaption> captions{{10, "a"}, {20, "b"}, {20, "c"}, {35, "d"}};
    // Before the first caption there is none, and the result is null.
    EXPECT_EQ(CaptionAt(captions, 9), nullptr);
    EXPECT_EQ(CaptionAt({}, 0), nullptr);
    // Both sides of each boundary: 19 still gives "a", 20 already gives "c" and 34 keeps it. The
    // last caption has no end, so a frame far beyond it still gives "d".
    const std::pair<std::uint64_t, const char*> table[] = {{10, "a"}, {19, "a"}, {20, "c"}, {34, "c"}, {35, "d"}, {1u << 31, "d"}};
    for (const auto& [frame, text] : table) {
        SCOPED_TRACE(frame);
        ASSERT_NE(CaptionAt(captions, frame), nullptr);
        EXPECT_EQ(CaptionAt(captions, frame)->text, text);
    }
}

// The languages of the commentary's recordings, <language>.wav: every one is built in.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    // The order of the files is unspecified, and a missing folder throws. With no recordings the
    // list is empty and the loops over it check nothing; the test that asks for three languages
    // fails in that case.
    for (const auto& file : std::filesystem::directory_iterator(ZAKON_COMMENTARY_DIR))
        if (file.path().extension() == ".wav") languages.push_back(file.path().stem().string());
    return languages;
}

Bytes Recording(const std::string& language)
{
    return ReadFileBytes(std::string(ZAKON_COMMENTARY_DIR) + "/" + language + ".wav");
}

TEST(Wave, TheCommentaryIsRecordedInCzechSlovakAndEnglish)
{
    std::vector<std::string> languages = Languages();
    // binary_search needs sorted input. Further languages are allowed.
    std::sort(languages.begin(), languages.end());
    for (const char* language : {"cs", "en", "sk"})
        EXPECT_TRUE(std::binary_search(languages.begin(), languages.end(), language)) << language;
}

// Each recording's own layout, read independently of the player.
TEST(Wave, EmbeddedRecordingLayout)
{
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        const Bytes image = Recording(language);
        // The lambdas below index without a bounds check, so the 12-byte header must be there
        // before anything is read.
        ASSERT_GE(image.size(), 12u);
        auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(image[at] | image[at + 1] << 8 | image[at + 2] << 16 | image[at + 3] << 24); };
        auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(image[at] | image[at + 1] << 8); };
        EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "RIFF");
        // The RIFF size leaves out its own 8-byte header, so equality also means that nothing
        // follows the RIFF chunk.
        EXPECT_EQ(u32(4), image.size() - 8);
        EXPECT_EQ(std::string(image.begin() + 8, image.begin() + 12), "WAVE");

        std::vector<std::pair<std::string, std::uint32_t>> chunks;
        std::size_t fmtAt = 0, factAt = 0;
        // Goes on only while a whole 8-byte chunk header is left to read.
        for (std::size_t pos = 12; pos + 8 <= image.size();) {
            const std::string tag(image.begin() + static_cast<std::ptrdiff_t>(pos), image.begin() + static_cast<std::ptrdiff_t>(pos + 4));
            chunks.emplace_back(tag, u32(pos + 4));
            if (tag == "fmt ")
                fmtAt = pos + 8;
            if (tag == "fact")
                factAt = pos + 8;
            // Header, body and a pad byte if the size is odd: "bext" at 12 with 602 bytes puts the
            // next chunk at 12 + 8 + 602 = 622.
            pos += 8 + u32(pos + 4) + (u32(pos + 4) & 1);
        }
        // Must stop the test on failure, as the lines below index chunks up to 7.
        ASSERT_EQ(chunks.size(), 8u);
        // Only these five have a fixed size; the data, cues and labels differ with the recording.
        const std::vector<std::pair<std::string, std::uint32_t>> fixed{
            {"bext", 602}, {"fmt ", 20}, {"fact", 4}, {"minf", 16}, {"elm1", 338}};
        EXPECT_EQ(std::vector(chunks.begin(), chunks.begin() + 5), fixed);
        EXPECT_EQ(chunks[5].first, "data");
        EXPECT_EQ(chunks[6].first, "cue ");
        EXPECT_EQ(chunks[7].first, "LIST");

        // IMA ADPCM, mono, 22050 Hz, blocks of 256 bytes holding 505 samples, 4 bits a sample.
        EXPECT_EQ(u16(fmtAt), 0x11);
        EXPECT_EQ(u16(fmtAt + 2), 1);
        EXPECT_EQ(u32(fmtAt + 4), 22050u);
        EXPECT_EQ(u16(fmtAt + 12), 256);
        EXPECT_EQ(u16(fmtAt + 14), 4);
        EXPECT_EQ(u16(fmtAt + 18), 505);

        // The "fact" chunk holds the number of frames, so 30 seconds is 661500.
        const double seconds = u32(factAt) / 22050.0;
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 45.0);
        // The division rounds down to whole blocks, which makes this a lower bound: 661500 frames
        // fill 1309 blocks, or 335104 bytes, and the rest would need one more.
        EXPECT_GE(chunks[5].second, u32(factAt) / 505 * 256) << "the data holds the frames counted";
    }
}

// A recording's captions are the sentences of its text, one a line (before any " | " that
// spells a sentence as spoken), in order, each a little after the one before; the sentences
// are spoken, so each lasts about as long as its letters take (the tool that makes them checks
// the same, for each sentence alone).
TEST(Wave, EmbeddedRecordingCaptionsAreItsText)
{
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        std::ifstream text(std::string(ZAKON_COMMENTARY_TEXT_DIR) + "/" + language + ".txt");
        std::vector<std::string> sentences;
        // Without a " | " the search gives npos and substr keeps the whole line. A text file that
        // cannot be opened yields no sentences and fails the check below.
        for (std::string line; std::getline(text, line);)
            if (!line.empty()) sentences.push_back(line.substr(0, line.find(" | ")));
        ASSERT_GE(sentences.size(), 5u);

        const Bytes image = Recording(language);
        const auto wave = ParseWave(image);
        ASSERT_TRUE(wave);
        const std::uint32_t rate = wave->format.sampleRate;
        // Counts must match before the loop, which indexes the captions by sentence.
        ASSERT_EQ(wave->captions.size(), sentences.size());
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(wave->captions[i].text, sentences[i]);
            // A caption lasts until the next begins, the last one until the sound ends. Were two
            // out of order, the unsigned difference below would wrap to a huge number and break
            // the upper bound; two on the same frame would give 0 and break the lower one.
            const std::uint64_t end = i + 1 < sentences.size() ? wave->captions[i + 1].frame : wave->frames;
            const double seconds = double(end - wave->captions[i].frame) / rate;
            // The letters' time and the pause after the sentence.
            EXPECT_GE(seconds, 0.04 * double(sentences[i].size()) * 0.5) << sentences[i];
            // For a sentence of 50 bytes the range is 1.0 to 7.5 seconds. The size counts UTF-8
            // bytes, so an accented letter weighs as two.
            EXPECT_LE(seconds, 0.12 * double(sentences[i].size()) + 1.5) << sentences[i];
        }
        // A frame below the rate is less than one second into the sound.
        EXPECT_LT(wave->captions.front().frame, rate) << "the first caption is there from the start";
    }
}

} // namespace
