#pragma once
#include <QApplication>

// The application object: the one place where events are dispatched, so no
// exception ever crosses Qt's event loop. A failure that no guard handled is
// reported and ends the program; End() ends it at once.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
