// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Assistive technology meets only what a player can see: the children of a
// dialog or of a plain container widget that are hidden (the gallows stages
// not on show, the never-visible lists that dialogs keep for their own use)
// are left out of the accessibility tree, instead of being listed as
// invisible objects that a screen reader may still read out.
void exposeShownControlsOnly();
