// GIF's LZW as written here, read back by giflib: every code width, the table running full and
// being cleared, a table of its own smaller than the file's; the run's frames that a GIF shows.

#include "output/gif_lzw.h"
#include "output/run_animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace wellen {
namespace {

struct Reader
{
    const std::string &bytes;
    std::size_t at = 0;
};

int readFrom(GifFileType *gif, GifByteType *out, int length)
{
    auto &reader = *static_cast<Reader *>(gif->UserData);
    const std::size_t n
        = std::min<std::size_t>(std::size_t(length), reader.bytes.size() - reader.at);
    std::memcpy(out, reader.bytes.data() + reader.at, n);
    reader.at += n;
    return static_cast<int>(n);
}

// A GIF of one image, width x height, with a table of 2^bits colours, decoded by giflib.
std::vector<unsigned char> roundTrip(const std::vector<unsigned char> &pixels, int width,
                                     int height, int bits)
{
    std::string file = "GIF89a";
    const auto word = [&](int v) {
        file.push_back(static_cast<char>(v & 0xff));
        file.push_back(static_cast<char>(v >> 8));
    };
    word(width);
    word(height);
    file += {static_cast<char>(0xf0 | (bits - 1)), '\0', '\0'};
    for (int i = 0; i < (1 << bits); ++i)
        file += {static_cast<char>(i), static_cast<char>(i), static_cast<char>(i)};
    file.push_back('\x2c');
    word(0);
    word(0);
    word(width);
    word(height);
    file.push_back('\0');
    file += gifImageData(pixels, bits);
    file.push_back('\x3b');

    Reader reader{file};
    int error = 0;
    GifFileType *gif = DGifOpen(&reader, readFrom, &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    if (!gif)
        return {};
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    std::vector<unsigned char> out;
    if (gif->ImageCount == 1) {
        const SavedImage &image = gif->SavedImages[0];
        out.assign(image.RasterBits, image.RasterBits + std::size_t(width) * height);
    }
    DGifCloseFile(gif, &error);
    return out;
}

TEST(GifLzw, GiflibReadsBackEveryPixel)
{
    std::mt19937 random(7);
    struct Case
    {
        const char *name;
        int width, height, bits;
        int colours; // pixels drawn from 0..colours-1; 0: long runs of few colours
    };
    for (const Case &c : {
             Case{"onePixel", 1, 1, 1, 2},
             Case{"twoColours", 64, 64, 1, 2},
             Case{"runs", 650, 260, 3, 0},
             Case{"noiseFillsTheTableManyTimes", 300, 300, 8, 256},
             Case{"fewBitsManyStrings", 400, 400, 2, 4},
             Case{"fiveBits", 123, 77, 5, 32},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> pixels(std::size_t(c.width) * c.height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = c.colours > 0 ? static_cast<unsigned char>(random() % unsigned(c.colours))
                                      : static_cast<unsigned char>((i / 97 + i % 650 / 200) % 8);
        }
        EXPECT_EQ(roundTrip(pixels, c.width, c.height, c.bits), pixels);
    }
}

// The frames of a run at resonance keep the scale once it has grown, as the window does: the
// corner where the note "Maßstab 1 : n" stands is the same in every frame of a steady period.
TEST(RunFrames, KeepTheirScaleOnceGrown)
{
    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = 300;
    s.t = 380;
    s.ende = kFestesEnde;
    s.erreger = true;
    s.daempfung = 5;
    std::vector<Rgb> first;
    int frames = 0, differ = 0;
    forEachRunFrame(s, 420, [&](int index, const RasterCanvas &frame) {
        std::vector<Rgb> corner;
        for (int y = 240; y < kAreaHeight; ++y) {
            for (int x = 500; x < kAreaWidth; ++x)
                corner.push_back(frame.pixel(x, y));
        }
        if (index == 0)
            first = corner;
        differ += corner != first;
        ++frames;
        return true;
    });
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(differ, 0);
}

} // namespace
} // namespace wellen
