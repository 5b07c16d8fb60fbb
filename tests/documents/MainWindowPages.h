#pragma once
// The real main window with the editor tenant, for the tests of the tabs' small commands; shots of
// what changed go to $TESSARO_SHOTS when it is set.
#include "MainWindowTenant.h"

#include "conditions/TextbauStore.h"
#include "documents/ScrollHint.h"
#include "editor/Suchadresse.h"
#include "editor/TextTabs.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "positions/Positionen.h"
#include "positions/PosiRaster.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTextFrame>

#include <cstdlib>
#include <fstream>
#include <iterator>


class PageCommands : public MainWindowTenant {
protected:
    std::unique_ptr<TpMainfrm> window() { return shownWindow(true); }
    static int margin(const widgets::RichEdit* e) {
        return static_cast<int>(e->document()->rootFrame()->frameFormat().rightMargin());
    }
};
