#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

#include "texts/catalog.h"

/// One of the form's texts (UTF-8) as a QString.
inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// A list of the form's texts, in the chosen language.
template<std::size_t n>
QStringList textList(const std::array<wellen::Text, n> &texts)
{
    QStringList list;
    for (std::string_view item : texts)
        list << text(item);
    return list;
}

/// A list of the form's texts.
template<std::size_t n>
QStringList textList(const std::array<std::string_view, n> &utf8)
{
    QStringList list;
    for (std::string_view item : utf8)
        list << text(item);
    return list;
}
