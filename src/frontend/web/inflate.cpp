// Inflate for the page's WebAssembly, which travels deflated in zlib's format (RFC 1950 and
// 1951): its base64 is then about half as long, and a browser reads that text before the program
// can start. Browsers unpack it themselves (DecompressionStream, 2023 on); this is for those
// without. Built on its own as a module of a few kilobytes without imports, which a browser
// compiles at once; without the standard library, to stay that small.

#include "frontend/web/inflate.h"

namespace {

// Length and distance codes: the base value and the number of extra bits.
constexpr unsigned short kLengthBase[29]
    = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr unsigned char kLengthExtra[29]
    = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr unsigned short kDistanceBase[30]
    = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
       193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr unsigned char kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the code lengths of its code-length code.
constexpr unsigned char kCodeLengthOrder[19]
    = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code as a table indexed by the next `bits` bits of the stream (which holds
// each code with its first bit lowest): each entry is symbol << 4 | code length, 0 where no code
// begins with those bits.
struct Table
{
    int entries[1 << 15];
    int bits;
};

void build(Table &table, const unsigned char *lengths, int count)
{
    int counts[16] = {};
    table.bits = 1;
    for (int symbol = 0; symbol < count; ++symbol) {
        ++counts[lengths[symbol]];
        if (lengths[symbol] > table.bits)
            table.bits = lengths[symbol];
    }
    counts[0] = 0;
    int next[16] = {};
    for (int length = 1, code = 0; length < 16; ++length) {
        code = (code + counts[length - 1]) << 1;
        next[length] = code;
    }
    const int size = 1 << table.bits;
    for (int i = 0; i < size; ++i)
        table.entries[i] = 0;
    for (int symbol = 0; symbol < count; ++symbol) {
        const int length = lengths[symbol];
        if (length == 0)
            continue;
        const int code = next[length]++;
        int reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1) << (length - 1 - i);
        // An oversubscribed code would give codes beyond the table: left out, so that they
        // never decode.
        for (int i = reversed; i < size; i += 1 << length)
            table.entries[i] = (symbol << 4) | length;
    }
}

// The tables are large: kept outside the stack, which is small in the page's module.
Table literals;
Table distances;
Table codeLengths;

class Inflater
{
public:
    Inflater(const unsigned char *input, int inputSize, unsigned char *output, int outputSize)
        : in_(input)
        , inSize_(inputSize)
        , out_(output)
        , outSize_(outputSize)
    { }

    int run()
    {
        // The header: deflate with a window of at most 32 kB, no preset dictionary, its check.
        if (inSize_ < 6 || (in_[0] & 0x8f) != 0x08 || ((in_[0] << 8) | in_[1]) % 31 != 0
            || (in_[1] & 0x20) != 0)
            return kInflateNotZlib;
        pos_ = 2;
        int last = 0;
        do {
            last = take(1);
            const int type = take(2);
            int result = kInflateDone;
            if (type == 0)
                result = stored();
            else if (type == 1)
                result = fixedBlock();
            else if (type == 2)
                result = dynamicBlock();
            else
                result = kInflateBroken;
            if (cutShort_)
                return kInflateBroken;
            if (result != kInflateDone)
                return result;
        } while (!last);
        if (at_ != outSize_)
            return kInflateWrongSize;
        // The checksum follows in the next whole bytes (the bits held beyond this byte are its
        // own).
        const int end = pos_ - count_ / 8;
        if (end + 4 > inSize_)
            return kInflateBroken;
        const unsigned sum = (unsigned(in_[end]) << 24) | (unsigned(in_[end + 1]) << 16)
                             | (unsigned(in_[end + 2]) << 8) | unsigned(in_[end + 3]);
        return sum == adler32() ? kInflateDone : kInflateBadChecksum;
    }

private:
    // The stream's bits, read a byte at a time into bits_ (at most 31 held). A complete stream
    // never reads past its end (its checksum follows); a stream cut short reads zeros there, and
    // is refused.
    void need(int n)
    {
        while (count_ < n) {
            if (pos_ < inSize_)
                bits_ |= unsigned(in_[pos_]) << count_;
            else
                cutShort_ = true;
            ++pos_;
            count_ += 8;
        }
    }
    int take(int n)
    {
        need(n);
        const int value = int(bits_ & ((1u << n) - 1));
        bits_ >>= n;
        count_ -= n;
        return value;
    }
    // The next symbol of `table`, or -1 where no code begins with the stream's bits.
    int decode(const Table &table)
    {
        need(table.bits);
        const int entry = table.entries[bits_ & ((1u << table.bits) - 1)];
        if (entry == 0)
            return -1;
        bits_ >>= entry & 15;
        count_ -= entry & 15;
        return entry >> 4;
    }

