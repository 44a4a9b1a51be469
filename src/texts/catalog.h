#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// A text a person sees, as the program's German source has it: the German words are the key
/// of every language's catalog (gettext's msgid), and German itself needs none. Where the same
/// German words mean two things (the button "Ende" quits, the group "Ende" is the medium's end),
/// a context tells them apart (msgctxt). Used as a string_view, it is the chosen language's.
struct Text
{
    std::string_view german;
    std::string_view context = {};

    /// The words in the chosen language (the German ones where that is German).
    operator std::string_view() const;
    operator std::string() const { return std::string(view()); }
    std::string_view view() const { return *this; }
    std::size_t size() const { return view().size(); }
    bool empty() const { return german.empty(); }
    const char *data() const { return view().data(); }
    const char *begin() const { return data(); }
    const char *end() const { return data() + size(); }

    /// The same words as a string, in the chosen language.
    friend bool operator==(const Text &text, std::string_view words)
    {
        return text.view() == words;
    }
};

std::ostream &operator<<(std::ostream &out, const Text &text);
/// A text joined to words before or after it, as a string: T("Schritt ") + number.
std::string operator+(const Text &text, std::string_view after);
std::string operator+(std::string_view before, const Text &text);
std::string operator+(const Text &text, const Text &after);

/// Marks a text for the catalog: the translators' tools find every T("...") and TC("...",
/// "...") in the sources (xgettext --keyword=T --keyword=TC:1c,2).
consteval Text T(std::string_view german)
{
    return Text{german};
}
consteval Text TC(std::string_view context, std::string_view german)
{
    return Text{german, context};
}

/// The languages the program speaks, as codes: German ("de", its texts' own) first, then the
/// language of each catalog built in (data/po/*.po), in the order of their codes.
std::vector<std::string_view> languages();
/// A language's name in its own words ("Deutsch", "English"), as its catalog says it.
std::string_view languageName(std::string_view code);
/// Chooses the language of every text from now on; false (and nothing changes) for one the
/// program does not speak. "qps", the pseudo-language, marks every text that passes the catalog
/// with « and », spells its letters with accents and lengthens it by about 40 % (tests show so
/// what bypasses the catalog and what has no room for longer words).
bool setLanguage(std::string_view code);
/// The language chosen: "de" until another is.
std::string_view language();
/// The language to start in for a list of preferred ones, best first, as a system or a browser
/// names them ("en-GB", "fr_FR.UTF-8", "de"): the first the program speaks, else German.
std::string_view bestLanguage(const std::vector<std::string> &preferred);
/// The words of a text in the chosen language; the German ones where the catalog lacks it.
std::string_view translated(std::string_view german, std::string_view context = {});
/// The decimal mark of numbers written for people in the chosen language: ',' or '.'.
char decimalMark();
/// A number with its decimal point as the chosen language writes it: "62,5" or "62.5".
std::string localNumber(std::string text);

/// The pseudo-language's form of a text (see setLanguage).
std::string pseudoText(std::string_view german);

} // namespace wellen
