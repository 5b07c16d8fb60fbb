#pragma once
// The pop-up menus of a window's own controls, found at run time: every window a screen walk looks
// at is scanned, so that a menu added to any window later is declared or given its reason.
#include "AcceptanceMenu.h"
#include "WindowCommands.h"

#include "mainwindow/CommandLayer.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace acceptance {

// The items of the windows' pop-up menus that no inner command declares, each with its reason (the
// window's class, the item's object name).
inline const std::map<std::string, std::string>& popupsNotDeclared() {
    static const std::map<std::string, std::string> m = [] {
        std::map<std::string, std::string> m;
        const auto list = [&m](const char* window, std::initializer_list<const char*> items, const char* why) {
            for (const char* item : items) m[std::string(window) + "." + item] = why;
        };
        list("TpFrmAdressen", {"pWord1", "pExcel1"}, "the take-over copies the address to the clipboard for Word or Excel: no window");
        list("TpFrmAdressen", {"Numerisch1", "Alphabetisch1"}, "the address list printed in that order: a print run");
        list("TpFrmAdressen", {"pPMImportExcel"}, "the workbook import clears the form first, then imports the workbook chosen");
        list("TpFrmAdressen", {"pPMImportTxt"}, "the text import, hidden: not offered");
        list("TpFrmAppRapLog", {"pPMzusammen", "pPM1Artikel"},
             "the log's list printed, on one page or a page per article: a print run");
        list("TpFrmArtSuchenCloud", {"pMMmutieren"},
             "the article list's context menu: the article editor it opens is walked from the catalogue manager");
        list("TpFrmArtSuchenCloud", {"pMMldelete"}, "the article list's context menu: deletes the articles marked");
        list("TpFrmArtikel", {"pAendern"}, "the label's context menu: the label's text becomes editable in place");
        list("TpFrmFakKontrolle", {"pFaktura", "pFakturaMitGruppensumme", "pFakturaKontrol", "pDokuMemo"},
             "the invoice control's lists: a print run");
        list("TpFrmFakKontrolle", {"pStappel", "pPMExportAbacusFibu", "pPMExportSage", "pTopal1"},
             "the batch print and the accounting exports of the documents marked in the list; the print and export windows "
             "are walked as registered windows (the Topal export hidden)");
        list("TpFrmFakKontrolle", {"pPMExportExcel"}, "the list's workbook export: an export run");
        for (int n = 1; n <= 30; ++n)
            m["TpFrmFakKontrolle.pPMStatus" + std::to_string(n)] = "the status menu of a document's cell: sets the document's status";
        list("TpFrmFakKontrolle", {"pPMStatus31"}, "the status menu of a document's cell: the payment date's calendar in the list");
        list("TpFrmPosiDragDrop", {"pMarkierungweg1", "pMallemarkieren1"},
             "the take-over list's context menu: marks or unmarks the rows of its own list, no window");
        list("TpFrmSuchAdresse", {"Word1", "Excel1"},
             "the address picked handed to Word or Excel through the clipboard: no window (the master data's search and the "
             "document panels' search alike)");
        list("TpFrmPrnDoku1folge", {"pRTFexport", "pXLSExport"}, "the document written as a text or workbook file: an export run");
        list("TpFrmProjekt", {"pPopMenuVerstecken", "PPopMenuNichtVerstecken"}, "the project list's context menu: hides or shows the project");
        list("TpFrmProjekt", {"pMenuOpenExplorer"},
             "the project list's context menu: the project's folder in the file manager, outside the program");
        return m;
    }();
    return m;
}

// What the scan of the windows met: the windows, the listed items, the faults told.
class PopupScan {
public:
    // Every item of the window's pop-up menus is an inner command or listed with its reason; an
    // item of the window's menus is found by its name, so two never share one. The main window's
    // menus are the command layer's, scanned with its commands. The faults not told before.
    std::vector<std::string> scan(QWidget* m, const std::string& shot) {
        std::vector<std::string> faults;
        const auto tell = [&](const std::string& fault) {
            if (told_.insert(fault).second) faults.push_back(fault);
        };
        const std::string cls = plainName(m);
        if (cls == "TpMainfrm") return faults;
        windows_.insert(cls);
        for (QAction* a : PopupMenuItems(m)) {
            const std::string item = a->objectName().toStdString();
            const std::string key = cls + "." + (item.empty() ? "<unnamed " + a->text().toStdString() + ">" : item);
            const bool declared = std::any_of(commands::Inner().begin(), commands::Inner().end(), [&](const commands::Command& c) {
                return c.trigger == commands::Trigger::Popup && c.name == key;
            });
            if (!declared && !popupsNotDeclared().count(key)) tell(shot + ": the pop-up item " + key + " has no declaration and no reason");
            if (!declared) listed_.insert(key);
        }
        std::map<std::string, int> seen;
        for (QAction* a : m->findChildren<QAction*>()) {
            if (a->isSeparator() || a->objectName().isEmpty()) continue;
            const QList<QObject*> in = a->associatedObjects();
            if (std::any_of(in.begin(), in.end(), [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; }))
                ++seen[a->objectName().toStdString()];
        }
        for (const auto& [item, count] : seen)
            if (count != 1) tell(shot + ": " + std::to_string(count) + " items of " + cls + " are named " + item);
        return faults;
    }
    // Each item listed with its reason of a window the scan met is still an item of that window.
    std::vector<std::string> listedNotMet() const {
        std::vector<std::string> out;
        for (const auto& [key, why] : popupsNotDeclared())
            if (windows_.count(key.substr(0, key.find('.'))) && !listed_.count(key)) out.push_back(key + " (" + why + ") was not met");
        return out;
    }

private:
    std::set<std::string> windows_, listed_, told_;
};

}  // namespace acceptance
