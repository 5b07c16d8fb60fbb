#pragma once
// The window that shows the open document, as the document, conditions and address forms below it
// see it: its page control with the subsystems' tabs, the project bar and the few switches of its
// own that the document services set. The main window implements it and hands itself over once;
// without a window (tests of a form alone) CurrentDocumentWindow() is null and the services leave
// the window alone.
#include <QTabWidget>
#include <QWidget>

#include <string>

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual QWidget* Widget() = 0;               // the window, for placing dialogs and messages
    virtual QTabWidget* DocumentPages() = 0;     // pPCDokument
    virtual void ShowProjectBar(bool shown) = 0;  // the project bar and the print button
    virtual std::string ProjectCaption() const = 0;
    virtual void SetProjectCaption(const std::string& caption) = 0;
    // The open document's name on the project bar (the bar's own caption).
    virtual void SetDocumentCaption(const std::string& caption) = 0;
    virtual void ShowWorkReportPrint(bool shown) = 0;  // the work-report print button, its Tag 1 when shown
    virtual bool NetworkDateShown() const = 0;         // the network-date button is shown
    virtual void WaitPanelStopwatch() = 0;
    virtual bool ShowAusmassTab() = 0;
    virtual void SetLiveSpelling(bool on) = 0;
    // The VAT-rate menu items' captions after the rates changed; the new rate's items only when it is set.
    virtual void ShowVatRates(const std::string& oldCaption, const std::string& newCaption, bool newShown) = 0;
    // Opens the document of aKBezOrdner and aAliasDoku into the tabs (see editor/DokuOeffnen.h);
    // false when it could not be opened.
    virtual bool Doku_oeffnen(int mode, int regie) = 0;
    // Stores the open document's status and received amount in the document index (cloudFlag 1:
    // a cloud copy too), every open edit of the window ended first. False when a value typed was
    // refused: nothing is stored, the value stays on screen and the caller stops.
    virtual bool SaveOpenDocument(int cloudFlag) = 0;
    // Everything of the open document stored (every open edit ended, the active tab left, every
    // tab), then the cloud copy; release: the document is left and its in-use mark released. False
    // when a value typed was refused: nothing is stored and the caller stops.
    virtual bool LeaveDocument(bool release) {
        (void)release;
        return SaveOpenDocument(1);
    }

    // A tab of the page control by its class (nullptr when the window has none).
    template <class T>
    T* Tab() {
        QTabWidget* pages = DocumentPages();
        return pages ? pages->findChild<T*>() : nullptr;
    }
    // A control of the tabs by name and type, for the tabs of the subsystems above the caller.
    template <class T>
    T* Control(const char* name) {
        QTabWidget* pages = DocumentPages();
        return pages ? pages->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
};

DocumentWindow* CurrentDocumentWindow();
void SetDocumentWindow(DocumentWindow* window);
// The window itself, for centring dialogs and messages over it (nullptr without one).
QWidget* DocumentWindowWidget();
