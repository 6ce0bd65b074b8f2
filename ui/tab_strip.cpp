#include "tab_strip.h"

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = selected_;
        selected_ = index;
        if (previous >= 0 && index >= 0)
            emit Click();
    });
}
