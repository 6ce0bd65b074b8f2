// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom_style.h"

#include "zoom.h"

#include <cmath>

// Only the listed metrics grow with the zoom; every other metric, such as frame widths, passes
// through at the desktop style's size.
bool ZoomStyle::scales(PixelMetric metric)
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_MessageBoxIconSize:
    case PM_SmallIconSize:
        return true;
    default:
        return false;
    }
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // The desktop style's value is scaled and rounded to the nearest pixel: a base of 16 at 125%
    // gives 20, and 13 at 150% gives 19.5, which rounds to 20.
    return scales(metric) ? int(std::lround(base * Zoom::factor())) : base;
}
