/*
 * Creates the empty dialog and publishes it through a global pointer.
 */
#include "mainwindow/TpFrmWerkzeug.h"

TpFrmWerkzeug* pFrmWerkzeug = nullptr;

TpFrmWerkzeug::TpFrmWerkzeug(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmWerkzeug");
    pFrmWerkzeug = this;
}
