/*
 * Builds both tabs over one document held by value, then hands out that document and itself
 * through SetDokument and SetDocumentWindow until the destructor passes nullptr to both. Calls
 * through the DocumentWindow interface store their argument in a public member for the test to
 * read, go on to the editor, or do nothing.
 */
#pragma once
// A window that shows the open document with the documents library's own tabs, as the main window
// does, for the forms that open documents into it. The project bar is a label.
#include "documents/DocumentWindow.h"
#include "editor/DokuOeffnen.h"
#include "documents/OpenDocument.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"

#include <QLabel>

class HostWindow : public QWidget, public DocumentWindow {
public:
    HostWindow() {
        pages = new QTabWidget(this);
        basis = new TpTSBasisdaten(document);
        positions = new TpTSPositionen(document);
        // addTab makes the tab widget the page's parent, so neither page is deleted by hand.
        pages->addTab(basis, "Basisdaten");
        pages->addTab(positions, "Positionen");
        SetDokument(&document);
        SetDocumentWindow(this);
    }
    ~HostWindow() override {
        // Both are withdrawn here because the document member is destroyed right after this body.
        SetDocumentWindow(nullptr);
        SetDokument(nullptr);
    }
    QWidget* Widget() override { return this; }
    QTabWidget* DocumentPages() override { return pages; }
    void ShowProjectBar(bool shown) override { projectBar = shown; }
    std::string ProjectCaption() const override { return caption; }
    void SetProjectCaption(const std::string& c) override { caption = c; }
    void ShowWorkReportPrint(bool shown) override { workReportPrint = shown; }
    bool NetworkDateShown() const override { return false; }
    void WaitPanelStopwatch() override {}
    bool ShowAusmassTab() override { return false; }
    void SetLiveSpelling(bool) override {}
    void ShowVatRates(const std::string&, const std::string&, bool) override {}
    // The editor:: qualifier is needed: the bare name would find this method and recurse.
    bool Doku_oeffnen(int mode, int regie) override { return editor::Doku_oeffnen(mode, regie); }
    void SaveOpenDocument(int) override {}

    OpenDocument document;
    QTabWidget* pages = nullptr;
    TpTSBasisdaten* basis = nullptr;
    TpTSPositionen* positions = nullptr;
    std::string caption;
    bool projectBar = false;
    bool workReportPrint = false;
};
