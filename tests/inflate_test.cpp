// The page's inflate against zlib's deflate: every kind of block zlib writes, and a stream that is
// not the expected one refused instead of a program started from wrong bytes.

#include "frontend/web/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Makes one complete zlib stream: window bits 15 without an offset give the two-byte header and
// the checksum trailer around the deflate data. Checks are EXPECT because gtest's ASSERT macros
// need a function returning void.
Bytes deflated(const Bytes &data, int level, int strategy = Z_DEFAULT_STRATEGY)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, 15, 9, strategy), Z_OK);
    // The bound depends on the level and strategy set by deflateInit2, so it is asked for
    // afterwards. It leaves room for the whole output, which lets a single Z_FINISH call reach
    // Z_STREAM_END.
    Bytes out(deflateBound(&stream, data.size()) + 16);
    stream.next_in = const_cast<unsigned char *>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cut to what was written, so that the last four bytes are the checksum; the refusal cases
    // count back from the end.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The caller sizes `out` to the length it expects; that size is passed on as the expected one, and
// the vector is not resized here.
int inflated(const Bytes &stream, Bytes &out)
{
    return wellen_inflate(stream.data(), static_cast<int>(stream.size()), out.data(),
                          static_cast<int>(out.size()));
}

Bytes randomBytes(std::size_t count)
{
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes bytes(count);
    for (unsigned char &b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

// Text with long and short repeats, as code has them: one text twenty times, every copy changed.
Bytes repeats()
{
    std::string text;
    for (int i = 0; i < 20; ++i) {
        std::string copy = "for (int i = 0; i < length; ++i, ++at) out[at] = out[at - distance];\n"
                           "const int symbol = decode(literals); if (symbol < 0) return broken;\n";
        // Copy i has the digit i % 10 for every 'e': copies 3 and 13 both read "l3ngth" and differ
        // only in the number appended, 23757 against 102947. Neighbouring copies share only the
        // shorter pieces between the digits.
        for (char &c : copy) {
            if (c == 'e')
                c = static_cast<char>('0' + i % 10);
        }
        text += copy + std::to_string(i * 7919) + "\n";
    }
    return Bytes(text.begin(), text.end());
}

Bytes joined(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Inflate, GivesBackWhatZlibDeflatedInEveryKindOfBlock)
{
    // Level and strategy steer the block type. 70000 bytes exceed the 65535 a stored block can
    // hold, so level 0 must write several.
    const struct
    {
        const char *name;
        Bytes data;
        int level;
        int strategy;
    } cases[] = {
        {"nothing", {}, 6, Z_DEFAULT_STRATEGY},
        {"one byte", {7}, 6, Z_DEFAULT_STRATEGY},
        {"repeats, dynamic codes", repeats(), 9, Z_DEFAULT_STRATEGY},
        {"random bytes", randomBytes(70000), 9, Z_DEFAULT_STRATEGY},
        {"stored blocks", joined(randomBytes(70000), repeats()), 0, Z_DEFAULT_STRATEGY},
        {"fixed codes", repeats(), 6, Z_FIXED},
        {"a run of one byte (distance 1)", Bytes(100000, 0x41), 6, Z_DEFAULT_STRATEGY},
        {"long, many blocks", joined(joined(repeats(), randomBytes(300000)), repeats()), 9,
         Z_DEFAULT_STRATEGY},
    };
    for (const auto &c : cases) {
        // Filled with 0xee so that places left unwritten differ from the expected data.
        Bytes out(c.data.size(), 0xee);
        EXPECT_EQ(inflated(deflated(c.data, c.level, c.strategy), out), kInflateDone) << c.name;
        EXPECT_EQ(out, c.data) << c.name;
    }
}

TEST(Inflate, RefusesAStreamThatIsNotTheExpectedOne)
{
    const Bytes data = repeats();
    const Bytes good = deflated(data, 9);
    // Alters one byte in a copy; `good` stays intact for the other cases.
    const auto changed = [&](std::size_t at, unsigned char value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // A zlib stream around raw deflate data; its checksum is that of `content`.
    const auto wrapped = [](const Bytes &raw, const Bytes &content) {
        // Compressed only for its trailer: with a matching checksum, the raw deflate data alone is
        // what can be refused.
        const Bytes real = deflated(content, 6);
        return joined(joined({0x78, 0x9c}, raw), Bytes(real.end() - 4, real.end()));
    };
    // The altered header 0x78 0xbb still passes zlib's header check (0x78bb = 30907 = 31 * 997),
    // leaving the dictionary flag as the reason for refusal.
    const struct
    {
        const char *name;
        Bytes stream;
        // The length claimed to the inflate, which two cases set one off the true one.
        std::size_t size;
        int result;
    } cases[] = {
        {"cut short", Bytes(good.begin(), good.begin() + good.size() / 2), data.size(),
         kInflateBroken},
        {"no checksum", Bytes(good.begin(), good.end() - 4), data.size(), kInflateBroken},
        {"fewer bytes than said", good, data.size() + 1, kInflateWrongSize},
        {"more bytes than said", good, data.size() - 1, kInflateWrongSize},
        {"a wrong checksum", changed(good.size() - 1, good.back() ^ 1), data.size(),
         kInflateBadChecksum},
        {"raw deflate without zlib's header", Bytes(good.begin() + 2, good.end()), data.size(),
         kInflateNotZlib},
        {"a preset dictionary", changed(1, 0xbb), data.size(), kInflateNotZlib},
        // A last block of fixed codes whose first symbol repeats 3 bytes from 1 byte back.
        {"a repeat before the start", wrapped({0x03, 0x02}, Bytes(3)), 3, kInflateBroken},
        {"block type 3", wrapped({0x07}, {}), 0, kInflateBroken},
        {"nothing at all", {}, 0, kInflateNotZlib},
    };
    for (const auto &c : cases) {
        // The 64 extra bytes are not announced to the inflate; they reveal an overrun and keep the
        // buffer non-empty when the size is 0.
        Bytes out(c.size + 64, 0xee);
        EXPECT_EQ(wellen_inflate(c.stream.data(), static_cast<int>(c.stream.size()), out.data(),
                                 static_cast<int>(c.size)),
                  c.result)
            << c.name;
        // Nothing written beyond the bytes asked for.
        EXPECT_EQ(Bytes(out.begin() + static_cast<long>(c.size), out.end()), Bytes(64, 0xee))
            << c.name;
    }
}

} // namespace
