#include "output/png_file.h"

#include "output/gif_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <new>

namespace wellen {

namespace {

void putBigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xffu));
}

// A chunk: length, type, data and the CRC of type and data.
void putChunk(std::string &out, const char (&type)[5], const std::string &data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto *bytes = reinterpret_cast<const Bytef *>(out.data() + start);
    putBigEndian(
        out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::string pngFile(const RasterCanvas &frame)
{
    std::string header;
    putBigEndian(header, kAreaWidth);
    putBigEndian(header, kAreaHeight);
    header += std::string{8, 2, 0, 0, 0}; // 8 bits per channel, RGB, deflate, filters, no interlace

    // 96 dots per inch are 3780 dots per metre.
    std::string density;
    putBigEndian(density, 3780);
    putBigEndian(density, 3780);
    density.push_back(1);

    // Each row after the filter byte 0 (none): the frame's flat areas and repeated rows are what
    // deflate finds anyway.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kAreaHeight) * (1 + 3 * kAreaWidth));
    for (int y = 0; y < kAreaHeight; ++y) {
        raw.push_back(0);
        for (int x = 0; x < kAreaWidth; ++x) {
            const Rgb c = argbOf(frame.pixel(x, y), frame.order());
            raw.push_back(static_cast<char>(red(c)));
            raw.push_back(static_cast<char>(green(c)));
            raw.push_back(static_cast<char>(blue(c)));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(size, '\0');
    // With compressBound's room, deflate fails only for want of memory.
    if (compress2(reinterpret_cast<Bytef *>(compressed.data()), &size,
                  reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION)
        != Z_OK)
        throw std::bad_alloc();
    compressed.resize(size);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    putChunk(png, "pHYs", density);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", {});
    return png;
}

} // namespace wellen
