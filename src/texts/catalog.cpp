#include "texts/catalog.h"

#include "texts/po_file.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace wellen {

namespace {

// The catalogs built in: each data/po/*.po file's text (made into a source when the program is
// built, so that the page stays one file and the programs read nothing at run time).
#include "po_catalogs.inc"

constexpr std::string_view kGerman = "de";
constexpr std::string_view kPseudo = "qps";
// The contexts whose texts are no words: the pseudo-language leaves them as they are.
constexpr std::string_view kDecimalMarkContext = "decimal mark";
constexpr std::string_view kFileNameContext = "file name";

struct Catalog
{
    std::string code;
    std::unordered_map<std::string, std::string> entries; // poKey(context, german) -> words
};

const std::vector<Catalog> &catalogs()
{
    static const std::vector<Catalog> all = [] {
        std::vector<Catalog> list;
        for (std::string_view po : kPoCatalogs) {
            PoFile file = parsePo(po);
            Catalog catalog{std::move(file.language), {}};
            for (PoEntry &entry : file.entries) {
                if (!entry.fuzzy && !entry.translation.empty())
                    catalog.entries.emplace(poKey(entry.context, entry.german),
                                            std::move(entry.translation));
            }
            list.push_back(std::move(catalog));
        }
        std::sort(list.begin(), list.end(),
                  [](const Catalog &a, const Catalog &b) { return a.code < b.code; });
        return list;
    }();
    return all;
}

const Catalog *catalogOf(std::string_view code)
{
    for (const Catalog &catalog : catalogs()) {
        if (catalog.code == code)
            return &catalog;
    }
    return nullptr;
}

// The language chosen: a catalog, or none for German; the pseudo-language has none either.
std::atomic<const Catalog *> chosen{nullptr};
std::atomic<bool> pseudo{false};

// The pseudo-language's texts, made once each and kept, so that the views handed out stay valid.
std::mutex pseudoLock;
std::unordered_map<std::string, std::unique_ptr<std::string>> pseudoTexts;

std::string_view pseudoOf(std::string_view german, std::string_view context)
{
    if (context == kDecimalMarkContext || context == kFileNameContext)
        return german;
    const std::lock_guard<std::mutex> lock(pseudoLock);
    auto &text = pseudoTexts[poKey(context, german)];
    if (!text)
        text = std::make_unique<std::string>(pseudoText(german));
    return *text;
}

// The UTF-8 characters of a line, counted by their first bytes.
std::size_t characters(std::string_view line)
{
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every letter that Latin-1 has with an accent gets one (the picture's glyphs are Latin-1's).
std::string_view accented(char c)
{
    switch (c) {
    case 'a':
        return "á";
    case 'e':
        return "é";
    case 'i':
        return "í";
    case 'o':
        return "ó";
    case 'u':
        return "ú";
    case 'y':
        return "ý";
    case 'c':
        return "ç";
    case 'n':
        return "ñ";
    case 'A':
        return "Á";
    case 'E':
        return "É";
    case 'I':
        return "Í";
    case 'O':
        return "Ó";
    case 'U':
        return "Ú";
    case 'Y':
        return "Ý";
    case 'C':
        return "Ç";
    case 'N':
        return "Ñ";
    default:
        return {};
    }
}

} // namespace

Text::operator std::string_view() const
{
    return translated(german, context);
}

std::ostream &operator<<(std::ostream &out, const Text &text)
{
    return out << text.view();
}

std::string operator+(const Text &text, std::string_view after)
{
    std::string joined(text.view());
    return joined.append(after);
}

std::string operator+(std::string_view before, const Text &text)
{
    std::string joined(before);
    return joined.append(text.view());
}

std::string operator+(const Text &text, const Text &after)
{
    return text + after.view();
}

std::vector<std::string_view> languages()
{
    std::vector<std::string_view> codes{kGerman};
    for (const Catalog &catalog : catalogs())
        codes.push_back(catalog.code);
    return codes;
}

std::string_view languageName(std::string_view code)
{
    /// The language's own name, in the menu "Sprache / Language".
    constexpr Text kOwnName = TC("language name", "Deutsch");
    if (code == kPseudo)
        return "Pseudo";
    const Catalog *catalog = catalogOf(code);
    if (!catalog)
        return kOwnName.german;
    const auto name = catalog->entries.find(poKey(kOwnName.context, kOwnName.german));
    return name == catalog->entries.end() ? std::string_view(catalog->code)
                                          : std::string_view(name->second);
}

bool setLanguage(std::string_view code)
{
    if (code == kGerman || code == kPseudo) {
        chosen = nullptr;
        pseudo = code == kPseudo;
        return true;
    }
    const Catalog *catalog = catalogOf(code);
    if (!catalog)
        return false;
    chosen = catalog;
    pseudo = false;
    return true;
}

std::string_view language()
{
    if (pseudo)
        return kPseudo;
    const Catalog *catalog = chosen;
    return catalog ? std::string_view(catalog->code) : kGerman;
}

std::string_view bestLanguage(const std::vector<std::string> &preferred)
{
    for (const std::string &name : preferred) {
        // "en-GB", "en_GB.UTF-8", "en": the language is what stands before the region.
        const std::string_view code = std::string_view(name).substr(0, name.find_first_of("-_.@"));
        if (code == kGerman)
            return kGerman;
        if (const Catalog *catalog = catalogOf(code))
            return catalog->code;
    }
    return kGerman;
}

std::string_view translated(std::string_view german, std::string_view context)
{
    if (pseudo)
        return pseudoOf(german, context);
    const Catalog *catalog = chosen;
    if (!catalog)
        return german;
    const auto entry = catalog->entries.find(poKey(context, german));
    return entry == catalog->entries.end() ? german : std::string_view(entry->second);
}

char decimalMark()
{
    /// The decimal mark of numbers written for people (not of the values files).
    const std::string_view mark = TC("decimal mark", ",");
    return mark.size() == 1 ? mark.front() : ',';
}

std::string localNumber(std::string text)
{
    const char mark = decimalMark();
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

std::string pseudoText(std::string_view german)
{
    std::string out;
    std::size_t start = 0;
    while (start <= german.size()) {
        const std::size_t end = std::min(german.find('\n', start), german.size());
        const std::string_view line = german.substr(start, end - start);
        if (!line.empty()) {
            out += "«";
            for (std::size_t i = 0; i < line.size(); ++i) {
                // A placeholder stays as it is, for fill().
                if (line[i] == '%' && i + 1 < line.size() && line[i + 1] >= '1'
                    && line[i + 1] <= '9') {
                    out += line.substr(i, 2);
                    ++i;
                    continue;
                }
                const std::string_view letter = accented(line[i]);
                if (letter.empty())
                    out += line[i];
                else
                    out += letter;
            }
            out.append(
                static_cast<std::size_t>(std::ceil(0.4 * static_cast<double>(characters(line)))),
                '~');
            out += "»";
        }
        if (end < german.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace wellen
