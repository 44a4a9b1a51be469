#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// One message of a gettext catalog: its context, the German words and their translation.
struct PoEntry
{
    std::string context;
    std::string german;
    std::string translation;
    bool fuzzy = false; ///< marked "#, fuzzy": a guess that a translator has not confirmed yet
};

/// A catalog as translators' tools write it (a PO file): its language, from the header's
/// "Language:", and its messages, without the header and without obsolete ones ("#~").
struct PoFile
{
    std::string language;
    std::vector<PoEntry> entries;
};

/// Reads a PO file's text. Strings may continue over several lines; the escapes are C's (\n, \t,
/// \", \\). Plural forms are read as their first form. What it cannot read is left out.
PoFile parsePo(std::string_view text);

/// The key of a message: its words, after its context and gettext's separator (EOT) where it has
/// one.
std::string poKey(std::string_view context, std::string_view german);

} // namespace wellen
