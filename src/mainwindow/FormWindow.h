#pragma once
// The rectangle of a form as the message boxes centre over it.
#include "mainwindow/TenantOps.h"

#include <QWidget>

inline tenantops::Window FormWindow(const QWidget* form) {
    const QRect g = form->frameGeometry();
    return {g.left(), g.top(), g.width(), g.height()};
}
