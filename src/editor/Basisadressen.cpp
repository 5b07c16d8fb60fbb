#include "editor/Basisadressen.h"

#include "documents/AdressStamm.h"
#include "editor/Basisdaten.h"
#include "documents/DocumentWindow.h"
#include "documents/Dokumentfenster.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/Suchadresse.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace dokeditor {
AdressWahl& Adresswahl() {
    static AdressWahl wahl;
    return wahl;
}
}  // namespace dokeditor

namespace {
using basisdaten::Panel;
using basisdaten::PanelOf;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Trim(const QLineEdit* e) { return JoxStrings::Trim(e->text().toStdString()); }
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }

int Notice(const std::string& text, int set = 1, int picture = 3) {
    const QWidget* w = DocumentWindowWidget();
    return JoxMessage::Show(set, picture, text, w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0, w ? w->height() : 0);
}

void Einfuellen(int slot, const adressstamm::Eintrag& e) {
    basisdaten::Adresse_leeren(slot);
    const Panel p = PanelOf(slot);
    const std::string* values[] = {&e.nr, &e.such, &e.anrede, &e.vorname, &e.name,
                                   &e.zusatz, &e.adr1, &e.adr2, &e.plz, &e.ort};
    for (int i = 0; i < 10; ++i) p.edits[i]->setText(Q(*values[i]));
    if (slot != 2) {
        const int language = e.sprache.value_or(0);
        basisdaten::SetLanguage(p, language >= 0 && language <= 2 ? language : -1);
        return;
    }
    if (!Trim(p.edits[9]).empty()) return;
    JoxAppData a;
    const char* keys[] = {"Vorname", "Name", "Zusatz", "Adr1", "Adr2", "PLZ", "Ort"};
    for (int i = 0; i < 7; ++i) p.edits[i + 3]->setText(Q(a.ReadString("Absender", keys[i], "")));
}

// The address type the picker of the address master returns; 1 when it is not there.
int TypWaehlen() {
    dokeditor::Adresswahl().AdressTypAktuell = 1;
    if (!HasDialog("TpFrmAdressTypAuswahl")) return dokeditor::Adresswahl().AdressTypAktuell;
    DialogOpening how;
    how.prepare = [](QDialog* d) {
        QObject::connect(d, &QDialog::accepted, d, [d] {
            // The entries read "<number>)    <name>".
            if (auto* list = d->findChild<QComboBox*>()) {
                const QString entry = list->currentText();
                const int bracket = entry.indexOf(')');
                bool ok = false;
                const int typ = entry.left(bracket).trimmed().toInt(&ok);
                if (bracket > 0 && ok) dokeditor::Adresswahl().AdressTypAktuell = typ;
            }
        });
    };
    QWidget* owner = DocumentWindowWidget();
    OpenPlacedDialog(owner, "TpFrmAdressTypAuswahl", "pFrmAdressTypAuswahl", how);
    return dokeditor::Adresswahl().AdressTypAktuell;
}
}  // namespace

std::string AdrNr_hoechste() { return adressstamm::HoechsteNummer(); }

std::string AdrNr_naechste() {
    JoxAppData a;
    if (!a.ReadBool("Allgemein", "AdrNumerierung", false)) return {};
    return adressstamm::NaechsteNummer(AdrNr_hoechste(), a.ReadInteger("Rudud", "LAdrNr", 0));
}

void Adresse_laden(int slot) {
    const Panel p = PanelOf(slot);
    if (!p.edits[0]) return;
    std::string number = Trim(p.edits[0]);
    if (number.empty()) return;
    number = adressstamm::MitNullen(number, JoxAppData().ReadInteger("Rudud", "LAdrNr", 0));
    p.edits[0]->setText(Q(number));
    if (const auto entry = adressstamm::Finden(number)) Einfuellen(slot, *entry);
    else Notice(Txt("T_3964") + " " + number);
    Dokument().AdressenGeaendert = 1;
    basisdaten::Basisdaten_speichern();
}

