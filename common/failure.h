// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <exception>

// A failure of the game: a number and a description, as the error box shows them.
struct Failure : std::exception {
    Failure(qint32 number, QString description)
        : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return "Wordrop failure"; }

    qint32 number;
    QString description;
};

// Numbers used for failures the game raises itself.
namespace FailureNumber {
constexpr qint32 InvalidArgument = 5;
constexpr qint32 Overflow = 6;
}
