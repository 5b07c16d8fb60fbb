#pragma once
// Draws the laid-out pages on any Qt paint device (PDF writer, printer, preview image).
#include <QPainter>

#include "platform/report/core/Pages.h"

namespace report {

// Paints one page; `pxPerMm` is the device's pixels per millimetre, the page's top left at `origin`.
void paintPage(QPainter& painter, const Page& page, double pxPerMm, QPointF origin = {});
// A page as an image at `dpi` (white background).
QImage pageImage(const Page& page, double dpi);

}  // namespace report
