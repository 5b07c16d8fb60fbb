#pragma once
// Where a new user starts: the program folder as the build lays it out, the demo tenant that
// TessaroDemo lays down (with the factory values of every settings group written by the first
// activation), and the main window as Tessaro's entry opens it, with every registration. The tests
// drive it only with key presses and clicks; modal windows are answered from inside their own loop.
// Only the outside world is kept from the test: ending the process and ending other processes.
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class TpMainfrm;
class TpFrmKopfFuss;
class TpFrmVoreinst2;
class QAbstractButton;
class QTabBar;
namespace widgets {
class StringGrid;
}

namespace acceptance {

// What a modal window handler gets: the window that opened.
using ModalAction = std::function<void(QWidget* modal)>;

class Walk : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the program shows it after its start (the after-activation timer has run).
    TpMainfrm& start();
    TpMainfrm& window() { return *main_; }
    // "Ordner" and a double click on the document of that short name (or number): it is open.
    void openFromBrowser(const std::string& kbez);
    // Closes the main window as the user does (the title bar's close): the closing sequence runs.
    void closeWindow();

    // Queues an answer for the next modal window that opens; the handlers run in order, one per
    // modal window. expectModalsAnswered() fails the test when some were never needed.
    void whenModal(ModalAction act);
    void expectModalsAnswered();
    // "Voreinstellungen Dokumente", its letterhead tab: `work` runs on the letterhead editor it opens
    // and closes it; then the settings window is closed.
    void inLetterheadEditor(const std::function<void(TpFrmKopfFuss&)>& work);
    // "Voreinstellungen Dokumente" on the tab of that index: `work` runs on the settings window,
    // which it leaves (OK or close).
    void inDocumentSettings(int tab, const std::function<void(TpFrmVoreinst2&)>& work);
    // Texts of every message window the walk met, in order (its caption, a tab, its text).
    const std::vector<std::string>& messages() const { return messages_; }

    // Input as the user gives it.
    static void click(QWidget* w);
    static void click(QAbstractButton* b);
    static void clickCell(widgets::StringGrid* g, int col, int row);
    // A click on the tab of that index; a tab the bar has no room for is first brought into view
    // by the bar's arrow buttons, as the user does.
    static void clickTab(QTabBar* bar, int index);
    static void doubleClickCell(widgets::StringGrid* g, int col, int row);
    // A click on the cell opens its editor; `text` replaces all it holds and Enter leaves it.
    static void retypeCell(widgets::StringGrid* g, int col, int row, const std::string& text);
    // The answer to the catalogue picker: a double click on the catalogue of that number or name.
    static ModalAction pickCatalogue(const std::string& catalogue);
    static void type(QWidget* w, const std::string& text);
    static void key(QWidget* w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A visible button of the window or its children whose caption is `caption` (mnemonics ignored).
    static QAbstractButton* buttonCaptioned(QWidget* top, const std::string& caption);
    template <class T>
    static T* child(QWidget* top, const char* objectName) {
        return top->findChild<T*>(QString::fromLatin1(objectName));
    }
    // Lets the event loop run for the given time.
    static void wait(int ms);
    // Lets the event loop run until the input given so far has had its effect: every modal window
    // is answered and closed, no queued answer is left, and the timers that input arms (the main
    // window's after-activation, quick-price and measurement timers, the measurement tab's, the
    // price and search timers of the active positions grid) have fired; then the events they
    // posted run. A step that does not end in a minute fails the test.
    void settle();
    // The same within a step, where answers may wait for later windows, and inside a modal window's
    // handler: every window opened above the ones open now is closed again and the timers that
    // input arms have fired; then the posted events run.
    static void settleInput();
    // Whether a queued answer still waits for its window; a walk that keeps answers of its own, or
    // a standing answer for every window, says which of them a step awaits.
    virtual bool answersAwaited() const { return !pending_.empty(); }
    // Lets the event loop run until `ready` holds, however long the machine takes (a minute at
    // most); whether it holds.
    static bool waitUntil(const std::function<bool()>& ready, int mostMs = 60000);

    // Host paths.
    std::filesystem::path programFolder() const { return prog_; }
    static std::filesystem::path dataFolder();
    // build/samples/acceptance-<name>.pdf (the folder made).
    static std::filesystem::path samplePdf(const std::string& name);
    // Runs a command line; its standard output, and its exit code in `rc`.
    static std::string run(const std::string& commandLine, int* rc = nullptr);
    // The payloads of every QR code on the PDF's pages, rendered at 300 dpi.
    static std::vector<std::string> qrPayloads(const std::filesystem::path& pdf);
    // The EN 16931 check of an e-invoice XML: "" when it passes, else what failed.
    static std::string einvoiceCheck(const std::filesystem::path& xml);

private:
    void pollModal();
    // No timer that input arms runs in the main window (when one is shown).
    static bool timersIdle();
    std::filesystem::path root_, prog_;
    TpMainfrm* main_ = nullptr;
    std::vector<ModalAction> pending_;
    std::vector<QPointer<QWidget>> handled_;
    std::vector<std::string> messages_;
    class QTimer* modalTimer_ = nullptr;
};

}  // namespace acceptance
