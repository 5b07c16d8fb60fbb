#include "documents/Dokumentfenster.h"

#include <QVariant>
#include <QWidget>

#include <utility>

namespace {
constexpr const char* kOeffnung = "tessaroDokumentOeffnung";
constexpr const char* kDokument = "tessaroDokument";
constexpr const char* kFrei = "tessaroOhneDokument";

Dokumentfenster*& offene() {
    static Dokumentfenster* f = nullptr;
    return f;
}

// Openings are told apart by a number no earlier one had, so a window of a document left never
// passes for one of the same document opened again.
std::uint64_t naechsteOeffnung() {
    static std::uint64_t n = 0;
    return ++n;
}

// The nearest window mark of w or of the widgets it lies in.
const QWidget* markiert(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dokumentfenster::MarkeVon(w) != dokumentfenster::Marke::Keine) return w;
    return nullptr;
}
}  // namespace

Dokumentfenster Dokumentfenster::Oeffnung(std::string dokument) {
    Dokumentfenster f;
    f.id_ = naechsteOeffnung();
    f.dokument_ = std::move(dokument);
    return f;
}

Dokumentfenster::~Dokumentfenster() { schliessen(); }

Dokumentfenster::Dokumentfenster(Dokumentfenster&& other) noexcept
    : id_(std::exchange(other.id_, 0)), dokument_(std::move(other.dokument_)), fenster_(std::move(other.fenster_)) {
    other.fenster_.clear();
}

Dokumentfenster& Dokumentfenster::operator=(Dokumentfenster&& other) noexcept {
    if (this == &other) return *this;
    schliessen();
    id_ = std::exchange(other.id_, 0);
    dokument_ = std::move(other.dokument_);
    fenster_ = std::move(other.fenster_);
    other.fenster_.clear();
    return *this;
}

void Dokumentfenster::schliessen() {
    // Taken out first: a window that opens another one while it closes does not change the list
    // being walked.
    std::vector<QPointer<QWidget>> fenster = std::move(fenster_);
    fenster_.clear();
    for (const QPointer<QWidget>& w : fenster) {
        if (!w) continue;
        if (!w->close() && w) w->hide();
    }
}

void Dokumentfenster::aufnehmen(QWidget* w) {
    if (!w || !offen()) return;
    w->setProperty(kFrei, QVariant());
    w->setProperty(kOeffnung, QVariant::fromValue<qulonglong>(id_));
    w->setProperty(kDokument, QString::fromStdString(dokument_));
    for (const QPointer<QWidget>& f : fenster_)
        if (f == w) return;
    std::erase_if(fenster_, [](const QPointer<QWidget>& f) { return f.isNull(); });
    fenster_.emplace_back(w);
}

QWidget* Dokumentfenster::finden(const QString& objectName) const {
    for (const QPointer<QWidget>& w : fenster_)
        if (w && w->objectName() == objectName) return w;
    return nullptr;
}

void SetOffeneDokumentfenster(Dokumentfenster* fenster) { offene() = fenster; }
const Dokumentfenster* OffeneDokumentfenster() { return offene(); }

bool FensterFuerDokument(QWidget* w) {
    Dokumentfenster* f = offene();
    if (!w || !f || !f->offen()) return false;
    f->aufnehmen(w);
    return true;
}

void FensterOhneDokument(QWidget* w) {
    if (!w) return;
    w->setProperty(kOeffnung, QVariant());
    w->setProperty(kDokument, QVariant());
    w->setProperty(kFrei, true);
}

QWidget* FensterDesDokuments(const QString& objectName) {
    const Dokumentfenster* f = offene();
    return f && f->offen() ? f->finden(objectName) : nullptr;
}

bool DokumentDesFenstersOffen(const QWidget* w) {
    const Dokumentfenster* f = offene();
    const QWidget* m = markiert(w);
    return f && f->offen() && m && dokumentfenster::MarkeVon(m) == dokumentfenster::Marke::Dokument &&
           dokumentfenster::OeffnungVon(m) == f->id();
}

namespace dokumentfenster {
Marke MarkeVon(const QWidget* w) {
    if (!w) return Marke::Keine;
    if (w->property(kOeffnung).isValid()) return Marke::Dokument;
    if (w->property(kFrei).toBool()) return Marke::Frei;
    return Marke::Keine;
}
std::uint64_t OeffnungVon(const QWidget* w) { return w ? w->property(kOeffnung).toULongLong() : 0; }
std::string DokumentVon(const QWidget* w) { return w ? w->property(kDokument).toString().toStdString() : std::string(); }
}  // namespace dokumentfenster