    int stored()
    {
        // From the next byte on: its length, the length's complement, the bytes.
        take(count_ & 7);
        const int length = take(16);
        if ((length ^ 0xffff) != take(16))
            return kInflateBroken;
        if (length > outSize_ - at_)
            return kInflateWrongSize;
        for (int i = 0; i < length; ++i)
            out_[at_++] = static_cast<unsigned char>(take(8));
        return kInflateDone;
    }

    int fixedBlock()
    {
        unsigned char lengths[288 + 30];
        for (int i = 0; i < 288; ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        for (int i = 0; i < 30; ++i)
            lengths[288 + i] = 5;
        build(literals, lengths, 288);
        build(distances, lengths + 288, 30);
        return codes();
    }

    int dynamicBlock()
    {
        const int literalCount = take(5) + 257;
        const int distanceCount = take(5) + 1;
        const int codeLengthCount = take(4) + 4;
        unsigned char lengths[19 + 288 + 32] = {};
        for (int i = 0; i < codeLengthCount; ++i)
            lengths[kCodeLengthOrder[i]] = static_cast<unsigned char>(take(3));
        build(codeLengths, lengths, 19);
        unsigned char *codes = lengths + 19;
        const int total = literalCount + distanceCount;
        for (int i = 0; i < total;) {
            const int symbol = decode(codeLengths);
            if (symbol < 0)
                return kInflateBroken;
            if (symbol < 16) {
                codes[i++] = static_cast<unsigned char>(symbol);
                continue;
            }
            int repeat = 0;
            unsigned char value = 0;
            if (symbol == 16) {
                if (i == 0)
                    return kInflateBroken;
                value = codes[i - 1];
                repeat = 3 + take(2);
            } else if (symbol == 17) {
                repeat = 3 + take(3);
            } else {
                repeat = 11 + take(7);
            }
            if (i + repeat > total)
                return kInflateBroken;
            while (repeat-- > 0)
                codes[i++] = value;
        }
        build(literals, codes, literalCount);
        build(distances, codes + literalCount, distanceCount);
        return this->codes();
    }

    // A block's literals and repeats, up to its end.
    int codes()
    {
        for (;;) {
            const int symbol = decode(literals);
            if (symbol < 0 || cutShort_)
                return kInflateBroken;
            if (symbol < 256) {
                if (at_ >= outSize_)
                    return kInflateWrongSize;
                out_[at_++] = static_cast<unsigned char>(symbol);
                continue;
            }
            if (symbol == 256)
                return kInflateDone;
            const int l = symbol - 257;
            if (l >= 29)
                return kInflateBroken;
            const int length = kLengthBase[l] + take(kLengthExtra[l]);
            const int d = decode(distances);
            if (d < 0 || d >= 30)
                return kInflateBroken;
            const int distance = kDistanceBase[d] + take(kDistanceExtra[d]);
            if (distance > at_)
                return kInflateBroken;
            if (length > outSize_ - at_)
                return kInflateWrongSize;
            for (int i = 0; i < length; ++i, ++at_)
                out_[at_] = out_[at_ - distance];
        }
    }

    unsigned adler32() const
    {
        unsigned a = 1;
        unsigned b = 0;
        for (int i = 0; i < outSize_;) {
            // At most 5552 bytes between the reductions keep b within 32 bits (zlib's bound).
            for (const int end = i + 5552 < outSize_ ? i + 5552 : outSize_; i < end; ++i) {
                a += out_[i];
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
        return (b << 16) | a;
    }

    const unsigned char *in_;
    int inSize_;
    unsigned char *out_;
    int outSize_;
    int pos_ = 0;
    unsigned bits_ = 0;
    int count_ = 0;
    int at_ = 0;
    bool cutShort_ = false;
};

} // namespace

int wellen_inflate(const unsigned char *input, int inputSize, unsigned char *output, int outputSize)
{
    if (inputSize < 0 || outputSize < 0)
        return kInflateWrongSize;
    return Inflater(input, inputSize, output, outputSize).run();
}
