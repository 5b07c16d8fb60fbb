#pragma once
// A form's rectangle as the tenant operations centre their messages over it.
#include "foundationui/FormWindow.h"
#include "mainwindow/TenantOps.h"

inline tenantops::Window TenantWindow(const QWidget* form) {
    const FormRect r = FormWindow(form);
    return {r.left, r.top, r.width, r.height};
}
