// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/failure.h"

#include <QString>

class Form;

// The failure box: the label, " : ", the description, a carriage return,
// "Error Number : " and the number. Numbers beyond 16 bits are shown in full.
void ReportError(qint32 number, const QString& description, const QString& label);

// Runs a procedure's body under the failure guard: a failure abandons the
// body, is reported with the label, and then closes `owner` (when given).
template <typename Body>
void Guard(const QString& label, Form* owner, Body&& body);

void reportGuardedFailure(const Failure& failure, const QString& label, Form* owner);

template <typename Body>
void Guard(const QString& label, Form* owner, Body&& body)
{
    try {
        body();
    } catch (const Failure& failure) {
        reportGuardedFailure(failure, label, owner);
    }
}
