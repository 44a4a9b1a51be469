#pragma once

// What wellen_inflate gives: done, or why the stream is not the one expected.
enum InflateResult {
    kInflateDone = 0,
    kInflateNotZlib = 1,   // no zlib header of deflate, or a preset dictionary
    kInflateBroken = 2,    // a block or code that deflate never writes, or the stream cut short
    kInflateWrongSize = 3, // more or fewer bytes than expected
    kInflateBadChecksum = 4,
};

// The page's module exports it as "inflate"; the tests build it natively.
#ifdef __EMSCRIPTEN__
#define WELLEN_INFLATE_EXPORT __attribute__((export_name("inflate")))
#else
#define WELLEN_INFLATE_EXPORT
#endif

// The `outputSize` bytes that the zlib stream `input` holds, into `output`.
extern "C" WELLEN_INFLATE_EXPORT int wellen_inflate(const unsigned char *input, int inputSize,
                                                    unsigned char *output, int outputSize);
