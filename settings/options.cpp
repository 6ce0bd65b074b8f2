#include "options.h"

#include "common/checked.h"
#include "ui/form.h"

#include <QSettings>
#include <cmath>
#include <optional>

// Stored text that cannot be converted reads as the default of its key, and
// so does a number beyond the range of its variable: a hand-edited store never
// stops the program. Numbers are read with the decimal point, whatever the locale.

namespace {
const QString Application = QStringLiteral("Wordrop 3.0");
const QString Top = QStringLiteral("Startup/Top");
const QString Left = QStringLiteral("Startup/Left");
const QString TimeCheckKey = QStringLiteral("Settings/Time Check");
const QString MinWordLengthKey = QStringLiteral("Settings/Minimum Word Length");
const QString SoundKey = QStringLiteral("Settings/Sound");

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number, halfway values to the even neighbour.
template <typename Int>
std::optional<Int> whole(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    try {
        return roundHalfEven<Int>(*value);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The words True and False in any letter case, or a number: 0 is false.
std::optional<bool> truth(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> value = number(word))
        return *value != 0;
    return std::nullopt;
}

QString text(QSettings& store, const QString& key, const QString& fallback = {})
{
    return store.value(key, fallback).toString();
}

// A position is decimal text in twips; one that is missing or cannot be read
// leaves the window where it is.
void restore(QSettings& store, const QString& key, void (Form::*move)(int), Form& window)
{
    if (const std::optional<qint32> twips = whole<qint32>(number(text(store, key))))
        (window.*move)(*twips);
}
}

void Options::LoadSettings(Form& mainWindow)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Application);
    if (text(store, Top).isEmpty()) {
        store.setValue(Top, QString::number(mainWindow.Top()));
        store.setValue(Left, QString::number(mainWindow.Left()));
        store.setValue(TimeCheckKey, QStringLiteral("0"));
        store.setValue(MinWordLengthKey, QStringLiteral("0"));
        store.setValue(SoundKey, QStringLiteral("1"));
    }
    restore(store, Top, &Form::SetTop, mainWindow);
    restore(store, Left, &Form::SetLeft, mainWindow);
    TimeCheck = whole<qint16>(number(text(store, TimeCheckKey, QStringLiteral("0")))).value_or(0);
    MinWordLength = whole<qint16>(number(text(store, MinWordLengthKey, QStringLiteral("0")))).value_or(0);
    SoundOn = truth(text(store, SoundKey, QStringLiteral("1"))).value_or(true);
}

void Options::SaveSettings(Form& mainWindow)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Application);
    store.setValue(Top, QString::number(mainWindow.Top()));
    store.setValue(Left, QString::number(mainWindow.Left()));
    store.setValue(TimeCheckKey, QString::number(TimeCheck));
    store.setValue(MinWordLengthKey, QString::number(MinWordLength));
    store.setValue(SoundKey, SoundOn ? QStringLiteral("True") : QStringLiteral("False"));
}
