#include "share/share_link.h"

#include "texts/texts.h"

#include <qrcodegen/qrcodegen.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace wellen {

QrCode qrCode(std::string_view text)
{
    // The bytes as they are, in byte mode (a link's characters beyond the alphanumeric set need
    // it anyway); the library picks the smallest version that holds them, and its buffers are
    // those of the largest.
    std::vector<std::uint8_t> buffer(qrcodegen_BUFFER_LEN_MAX);
    std::vector<std::uint8_t> code(qrcodegen_BUFFER_LEN_MAX);
    if (text.size() > buffer.size())
        return {};
    std::copy(text.begin(), text.end(), buffer.begin());
    if (!qrcodegen_encodeBinary(buffer.data(), text.size(), code.data(), qrcodegen_Ecc_MEDIUM,
                                qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO,
                                false))
        return {};
    QrCode result;
    result.size = qrcodegen_getSize(code.data());
    result.dark.reserve(static_cast<std::size_t>(result.size * result.size));
    for (int y = 0; y < result.size; ++y) {
        for (int x = 0; x < result.size; ++x)
            result.dark.push_back(qrcodegen_getModule(code.data(), x, y));
    }
    return result;
}

std::string qrSvg(const QrCode &code, int pixelsPerModule)
{
    const int side = code.size + 2 * kQrQuietZone;
    const std::string pixels = std::to_string(side * pixelsPerModule);
    std::string path;
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (!code.at(x, y))
                continue;
            // A run of dark modules in a row as one rectangle.
            int run = 1;
            while (x + run < code.size && code.at(x + run, y))
                ++run;
            path.append("M").append(std::to_string(x + kQrQuietZone)).append(",");
            path.append(std::to_string(y + kQrQuietZone)).append("h").append(std::to_string(run));
            path.append("v1h-").append(std::to_string(run)).append("z");
            x += run - 1;
        }
    }
    const std::string units = std::to_string(side);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    svg.append(pixels).append("\" height=\"").append(pixels).append("\" viewBox=\"0 0 ");
    svg.append(units).append(" ").append(units).append("\" shape-rendering=\"crispEdges\">");
    svg.append("<rect width=\"").append(units).append("\" height=\"").append(units);
    svg.append("\" fill=\"#fff\"/><path fill=\"#000\" d=\"").append(path).append("\"/></svg>\n");
    return svg;
}

PageAddress checkPageAddress(std::string_view typed)
{
    const auto space = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    while (!typed.empty() && space(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && space(typed.back()))
        typed.remove_suffix(1);
    if (typed.empty())
        return {{}, std::string(texts::kShareNoAddress)};
    std::string lower(typed);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const std::size_t scheme = lower.starts_with("https://")  ? 8
                               : lower.starts_with("http://") ? 7
                                                              : 0;
    if (scheme == 0)
        return {{}, std::string(texts::kShareNotWeb)};
    // A host: something before the path, and no character that a link cannot carry as it is.
    const std::size_t hostEnd = typed.find_first_of("/?#", scheme);
    const bool noHost = (hostEnd == std::string_view::npos ? typed.size() : hostEnd) == scheme;
    const bool unsafe = std::any_of(typed.begin(), typed.end(), [&](char ch) {
        return space(ch) || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f || ch == '"'
               || ch == '<' || ch == '>' || ch == '\\';
    });
    if (noHost || unsafe)
        return {{}, std::string(texts::kShareBadAddress)};
    return {std::string(typed.substr(0, typed.find('#'))), {}};
}

std::string sharedLink(std::string_view pageAddress, std::string_view fragment)
{
    // A link is ASCII: characters beyond it (an Umlaut in a folder's name) as their UTF-8 bytes
    // in percent escapes, which every browser reads back. A QR code's reader would otherwise
    // have to guess the bytes' encoding, and some guess Japanese.
    std::string link;
    const std::string_view page = pageAddress.substr(0, pageAddress.find('#'));
    for (const char ch : std::string(page) + "#" + std::string(fragment)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            link += ch;
        } else {
            const char *const hex = "0123456789ABCDEF";
            link += '%';
            link += hex[byte >> 4];
            link += hex[byte & 15];
        }
    }
    return link;
}

} // namespace wellen
