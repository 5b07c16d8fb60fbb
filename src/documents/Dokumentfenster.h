#pragma once
// The windows opened for the open document (the article search, the take-over window, the
// not-found list, the tool offer, the pickers, the insert menu): each is given to the document's
// opening through FensterFuerDokument, and the opening closes them all when it is dropped (the
// document left, another one opened, the window that holds it gone). A window that belongs to no
// document (the browser, a picker opened from the master data, the document window itself) is
// declared so with FensterOhneDokument. The two marks let a check tell every shown window's owner.
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// The windows of one opening of a document. Made whole when the document opens; dropping it (by
// assignment or destruction) closes every window it holds. Default made: no document open.
class Dokumentfenster {
public:
    Dokumentfenster() = default;
    // An opening of the document named (project folder and alias, for messages).
    static Dokumentfenster Oeffnung(std::string dokument);
    ~Dokumentfenster();
    Dokumentfenster(Dokumentfenster&& other) noexcept;
    Dokumentfenster& operator=(Dokumentfenster&& other) noexcept;
    Dokumentfenster(const Dokumentfenster&) = delete;
    Dokumentfenster& operator=(const Dokumentfenster&) = delete;

    bool offen() const { return id_ != 0; }
    std::uint64_t id() const { return id_; }
    const std::string& dokument() const { return dokument_; }
    // Closes every window of the opening (one that refuses is hidden); the opening stays.
    void schliessen();
    // Takes the window and marks it (nothing without an opening).
    void aufnehmen(QWidget* w);
    // The opening's window of that object name, shown or hidden (nullptr when it has none).
    QWidget* finden(const QString& objectName) const;

private:
    std::uint64_t id_ = 0;
    std::string dokument_;
    std::vector<QPointer<QWidget>> fenster_;
};

// Whoever holds the open document's opening hands it over once (the positions grid); nullptr when
// it goes. Without one no document is open.
void SetOffeneDokumentfenster(Dokumentfenster* fenster);
const Dokumentfenster* OffeneDokumentfenster();

// The one way a window is opened for the open document: marked as the opening's and closed with
// it. False when no document is open: the window is not the document's, and the caller does not
// show it. A window reused for several openings (a menu) passes here before each showing.
bool FensterFuerDokument(QWidget* w);
// A window that belongs to no document: it may stay shown whatever document is open.
void FensterOhneDokument(QWidget* w);
// The open document's window of that object name (nullptr when it has none).
QWidget* FensterDesDokuments(const QString& objectName);
// Whether the window w lies in belongs to the document open now: an action in a window of a
// document left (or of none) does nothing.
bool DokumentDesFenstersOffen(const QWidget* w);

namespace dokumentfenster {
enum class Marke { Keine, Dokument, Frei };
// The window's own mark (not its owner's).
Marke MarkeVon(const QWidget* w);
// The opening a window of a document was given to, and that document's name.
std::uint64_t OeffnungVon(const QWidget* w);
std::string DokumentVon(const QWidget* w);
}  // namespace dokumentfenster
