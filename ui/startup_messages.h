// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While the toolkit starts, its messages are held back. If it cannot reach a
// display it would end the program with a multi-line report about plugins;
// instead the program ends with one clear line and status 1. Once it has
// started, the held messages go out as usual.
void holdStartupMessages(const char* program);
void releaseStartupMessages();
