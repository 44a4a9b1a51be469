/*
 * Puts together the sentences shown to people: fill sets values into a pattern, joined links two
 * sentences, and failureReason picks the words for an errno value.
 */
#include "texts/texts.h"

#include <cerrno>

namespace wellen {

std::string fill(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A placeholder has one digit, so "%10" is %1 followed by "0". A '%' without a matching
        // value stays: "%1 %" with the value 5 gives "5 %".
        if (pattern[i] == '%' && next >= '1' && next <= '9'
            && static_cast<std::size_t>(next - '1') < values.size()) {
            // Values go straight to out and are not scanned again, so a "%2" inside one stays as
            // typed.
            out += *(values.begin() + (next - '1'));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string joined(const std::string &first, const std::string &second)
{
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    return first + " " + second;
}

// Each Text becomes a string_view on return, so the words are in the language chosen at the time
// of the call.
std::string_view failureReason(int error)
{
    switch (error) {
    case ENOSPC:
        return T("Der Datenträger ist voll.");
#ifdef EDQUOT // (Windows has no quotas of this kind)
    case EDQUOT:
        return T("Der zugeteilte Speicherplatz ist aufgebraucht.");
#endif
    case EACCES:
    case EPERM:
        return T("Keine Berechtigung, hier zu schreiben.");
    case ENOENT:
        return T("Den Ordner gibt es nicht.");
    case ENOTDIR:
        return T("Ein Teil des Pfads ist kein Ordner.");
    case EROFS:
        return T("Der Datenträger ist schreibgeschützt.");
    case EFBIG:
        return T("Die Datei ist zu groß für diesen Datenträger.");
    case ENAMETOOLONG:
        return T("Der Name ist zu lang.");
    case EISDIR:
        return T("Das ist ein Ordner.");
    default:
        return {};
    }
}

} // namespace wellen
