#pragma once

#include <QIODevice>
#include <QImage>

#include <QRgb>

#include <string>
#include <unordered_map>
#include <vector>

struct GifFileType;

/// An animated GIF of equal-sized frames, looping forever, written to a device as frames come.
/// GIF pictures have at most 256 colours: the palette holds the given exact colours first, then
/// the most frequent others; any colour not in it is drawn as the nearest palette colour.
class GifWriter
{
public:
    /// `histogram` counts the pixels of every colour over all frames.
    GifWriter(QIODevice &device, QSize size, const std::vector<QRgb> &exact,
              const std::unordered_map<QRgb, long long> &histogram);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    /// Appends a frame shown for `centiseconds`.
    void addFrame(const QImage &frame, int centiseconds);
    /// Finishes the file; false and error() on failure (also of any earlier step).
    bool finish();
    const std::string &error() const { return error_; }

private:
    unsigned char indexOf(QRgb color);
    void check(int result, const char *what);

    GifFileType *gif_ = nullptr;
    QSize size_;
    std::vector<QRgb> palette_;
    std::unordered_map<QRgb, unsigned char> index_;
    std::string error_;
};

/// The GIF delay for a wait in milliseconds: hundredths of a second, rounded, at least 2 (viewers
/// play shorter delays at a default speed of their own).
int gifDelay(int milliseconds);
