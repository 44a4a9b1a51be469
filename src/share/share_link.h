#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// A QR code: size × size modules, dark or light, row by row from the top left.
struct QrCode
{
    int size = 0;
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

/// The light border a reader needs around the code, in modules.
inline constexpr int kQrQuietZone = 4;

/// The QR code of a text (UTF-8), with error correction level M: a code on a projector's picture
/// can lose 15 % to glare or a shadow and still be read. Size 0 when the text is too long for any
/// QR code (more than 2331 bytes at this level).
QrCode qrCode(std::string_view text);

/// The code as an SVG image with its quiet zone, one unit per module, the dark modules as one
/// path; `pixelsPerModule` sets its width and height (the picture stays sharp at any size).
std::string qrSvg(const QrCode &code, int pixelsPerModule);

/// The page's address that a teacher typed, checked: an http or https address with a host, its
/// fragment (the part after #) dropped; `error` names what is wrong, in German, when it is not.
struct PageAddress
{
    std::string address;
    std::string error;
};
PageAddress checkPageAddress(std::string_view typed);

/// The link that opens the page at `pageAddress` in the situation of `fragment`, in ASCII
/// (characters beyond it percent-escaped).
std::string sharedLink(std::string_view pageAddress, std::string_view fragment);

} // namespace wellen
