// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture the game shows, drawn from code. Sizes are those of the
// places the game puts them in; `scale` 2 or 3 draws the same picture with
// two or three times the pixels across, for denser screens and the zoom.

#include <QImage>

QImage gallowsStage(int stage, int scale);  // 250 x 300, stages 0 to 7
QImage splashPicture(int scale);            // 400 x 300, tagline band from y = 270 left free
QImage aboutPicture(int scale);             // 450 x 237, text column from x = 232
QImage iconPicture(int size);               // square
QImage soundOnPicture(int scale);           // 24 x 22
QImage soundOffPicture(int scale);          // 24 x 22
QImage timerPicture(int scale);             // 24 x 22
