// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// Category files and the wire carry single-byte Windows-1252 text: one byte is
// one character, both ways, whatever the user's locale.
QString decodeAnsi(QByteArrayView bytes);
// The same into out, which has room for bytes.size() characters.
void decodeAnsi(QByteArrayView bytes, QChar* out);
QByteArray encodeAnsi(QStringView text);
// The same into out, which has room for text.size() bytes.
void encodeAnsi(QStringView text, char* out);

// Upper-casing as the single-byte code page does it: one character to one
// character, so a text never changes length (ß stays ß, é becomes É).
// Inline, as loading a dictionary upper-cases every character of it.
constexpr QChar ansiUpper(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 0x20));
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)  // à..þ but not ÷
        return QChar(char16_t(u - 0x20));
    switch (u) {
    case 0x0161: return QChar(char16_t(0x0160));  // š
    case 0x0153: return QChar(char16_t(0x0152));  // œ
    case 0x017E: return QChar(char16_t(0x017D));  // ž
    case 0x00FF: return QChar(char16_t(0x0178));  // ÿ
    default: return c;
    }
}
QString ansiUpper(QStringView text);

// The same on a Windows-1252 byte, by table.
extern const std::array<char, 256> ansiUpperByte;
inline char ansiUpper(char byte)
{
    return ansiUpperByte[static_cast<unsigned char>(byte)];
}

// The letter A to Z a Windows-1252 letter is hidden and found by in play, in
// either case: itself for A to Z, the base letter for an accented one (É by
// E), and Æ by A, Œ by O, ß by S. 0 for any other character, which is shown
// from the start.
extern const std::array<char, 256> baseLetterByte;
inline char baseLetter(char byte)
{
    return baseLetterByte[static_cast<unsigned char>(byte)];
}
// The same for a character; 0 for one the code page lacks. Inline for the
// characters that are their own byte, as the engine asks for every
// character of every word it draws and every guess.
char encodedBaseLetter(QChar c);
inline char baseLetter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return baseLetterByte[u];
    return encodedBaseLetter(c);
}
// Whether text holds a character found by letter (A to Z).
bool holdsLetter(QStringView text, char letter);
