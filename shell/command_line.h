// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>

// The command line is answered before the toolkit starts, so that --help,
// --version, --check and a mistyped option need no display. Returns the
// status to end with, or nothing when the game is to start; the toolkit's own
// options (-platform, -style and the like) are passed over, left for it.
std::optional<int> AnswerCommandLine(int argc, char** argv);