void Adresse_uebernehmen(int slot) {
    JoxLogfile::ShowVideoTopic("ADRE12");
    const Panel p = PanelOf(slot);
    if (!p.edits[0]) return;
    if (p.edits[0]->text().isEmpty()) p.edits[0]->setText(Q(AdrNr_naechste()));
    if (slot != 1 && Trim(p.edits[0]).empty()) {
        Notice(Txt("T_348"));
        p.edits[0]->setFocus();
        return;
    }
    if (Trim(p.edits[1]).empty()) {
        Notice(Txt("T_349"));
        p.edits[1]->setFocus();
        return;
    }
    // The width the address master gives its numbers, so the entry is found again by its number.
    int width = JoxAppData().ReadInteger("Rudud", "LAdrNr", 0);
    if (width <= 0) width = 6;
    const std::string number = adressstamm::PanelNummer(Trim(p.edits[0]), width);
    p.edits[0]->setText(Q(number));
    const bool exists = adressstamm::Finden(number).has_value();
    if (exists) {
        if (Notice(Txt("T_369"), 766, 1) != JoxMessage::kYes) return;
    } else {
        TypWaehlen();
    }
    adressstamm::Eintrag e{number,        Trim(p.edits[1]), Trim(p.edits[2]), Trim(p.edits[3]), Trim(p.edits[4]),
                           Trim(p.edits[5]), Trim(p.edits[6]), Trim(p.edits[7]), Trim(p.edits[8]), Trim(p.edits[9]),
                           std::nullopt};
    for (int i = 0; i < 3; ++i)
        if (p.languages[i] && p.languages[i]->isChecked()) e.sprache = i;
    std::string error;
    const bool ok = exists ? adressstamm::Aktualisieren(e, error)
                           : adressstamm::Schreiben(e, dokeditor::Adresswahl().AdressTypAktuell, error);
    if (!ok) Notice(Txt("T_3963") + "\n\n" + error);
}

void Absender_als_Standard() {
    const Panel p = PanelOf(2);
    if (!p.edits[0] || p.edits[4]->text().isEmpty()) return;
    JoxAppData a;
    a.WriteInteger("Absender", "Nr", true, JoxStrings::ToInteger(p.edits[0]->text().toStdString()));
    const char* keys[] = {"Such", "Anrede", "Vorname", "Name", "Zusatz", "Adr1", "Adr2", "PLZ", "Ort"};
    for (int i = 0; i < 9; ++i) a.WriteString("Absender", keys[i], true, p.edits[i + 1]->text().toStdString());
    a.WriteInteger("Absender", "drucken", true, p.print->isChecked() ? 1 : 0);
}

void Adresse_aus_Zwischenablage(int slot) {
    JoxLogfile::ShowVideoTopic("ADRE23");
    const Panel p = PanelOf(slot);
    if (!p.edits[0]) return;
    if (slot != 1) p.edits[0]->setFocus();
    QClipboard* clip = QApplication::clipboard();
    const std::string text = clip->text().left(299).toStdString();
    // The record is the directory search's, shown from the address tab or from the address window.
    // Without one the panel keeps what it holds: nothing replaces what was typed there.
    if (!(dokeditor::Adresswahl().TelSucheMainfrm || Adressen().WebSucheAdr) || text.empty()) return;
    for (QLineEdit* e : p.edits) e->clear();
    const std::vector<std::string> f = adressstamm::Verzeichnisfelder(text);
    p.edits[3]->setText(Q(f[0]));
    p.edits[4]->setText(Q(f[1]));
    p.edits[1]->setText(Q(f[1]));
    p.edits[5]->setText(Q(f[2]));
    p.edits[6]->setText(Q(f[3]));
    p.edits[7]->setText(Q(f[4]));
    p.edits[8]->setText(Q(f[5]));
    p.edits[9]->setText(Q(f[6]));
    clip->clear();
}

std::string AdresseSuchen(QWidget* owner, const std::string& text, char mode) {
    dokeditor::TpFrmSuchAdresse f(owner, text, mode);
    FensterFuerDokument(&f);
    if (owner && f.x() < 5) f.move(owner->x() + 10, owner->y() + 10);
    ShowPlacedDialog(&f);
    // What this search picked, never what an earlier one left.
    return f.Gewaehlt();
}
