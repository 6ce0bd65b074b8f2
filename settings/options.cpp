// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "common/checked.h"
#include "common/product.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

// Each entry stands on its own: stored text that cannot be read (not a
// number, beyond its range, not a truth) reads as that entry's default and
// never resets another entry, so a hand-edited store never stops the program
// or loses a good setting. Numbers are read with the decimal point, whatever
// the locale.

namespace {
const QString Application = productName();

// Every stored entry once, as a settings schema declares it: its key, the
// text a first run writes, and the whole numbers it may hold. A truth is
// written as the word True or False and read as 1 or 0.
struct Entry {
    QString key;
    QString firstRun;  // empty: the window's coordinate at that moment
    qint64 least;
    qint64 most;
    bool truth = false;
};

template <typename Int>
Entry number(const char* key, const char* firstRun = "")
{
    return {QString::fromLatin1(key), QString::fromLatin1(firstRun), std::numeric_limits<Int>::min(),
            std::numeric_limits<Int>::max()};
}

enum Row { Top, Left, TimeCheckRow, MinWordLengthRow, SoundRow, RowCount };
const std::array<Entry, RowCount> Entries = {
    number<qint32>("Startup/Top"),
    number<qint32>("Startup/Left"),
    number<qint16>("Settings/Time Check", "0"),
    number<qint16>("Settings/Minimum Word Length", "0"),
    Entry{QStringLiteral("Settings/Sound"), QStringLiteral("1"), 0, 1, true},
};
// Text as typed, apart from the table: nothing loads or saves it with the settings.
const QString LastHostKey = QStringLiteral("Multiplayer/Last Host");
const QString ZoomKey = QStringLiteral("View/Zoom");

using Values = std::array<qint64, RowCount>;

// A whole number in the entry's range, halfway values to the even neighbour.
std::optional<qint64> whole(const Entry& entry, const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    try {
        const qint64 rounded = roundHalfEven<qint64>(value);
        if (rounded < entry.least || rounded > entry.most)
            return std::nullopt;
        return rounded;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The words True and False in any letter case, or a number: 0 is false.
std::optional<qint64> truth(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return 1;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value != 0;
}

std::optional<qint64> read(const Entry& entry, const QString& text)
{
    return entry.truth ? truth(text) : whole(entry, text);
}

QString written(const Entry& entry, qint64 value)
{
    if (entry.truth)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return QString::number(value);
}

// The stored text as written. The store's file format reads an unquoted
// comma as a list ("3000,5"); such a value is one text that does not read.
QString storedText(const QSettings& store, const QString& key)
{
    const QVariant value = store.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

// The per-user store: "Wordrop 3.0.conf" in the user's configuration folder.
QString storeFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + Application
        + QStringLiteral(".conf");
}

// The store, if its file is a regular file, a link that leads to one, or
// not there yet (it is made on writing). Anything else is left alone: a
// pipe would hold the first read forever, and a save would put a new file
// in the place of a device or of whatever a link leads to.
std::unique_ptr<QSettings> usableStore(const QString& file)
{
    const QFileInfo found(file);
    if (found.isFile() || (!found.exists() && !found.isSymLink()))
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return nullptr;
}

// An entry kept apart from the settings, read and written on its own.
QString storedEntry(const QString& key)
{
    const std::unique_ptr<QSettings> store = usableStore(storeFile());
    return store ? storedText(*store, key) : QString();
}

void keepEntry(const QString& key, const QString& value)
{
    if (const std::unique_ptr<QSettings> store = usableStore(storeFile()))
        store->setValue(key, value);
}
}

StoredPosition Options::LoadSettings(QPoint windowTwips)
{
    const QString file = storeFile();
    const std::unique_ptr<QSettings> store = usableStore(file);
    unusableStore_ = store ? QString() : file;
    return load(store.get(), windowTwips);
}

void Options::SaveSettings(QPoint windowTwips) const
{
    if (const std::unique_ptr<QSettings> store = usableStore(storeFile()))
        SaveSettings(*store, windowTwips);
}

StoredPosition Options::LoadSettings(QSettings& store, QPoint windowTwips)
{
    return load(&store, windowTwips);
}

// Without a store, every entry is as on a first run, and nothing is written.
StoredPosition Options::load(QSettings* store, QPoint windowTwips)
{
    const Values firstRunPosition{windowTwips.y(), windowTwips.x()};
    std::array<std::optional<qint64>, RowCount> values;
    for (int row = 0; row < RowCount; ++row) {
        const Entry& entry = Entries[row];
        QString text = store ? storedText(*store, entry.key) : QString();
        if (text.isEmpty()) {
            text = entry.firstRun.isEmpty() ? QString::number(firstRunPosition[row]) : entry.firstRun;
            if (store)
                store->setValue(entry.key, text);
        }
        values[row] = read(entry, text);
        // A setting that does not read takes its first-run value.
        if (!values[row] && !entry.firstRun.isEmpty())
            values[row] = read(entry, entry.firstRun);
    }
    TimeCheck = qint16(*values[TimeCheckRow]);
    MinWordLength = qint16(*values[MinWordLengthRow]);
    SoundOn = *values[SoundRow] != 0;
    StoredPosition position;
    if (values[Left])
        position.left = qint32(*values[Left]);
    if (values[Top])
        position.top = qint32(*values[Top]);
    return position;
}

void Options::SaveSettings(QSettings& store, QPoint windowTwips) const
{
    const Values values{windowTwips.y(), windowTwips.x(), TimeCheck, MinWordLength, SoundOn};
    for (int row = 0; row < RowCount; ++row)
        store.setValue(Entries[row].key, written(Entries[row], values[row]));
}

QString Options::LastHost()
{
    return storedEntry(LastHostKey);
}

void Options::KeepLastHost(const QString& host)
{
    keepEntry(LastHostKey, host);
}

QString Options::StoredZoom()
{
    return storedEntry(ZoomKey);
}

void Options::KeepZoom(int percent)
{
    keepEntry(ZoomKey, QString::number(percent));
}
