/*
 * Turns the text of a gettext catalog into a list of messages in one pass over its lines. parsePo
 * trims a line, decides by its first characters what it is, and gathers the strings, freed of
 * quotes and escapes by unquoted, in one open entry. The line that begins the next message closes
 * that entry. poKey takes no part in the parsing.
 */
#include "texts/po_file.h"

namespace wellen {

namespace {

// A quoted string's contents, its escapes undone; nothing where the line holds none.
std::string unquoted(std::string_view line)
{
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // A lone quote is found at the same place from both sides, so close equals open and the line
    // gives nothing.
    if (open == std::string_view::npos || close <= open)
        return {};
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        // A backslash right before the closing quote has nothing to escape and is kept as it is.
        if (line[i] != '\\' || i + 1 >= close) {
            out += line[i];
            continue;
        }
        switch (line[++i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        default: // \" and \\ and the rest: the character itself
            out += line[i];
        }
    }
    return out;
}

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // Dropping '\r' as well lets files with CR LF line ends read like those with LF.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string poKey(std::string_view context, std::string_view german)
{
    return context.empty() ? std::string(german)
                           : std::string(context) + '\x04' + std::string(german);
}

PoFile parsePo(std::string_view text)
{
    PoFile file;
    PoEntry entry;
    bool started = false;        // a msgid has been read for this entry
    std::string *into = nullptr; // where a continued string goes
    // Closes the open entry; one without a msgid is dropped. The reset of into matters: it points
    // into entry, whose strings belong to the next message from here on.
    const auto finish = [&] {
        if (started) {
            if (entry.german.empty() && entry.context.empty()) {
                // The header: "Language: en\n" among its lines.
                const std::size_t at = entry.translation.find("Language:");
                if (at != std::string::npos) {
                    const std::size_t end = entry.translation.find('\n', at);
                    // 9 is the length of "Language:". In "Language: en\n" at is 0 and end 12,
                    // which leaves the 3 characters " en" to trim. Without a line break end is
                    // npos, and substr stops at the text's end.
                    file.language = std::string(
                        trimmed(std::string_view(entry.translation).substr(at + 9, end - at - 9)));
                }
            } else {
                file.entries.push_back(std::move(entry));
            }
        }
        entry = PoEntry{};
        started = false;
        into = nullptr;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            into = nullptr;
            continue;
        }
        if (line.starts_with("#~")) { // obsolete: no longer used by the program
            into = nullptr;
            continue;
        }
        // Flags stand before their message, so the previous one is closed first, or it would get
        // the mark. The msgctxt or msgid that follows finds started false and keeps the flag.
        if (line.starts_with("#,")) {
            if (started)
                finish();
            if (line.find("fuzzy") != std::string_view::npos)
                entry.fuzzy = true;
            continue;
        }
        if (line.front() == '#')
            continue;
        if (line.starts_with("msgctxt")) {
            if (started)
                finish();
            entry.context = unquoted(line);
            into = &entry.context;
        } else if (line.starts_with("msgid_plural")) {
            // Tested before "msgid", which would match this line too and begin a new entry.
            into = nullptr;
        } else if (line.starts_with("msgid")) {
            if (started)
                finish();
            started = true;
            entry.german = unquoted(line);
            into = &entry.german;
        } else if (line.starts_with("msgstr[0]") || line.starts_with("msgstr ")
                   || line == "msgstr") {
            entry.translation = unquoted(line);
            into = &entry.translation;
        } else if (line.starts_with("msgstr[")) {
            into = nullptr;
        } else if (line.front() == '"' && into) {
            *into += unquoted(line);
        }
    }
    // No line follows the last message to close it.
    finish();
    return file;
}

} // namespace wellen
