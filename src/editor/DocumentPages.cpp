/*
 * Decides whether a change of tab may stand and runs what the new tab needs. The guard listens to
 * a signal that comes after the change, so refusing means going back to the index kept in the
 * widget's "GuardPrevious" property. For the two guarded tabs of a document in RegieModus the
 * header count is read from the database and judged by Seitenwechsel; an allowed change then
 * stores the new index, announces the topic and runs the sender check or the recalculation.
 */
#include "editor/DocumentPages.h"

#include "conditions/KondiService.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"

#include <QTabWidget>

#include <cstring>

namespace documentpages {

// With regie on and a count of 0, "pTSPositionen" gives MitHinweis, "pTSKonditionen" gives Still
// and other names Erlaubt; a count of 1 already allows all of them.
Wechsel Seitenwechsel(const char* toPage, bool regie, int reportCount) {
    if (!regie || reportCount > 0) return Wechsel::Erlaubt;
    if (std::strcmp(toPage, "pTSPositionen") == 0) return Wechsel::MitHinweis;
    if (std::strcmp(toPage, "pTSKonditionen") == 0) return Wechsel::Still;
    return Wechsel::Erlaubt;
}

// A failed connection returns 0, just as a document without headers does, so the guard then
// refuses its two tabs. The database is closed on both paths.
int Rapportkoepfe_zaehlen() {
    const OpenDocument& d = Dokument();
    int n = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(30, d.aKBezOrdner, d.aAliasDoku)) {
        TpSQLitefrm::CreateTable(34);
        n = TpSQLitefrm::CountAllRecordsInTable("JoxRapKopf");
    }
    TpSQLitefrm::CloseDataBase();
    return n;
}

namespace {
void Tell(const std::string& key) {
    const QWidget* w = DocumentWindowWidget();
    JoxMessage::Show(1, 3, IniTexte::Text(key, "", 99), w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0,
                     w ? w->height() : 0);
}

const char* Topic(const QString& page) {
    if (page == "pTSVortxt") return "VOR00";
    if (page == "pTSPositionen") return "POSI00";
    if (page == "pTSRapport") return "REG01";
    if (page == "pTSKonditionen") return "KONDI00";
    if (page == "pTSSchlusstxt") return "SCHLU00";
    if (page == "pTSDeckblatt") return "DECK00";
    if (page == "pTSAusmass") return "AUS01";
    return nullptr;
}
}  // namespace

bool Absender_pruefen() {
    DocumentWindow* w = CurrentDocumentWindow();
    TpTSAdressen* a = w ? w->Tab<TpTSAdressen>() : nullptr;
    if (!a) return false;
    // One of the three conditions is enough. The postcode is trimmed first, so " 9999 " counts as
    // the placeholder too.
    const bool incomplete = a->pEAName->text().toStdString() == IniTexte::Text("T_1399", "", 99) ||
                            JoxStrings::Trim(a->pEAPlz->text().toStdString()) == "9999" ||
                            a->pEAOrt->text().trimmed().isEmpty();
    if (!incomplete) return false;
    for (QWidget* e : {static_cast<QWidget*>(a->pEAName), static_cast<QWidget*>(a->pEAPlz), static_cast<QWidget*>(a->pEAOrt)})
        e->setStyleSheet("background-color: #FFF2F2;");
    Tell("T_764");
    return true;
}

void InstallPageGuard(QTabWidget* pages) {
    // The property makes a second installation do nothing; a second connection would run the
    // handler twice for each change.
    if (!pages || pages->property("PageGuard").toBool()) return;
    pages->setProperty("PageGuard", true);
    pages->setProperty("GuardPrevious", pages->currentIndex());
    // With the tab widget as context object the connection ends when the widget is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(pages, &QTabWidget::currentChanged, pages, [pages](int index) {
        const int previous = pages->property("GuardPrevious").toInt();
        QWidget* page = pages->widget(index);
        if (!page || index == previous) return;
        const QByteArray name = page->objectName().toLatin1();
        const OpenDocument& d = Dokument();
        const bool guarded = d.RegieModus && (name == "pTSPositionen" || name == "pTSKonditionen");
        // The count opens the document's database, so it is taken just for a guarded tab and not
        // on every change.
        const Wechsel w = guarded ? Seitenwechsel(name.constData(), true, Rapportkoepfe_zaehlen()) : Wechsel::Erlaubt;
        // "GuardPrevious" is left alone on a refusal, and the signals are blocked so that
        // listeners are not told of the way back as of another change.
        if (w != Wechsel::Erlaubt) {
            // The previous tab stays; it was hidden on the way, so it is shown again.
            const bool was = pages->blockSignals(true);
            pages->setCurrentIndex(previous);
            pages->blockSignals(was);
            if (w == Wechsel::MitHinweis) Tell("T_EDT02");  // "T_2953" already holds the folder message
            return;
        }
        pages->setProperty("GuardPrevious", index);
        // The positions of such a document announce two topics, "REG10" here and then "POSI00"
        // from Topic.
        if (d.RegieModus && name == "pTSPositionen") JoxLogfile::ShowVideoTopic("REG10");
        if (const char* topic = Topic(page->objectName())) JoxLogfile::ShowVideoTopic(topic);
        if (name == "pTSAdressen") Absender_pruefen();
        if (name == "pTSKonditionen" || name == "pTSRapport") Kondi_neu_berechnen_Hauptfenster();
    });
}

}  // namespace documentpages
