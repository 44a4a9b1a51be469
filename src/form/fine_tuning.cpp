#include "form/fine_tuning.h"

namespace wellen {

std::optional<std::int64_t> readFrequencyTenths(std::string_view text)
{
    const auto trim = [&text] {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    };
    trim();
    if (text.ends_with("Hz")) {
        text.remove_suffix(2);
        trim();
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::int64_t tenths = 0;
    std::size_t i = 0;
    // At most four digits before the point: beyond them no frequency is meant.
    for (; i < text.size() && digit(text[i]); ++i) {
        if (i == 4)
            return std::nullopt;
        tenths = 10 * tenths + (text[i] - '0');
    }
    if (i == 0)
        return std::nullopt;
    tenths *= 10;
    if (i == text.size())
        return tenths;
    if (text[i] != ',' && text[i] != '.')
        return std::nullopt;
    ++i;
    if (i == text.size())
        return tenths; // "10," is ten
    if (!digit(text[i]))
        return std::nullopt;
    tenths += text[i] - '0';
    // Zeros after the tenths say nothing more ("10,30"); any other digit is finer than a tenth.
    for (++i; i < text.size(); ++i) {
        if (text[i] != '0')
            return std::nullopt;
    }
    return tenths;
}

} // namespace wellen
