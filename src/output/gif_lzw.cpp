// GIF's LZW, written here rather than through giflib, whose code size is always that of a colour
// table: a frame of few colours needs shorter codes than the table's. The codes, their widths
// and the clearing are GIF 89a's.

#include "output/gif_lzw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wellen {

namespace {

constexpr int kLargestCode = 4095;

// The strings seen so far: (prefix code, pixel) -> code, open addressing.
class Strings
{
public:
    void clear() { std::fill(keys_.begin(), keys_.end(), kEmpty); }

    int find(int prefix, int pixel) const
    {
        const std::uint32_t key = keyOf(prefix, pixel);
        for (std::size_t i = slot(key);; i = (i + 1) & (kSlots - 1)) {
            if (keys_[i] == kEmpty)
                return -1;
            if (keys_[i] == key)
                return codes_[i];
        }
    }

    void add(int prefix, int pixel, int code)
    {
        const std::uint32_t key = keyOf(prefix, pixel);
        std::size_t i = slot(key);
        while (keys_[i] != kEmpty)
            i = (i + 1) & (kSlots - 1);
        keys_[i] = key;
        codes_[i] = static_cast<std::uint16_t>(code);
    }

private:
    static constexpr std::size_t kSlots = 8192;
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    static std::uint32_t keyOf(int prefix, int pixel)
    {
        return (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(pixel);
    }
    static std::size_t slot(std::uint32_t key) { return (key * 2654435761u >> 19) & (kSlots - 1); }

    // On the heap: 48 kB would take most of the page's stack (64 kB with newer Emscripten).
    std::vector<std::uint32_t> keys_ = std::vector<std::uint32_t>(kSlots, kEmpty);
    std::vector<std::uint16_t> codes_ = std::vector<std::uint16_t>(kSlots, 0);
};

// Codes of growing width, least significant bit first, into sub-blocks.
class CodeWriter
{
public:
    explicit CodeWriter(std::string &out)
        : out_(out)
    { }

    void put(int code, int width)
    {
        bits_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(static_cast<char>(bits_ & 0xffu));
            bits_ >>= 8;
            count_ -= 8;
        }
    }

    void finish()
    {
        if (count_ > 0)
            byte(static_cast<char>(bits_ & 0xffu));
        if (!block_.empty())
            flushBlock();
        out_.push_back('\0');
    }

private:
    void byte(char b)
    {
        block_.push_back(b);
        if (block_.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        out_.push_back(static_cast<char>(block_.size()));
        out_ += block_;
        block_.clear();
    }

    std::string &out_;
    std::string block_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

} // namespace

std::string gifImageData(const std::vector<unsigned char> &pixels, int codeBits)
{
    const int minimum = std::max(2, codeBits);
    const int clearCode = 1 << minimum;
    const int endCode = clearCode + 1;
    std::string out(1, static_cast<char>(minimum));
    CodeWriter writer(out);
    Strings strings;
    strings.clear();
    int next = endCode + 1;
    int width = minimum + 1;
    const auto put = [&](int code) {
        writer.put(code, width);
        // Wider codes from the first that no longer fits, as decoders expect.
        if (next > (1 << width) - 1 && width < 12)
            ++width;
    };
    writer.put(clearCode, width);
    if (!pixels.empty()) {
        int current = pixels[0];
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const int pixel = pixels[i];
            if (const int found = strings.find(current, pixel); found >= 0) {
                current = found;
                continue;
            }
            put(current);
            if (next > kLargestCode) {
                put(clearCode);
                strings.clear();
                next = endCode + 1;
                width = minimum + 1;
            } else {
                strings.add(current, pixel, next++);
            }
            current = pixel;
        }
        put(current);
    }
    put(endCode);
    writer.finish();
    return out;
}

} // namespace wellen
