#pragma once
// The tender import where the user runs it: "Ordner", the document's row, the tender import, the
// question answered, the text file named and "2)". Steps for any walk of the documents (`Base`
// derives from DocumentWalk).
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "documents/TpFrmProjekt.h"
#include "exchange/TpFrmSIAImport.h"
#include "mainwindow/TpMainfrm.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>

namespace acceptance {

template <class Base>
class TenderImportSteps : public Base {
protected:
    using Base::answerMessage;
    using Base::click;
    using Base::clickCell;
    using Base::expectModalsAnswered;
    using Base::type;
    using Base::settle;
    using Base::whenModal;
    using Base::window;

    // A main position with a text position before its first quantity line, a position whose price
    // is written with a decimal comma (file line 7), its total, and a text position after it.
    static std::filesystem::path tenderFile() {
        static const char* const kTender[] = {
            "Leistungsverzeichnis Malerarbeiten",
            "Pos.   Text                                 Menge    ME     Preis    Betrag",
            "",
            " 211 W\xE4nde",
            "  .100 Vorbemerkungen zu den Malerarbeiten",
            "  .110 Dispersion zweimal",
            "                                        120.000  m2    12,50  A   1500.00",
            "    Total W\xE4nde                       1500.00",
            "  .120 Regiearbeiten nach Aufwand",
            "Seite 1",
        };
        std::string t;
        for (const char* l : kTender) t += std::string(l) + "\r\n";
        const std::filesystem::path file = testenv::freshDir("tender") / "lv.txt";
        testenv::writeFile(file, t);
        return file;
    }

    // "Ordner", the row of `kbez`, the tender import and yes to its question; `inDialog` works the
    // import dialog; the browser is left.
    void inTenderDialog(const std::string& kbez, const std::function<void(TpFrmSIAImport*)>& inDialog) {
        whenModal([this, kbez, inDialog](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            int row = browser->pAdvSGDoku->rowCount() - 1;
            while (row > 0 && browser->pAdvSGDoku->rowTexts(row)[1] != kbez) --row;
            if (row < 1) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kbez << " is not listed";
            clickCell(browser->pAdvSGDoku, 1, row);
            answerMessage();  // T_661: import into this document?
            whenModal([inDialog](QWidget* d) {
                auto* dialog = qobject_cast<TpFrmSIAImport*>(d);
                ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
                inDialog(dialog);
                if (dialog->isVisible()) click(dialog->pBBzurueck);
            });
            click(browser->pBDokuSiaImport);
            if (browser->isVisible()) click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }

    // The tender of `file` imported into `kbez`: named, "2)", the notice of what it imported
    // answered; the dialog closes.
    void importTender(const std::string& kbez, const std::filesystem::path& file) {
        inTenderDialog(kbez, [this, file](TpFrmSIAImport* d) {
            nameFile(d, file);
            answerMessage();  // imported, with the value it did not read
            click(d->pBB_Offerte_nach_Rudud);
            EXPECT_FALSE(d->isVisible()) << "the dialog closes after the import";
        });
    }

    // The file named in the dialog's field as the user types it.
    static void nameFile(TpFrmSIAImport* d, const std::filesystem::path& file) {
        d->pBBSuchenSIA->setFocus();
        d->pBBSuchenSIA->selectAll();
        type(d->pBBSuchenSIA, file.string());
    }
};

}  // namespace acceptance
