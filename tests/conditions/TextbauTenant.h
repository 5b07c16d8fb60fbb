#pragma once
// A temporary tenant for the text blocks: data folders, marker texts for the keys the windows show,
// a message presenter that records every box and answers as the test sets, and a reader of the
// text-block file. No main window.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "conditions/TextbauStore.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TextbauTenant : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("tenant");
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) std::filesystem::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=anna\r\n");
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_371=M371\r\nT_372=M372\r\nT_373=M373\r\nT_375=Nummer\r\nT_32=Suchtext\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        Tenant().CloudModus = false;
        aTextbauNr.clear();
        TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        TpSQLitefrm::CloseDataBase();
        aTextbauNr.clear();
        os::setProgramFolder({});
    }
    // Stores blocks {number, search text}; the text is a small RTF naming the number.
    void blocks(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (const auto& [nr, such] : rows) ASSERT_TRUE(textbau::Speichern(nr, such, rtf(nr)));
    }
    static std::string rtf(const std::string& word) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + word + "\\par}"; }
    // Every row of the text-block file, values as text ("<null>" for NULL), in number order.
    using Row = std::map<std::string, std::string>;
    std::vector<Row> rows() {
        std::vector<Row> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(13, "", "")) return out;
        db::DataSet set = TpSQLitefrm::connection().select("SELECT * FROM JoxTable ORDER BY TB_NR");
        const auto names = set.fieldNames();
        for (const auto& r : set.rows()) {
            Row row;
            for (size_t i = 0; i < names.size(); ++i) row[names[i]] = r[i].isNull() ? "<null>" : r[i].toString();
            out.push_back(row);
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }

    std::filesystem::path root, data, appdata;
    // The program's message windows (answered no unless a test says otherwise) and dialogs.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& shown() const { return modal->texts(); }
};
