#pragma once
// Every picture the game shows, drawn from code. Sizes are those of the
// places the game puts them in.

#include <QImage>

QImage gallowsStage(int stage);     // 250 x 300, stages 0 to 7
QImage splashPicture();             // 400 x 300
QImage aboutPicture();              // 450 x 237, text column from x = 232
QImage iconPicture(int size);       // square
QImage soundOnPicture();            // 24 x 22
QImage soundOffPicture();           // 24 x 22
QImage timerPicture();              // 24 x 22
