#pragma once
#include <QtGlobal>

class Form;

// The three game settings and the main window's position, carried between
// memory and the per-user settings store ("Wordrop 3.0": sections "Startup"
// and "Settings", every value text).
class Options {
public:
    qint16 TimeCheck = 0;      // seconds per word, 0 = no limit
    qint16 MinWordLength = 0;  // 0 = no minimum
    bool SoundOn = false;

    // Read once while the main window loads; moves it to the stored position.
    // A store without "Startup"/"Top" is a first run and gets the defaults.
    void LoadSettings(Form& mainWindow);
    // Written once while the main window unloads.
    void SaveSettings(Form& mainWindow);
};
