// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QProxyStyle>

// The desktop style with its own fixed sizes (check and option marks, the
// slider's handle and groove, scroll bars, a box's icon) grown by the zoom,
// as the twips and the fonts are. Installed on the application once; a
// window laid out again at a new zoom is polished again (Zoom::relayout).
class ZoomStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Whether the zoom multiplies `metric`.
    static bool scales(PixelMetric metric);
};
