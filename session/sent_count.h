// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <optional>

// A count as the host's copy sent it: its number when the text is the host's
// own wording of one, else the text itself, shown as it came (empty clears).
// A clock may say it has no limit instead.
struct SentCount {
    std::optional<qint32> number;
    QString asSent;
    bool off = false;

    bool operator==(const SentCount&) const = default;
};
