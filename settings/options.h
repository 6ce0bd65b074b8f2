// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <optional>

class QSettings;

// Where the store puts the main window, in twips; a coordinate the store
// cannot give is empty, and the window keeps its own.
struct StoredPosition {
    std::optional<qint32> left;
    std::optional<qint32> top;
};

// The three game settings and the main window's position, carried between
// memory and the per-user settings store ("Wordrop 3.0": sections "Startup"
// and "Settings", every value text).
class Options {
public:
    qint16 TimeCheck = 0;      // seconds per word, 0 = no limit
    qint16 MinWordLength = 0;  // 0 = no minimum
    bool SoundOn = false;

    // Read once while the main window loads, which is at `windowTwips`
    // (x left, y top). An entry missing from the store is written with its
    // first-run value (the window's position, "0", "0", "1") and read as that.
    // A store whose file is there but is no regular file is left alone: the
    // settings take their first-run values and UnusableStore() names it.
    StoredPosition LoadSettings(QPoint windowTwips);
    // Written once while the main window unloads, unless the store's file
    // is no regular file.
    void SaveSettings(QPoint windowTwips) const;
    // The store's file when LoadSettings found it to be no regular file (a
    // pipe, a device, a folder); else empty.
    const QString& UnusableStore() const { return unusableStore_; }

    // The same with a store of the caller's, which need not be the
    // per-user one.
    StoredPosition LoadSettings(QSettings& store, QPoint windowTwips);
    void SaveSettings(QSettings& store, QPoint windowTwips) const;

    // The host this game last joined ("Multiplayer" / "Last Host"), offered
    // when it joins again; kept at once, as the join succeeds. Neither
    // touches a store whose file is no regular file.
    static QString LastHost();
    static void KeepLastHost(const QString& host);

    // The player's zoom ("View" / "Zoom", percent), a key of the game's own
    // beside the ones above: empty until the player first picks a step, and
    // kept at once when they do. Nothing else reads or writes it.
    static QString StoredZoom();
    static void KeepZoom(int percent);

private:
    StoredPosition load(QSettings* store, QPoint windowTwips);

    QString unusableStore_;
};
