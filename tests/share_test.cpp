// The shared link and its QR code: each code, drawn as the window and the page draw it (modules)
// and as its SVG, is read back by zbarimg as exactly the link; page addresses are checked.
#include "share/share_link.h"
#include "texts/texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test draws a code into files of its own directory and compares what an outside reader finds
// there with the link that went in. So drawing and encoding are checked by a program that shares
// no code with them.
class ShareTest : public ::testing::Test
{
protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // get the same path, so TearDown must empty it before the next begins.
    fs::path dir = fs::temp_directory_path() / ("wellen-share-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // What zbarimg reads in an image file: the code's text, or empty.
    static std::string decoded(const fs::path &image)
    {
        // The variable names the program to run; unset, the shell looks for zbarimg on its PATH.
        const char *zbarimg = std::getenv("WELLEN_ZBARIMG");
        const std::string command
            = std::string(zbarimg ? zbarimg : "zbarimg") + " --raw -q '" + image.string() + "'";
        std::string text;
        // If no pipe can be opened, the text stays empty, and the comparison with the link fails.
        if (FILE *out = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            // A chunk has no terminating zero, so its length must go with it; a count of 0 ends
            // the loop.
            while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0)
                text.append(buffer, n);
            pclose(out);
        }
        // Only one line end is dropped, the one the reader puts after its result.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    // The modules as a black-and-white image (PBM), four pixels a module, with the quiet zone.
    fs::path pbm(const wellen::QrCode &code, const std::string &name) const
    {
        const int scale = 4;
        // The quiet zone counts on both sides: with a zone of q modules, a code of 21 is (21 + 2q)
        // * 4 pixels wide.
        const int side = (code.size + 2 * wellen::kQrQuietZone) * scale;
        std::string image = "P1\n" + std::to_string(side) + " " + std::to_string(side) + "\n";
        for (int py = 0; py < side; ++py) {
            for (int px = 0; px < side; ++px) {
                // Pixels 0 to 3 give module 0 before the zone is subtracted, so coordinates in the
                // left and top margin are negative.
                const int x = px / scale - wellen::kQrQuietZone;
                const int y = py / scale - wellen::kQrQuietZone;
                // The bounds are tested first, so at() is asked only for modules inside the code;
                // the margin comes out light. In a P1 image 1 is black.
                const bool dark
                    = x >= 0 && y >= 0 && x < code.size && y < code.size && code.at(x, y);
                image += dark ? "1 " : "0 ";
            }
            image += '\n';
        }
        const fs::path file = dir / (name + ".pbm");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a reader opens it.
        std::ofstream(file) << image;
        return file;
    }
};

const std::string kFragment
    = "f=10&c=20&laenge=400&ende=fest&richtung=oben&t=31&puls=0&knoten=0&sekunden=0&weiter=0";

TEST_F(ShareTest, everyCodeReadsBackAsItsLink)
{
    const std::string links[] = {
        wellen::sharedLink("https://schule.example/wellen/", kFragment),
        // Every option and number a link can hold, on a long address.
        wellen::sharedLink(
            "https://lernplattform.schule.example/kurse/physik-10b/material/wellen/index.html",
            kFragment + "&linien=1&erreger=1&daempfung=5&sperre=1"),
        // Characters beyond ASCII, as percent escapes.
        wellen::sharedLink("https://schule.example/übungen/wellen.html", "ende=lose&t=20"),
    };
    int i = 0;
    for (const std::string &link : links) {
        const wellen::QrCode code = wellen::qrCode(link);
        // The smallest QR code has 21 modules a side, and size 0 means that there is none; nothing
        // is drawn then.
        ASSERT_GT(code.size, 20) << link;
        EXPECT_EQ(decoded(pbm(code, "modules" + std::to_string(i))), link);
        const fs::path svg = dir / ("code" + std::to_string(i) + ".svg");
        const fs::path png = dir / ("code" + std::to_string(i) + ".png");
        std::ofstream(svg) << wellen::qrSvg(code, 6);
        const char *rsvg = std::getenv("WELLEN_RSVG_CONVERT");
        const std::string command = std::string(rsvg ? rsvg : "rsvg-convert") + " -o '"
                                    + png.string() + "' '" + svg.string() + "'";
        // The conversion must succeed before decoding, or there would be no PNG to read.
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(decoded(png), link);
        ++i;
    }
}

TEST_F(ShareTest, aTextTooLongForAnyCodeHasNone)
{
    // The largest QR code, version 40, has 4 * 40 + 17 = 177 modules a side; one byte more than it
    // holds gives size 0.
    EXPECT_EQ(wellen::qrCode(std::string(2331, 'a')).size, 177);
    EXPECT_EQ(wellen::qrCode(std::string(2332, 'a')).size, 0);
}

TEST(PageAddress, checked)
{
    namespace t = wellen::texts;
    // An address and an error exclude each other: a refused input expects an empty address, an
    // accepted one an empty error.
    const struct
    {
        const char *typed;
        const char *address;
        std::string_view error;
    } cases[] = {
        {"https://schule.example/wellen/", "https://schule.example/wellen/", {}},
        {"  http://10.0.0.5/wellen.html#f=12&t=3 \n", "http://10.0.0.5/wellen.html", {}},
        {"HTTPS://Schule.Example/Wellen/", "HTTPS://Schule.Example/Wellen/", {}},
        {"", "", t::kShareNoAddress},
        {"   ", "", t::kShareNoAddress},
        {"schule.example/wellen/", "", t::kShareNotWeb},
        {"file:///home/lehrer/wellen.html", "", t::kShareNotWeb},
        {"javascript:alert(1)", "", t::kShareNotWeb},
        {"https://", "", t::kShareBadAddress},
        {"https:///wellen/", "", t::kShareBadAddress},
        {"https://schule example/", "", t::kShareBadAddress},
        {"https://schule.example/\"><script>", "", t::kShareBadAddress},
    };
    for (const auto &c : cases) {
        const wellen::PageAddress checked = wellen::checkPageAddress(c.typed);
        EXPECT_EQ(checked.address, c.address) << c.typed;
        EXPECT_EQ(checked.error, c.error) << c.typed;
    }
    // A fragment already on the address is replaced, not extended: "#f=5" gives way to "#t=3".
    EXPECT_EQ(wellen::sharedLink("https://s.example/w/#f=5", "t=3"), "https://s.example/w/#t=3");
    // Escapes are made byte by byte from UTF-8, so the one letter ü becomes the two escapes
    // %C3%BC.
    EXPECT_EQ(wellen::sharedLink("https://s.example/übungen/", "t=3"),
              "https://s.example/%C3%BCbungen/#t=3");
}

} // namespace
