/*
 * Gives the report engine its words for one language code, replacing the whole set at each call.
 */
#include "printing/DruckEngineSprache.h"

#include "foundation/IniTexte.h"
#include "platform/report/ReportTexts.h"

void DruckEngineSprache(const std::string& sprache) {
    // Compared as stored: the language menu writes the codes in lower case.
    const int sprachIndex = sprache.empty() || sprache == "de" ? 0 : sprache == "fr" ? 1 : -1;
    // For "en" or "DE" the index is -1; default texts then replace the words an earlier "fr" call
    // had set.
    if (sprachIndex < 0) {
        report::setTexts(report::Texts{});
        return;
    }
    // The captured index picks the language for each key: 0 German, 1 French.
    const auto t = [sprachIndex](const char* key) { return IniTexte::Text(key, "Texte", sprachIndex); };
    report::Texts w;
    w.previousPage = t("T_LL01");
    w.nextPage = t("T_LL02");
    w.zoom = t("T_LL03");
    w.copies = t("T_LL04");
    w.print = t("T_LL05");
    w.exportAs = t("T_LL06");
    w.close = t("T_LL07");
    w.progress = t("T_LL08");
    w.lookIn = t("T_LL09");
    w.fileName = t("T_LL10");
    w.fileType = t("T_LL11");
    w.save = t("T_LL12");
    w.cancel = t("T_LL13");
    w.printFailed = t("T_LL14");
    w.exportFailed = t("T_LL15");
    report::setTexts(w);
}
