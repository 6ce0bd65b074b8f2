#include "placement.h"

#include "fonts.h"
#include "twips.h"

#include <QRect>
#include <QWidget>

QWidget* newDialogWindow(const QString& title, int widthTwips, int heightTwips, bool closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    auto* window = new QWidget(nullptr, flags);
    window->setWindowTitle(title);
    window->setFont(sansSerif());
    window->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    return window;
}

void centreOver(QWidget* window, const QWidget* owner)
{
    // A window that was never shown has no frame yet; its own size is the best guess.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    const QRect ownerFrame = owner->frameGeometry();
    window->move(ownerFrame.center() - QPoint(size.width() / 2, size.height() / 2));
}
