#pragma once

#include <QString>

// Writes the six wave files of the game into `mediaDir`.
void writeSounds(const QString& mediaDir);
