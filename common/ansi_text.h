#pragma once
#include <QByteArray>
#include <QString>

// Category files and the wire carry single-byte Windows-1252 text: one byte is
// one character, both ways, whatever the user's locale.
QString decodeAnsi(QByteArrayView bytes);
QByteArray encodeAnsi(QStringView text);

// Upper-casing as the single-byte code page does it: one character to one
// character, so a text never changes length (ß stays ß, é becomes É).
QChar ansiUpper(QChar c);
QString ansiUpper(QStringView text);
