// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text.h"

#include <algorithm>
#include <string_view>

namespace {
// Bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to the
// control character of the same number so that they survive a round trip.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Every byte's character, so that decoding is one look-up a byte.
constexpr std::array<char16_t, 256> unicodeOf = [] {
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
    return table;
}();
}

void decodeAnsi(QByteArrayView bytes, QChar* out)
{
    for (const char b : bytes)
        *out++ = QChar(unicodeOf[static_cast<unsigned char>(b)]);
}

QString decodeAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeAnsi(bytes, text.data());
    return text;
}

void encodeAnsi(QStringView text, char* out)
{
    for (const QChar c : text)
        *out++ = encodeOne(c.unicode());
}

QByteArray encodeAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeAnsi(text, bytes.data());
    return bytes;
}

QString ansiUpper(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : text)
        *out++ = ansiUpper(c);
    return result;
}

constexpr std::array<char, 256> ansiUpperByte = [] {
    std::array<char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = encodeOne(ansiUpper(QChar(unicodeOf[b])).unicode());
    return table;
}();

namespace {
struct LetterForms {
    char base;
    std::u16string_view forms;
};
// Ð and Þ are letters of their own, not a D or a T with a mark.
constexpr LetterForms accented[] = {
    {'A', u"ÀÁÂÃÄÅÆàáâãäåæ"}, {'C', u"Çç"}, {'E', u"ÈÉÊËèéêë"}, {'I', u"ÌÍÎÏìíîï"}, {'N', u"Ññ"},
    {'O', u"ÒÓÔÕÖØŒòóôõöøœ"}, {'S', u"Ššß"}, {'U', u"ÙÚÛÜùúûü"}, {'Y', u"ÝŸýÿ"}, {'Z', u"Žž"},
};
}

constexpr std::array<char, 256> baseLetterByte = [] {
    std::array<char, 256> table{};
    for (char c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<unsigned char>(c)] = c;
        table[static_cast<unsigned char>(c + ('a' - 'A'))] = c;
    }
    for (const LetterForms& letter : accented)
        for (const char16_t form : letter.forms)
            table[static_cast<unsigned char>(encodeOne(form))] = letter.base;
    return table;
}();

char encodedBaseLetter(QChar c)
{
    return baseLetter(encodeOne(c.unicode()));
}

bool holdsLetter(QStringView text, char letter)
{
    return std::any_of(text.begin(), text.end(), [letter](QChar c) { return baseLetter(c) == letter; });
}
