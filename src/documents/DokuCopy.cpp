/*
 * Copies a document in separate steps that the caller runs in turn: read the source's index
 * values, insert the row of the copy, then copy the files and reset their header row. The steps
 * share no transaction, so the caller has to stop when one returns false. The file step takes its
 * two projects from the Kopierordner object, which must be filled beforehand, while the index step
 * uses the open project. Each step opens the shared connection itself and closes it again.
 */
#include "documents/DokuCopy.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// Declared among the services; defined in the core, which copies documents under such names.
void Text_zu_Dateiname(std::string& text) {
    // Each character outside ASCII letters, digits and control characters becomes exactly one
    // character, so dots and path separators cannot survive. "Größe 1" becomes "Gr8_e_1". The
    // result cannot be turned back, and different texts may meet in one name: "a-b" and "a_b" both
    // give "a_b".
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            const bool keep = c < 32 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            out += keep ? static_cast<char>(c) : '_';
            ++i;
            continue;
        }
        // One UTF-8 sequence is one character of the file name.
        std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A sequence cut off at the end of the text is shortened to the bytes that are there, so
        // the index never runs past the end.
        if (i + len > text.size()) len = text.size() - i;
        const std::string seq = text.substr(i, len);
        // Capital and small umlauts share a digit, so the result does not depend on whether the
        // caller changed their case before.
        if (seq == "\xC3\x84" || seq == "\xC3\xA4")
            out += '7';
        else if (seq == "\xC3\x96" || seq == "\xC3\xB6")
            out += '8';
        else if (seq == "\xC3\x9C" || seq == "\xC3\xBC")
            out += '9';
        else
            out += '_';
        i += len;
    }
    text = std::move(out);
}

namespace fs = std::filesystem;

KopierOrdner& Kopierordner() {
    // One object for the whole program: what is set here stays in force for later copies until it
    // is overwritten.
    static KopierOrdner ordner;
    return ordner;
}

void Doku_read_Index(const std::string& alias, DokuIndexValues& v) {
    // The lookup runs only on an open connection and leaves its row in the shared data set, so the
    // fields must be taken before CloseDataBase below.
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        const SqlDataSet& ds = TpSQLitefrm::dataSet();
        auto text = [&](const char* f) { return ds.fieldByName(f).asString(); };
        auto integer = [&](const char* f) { return static_cast<int>(ds.fieldByName(f).asInteger()); };
        auto amount = [&](const char* f) { return ds.fieldByName(f).asFloat(); };
        v.netto = amount("DK_NETTO");
        v.brutto = amount("DK_BRUTTO");
        v.netto2 = amount("DK_NETTO2");
        v.brutto2 = amount("DK_BRUTTO2");
        v.fakdat = text("DK_FAKDAT");
        v.pfad = text("DK_PFAD");
        v.gruppe = text("DK_GRUPPE");
        v.dokutyp = text("DK_DOKUTYP");
        v.faknr = text("DK_FAKNR");
        v.katalog = text("DK_KATALOG");
        v.bezdat = text("DK_BEZDAT");
        v.status = integer("DK_STATUS");
        v.regie = integer("DK_REGIE");
        v.sitrechnung = integer("DK_SITRECHNUNG");
    }
    TpSQLitefrm::CloseDataBase();
}

bool Doku_insert_Copy(const std::string& shortName, const std::string& description, const std::string& alias,
                      double brutto, double netto, double brutto2, double netto2, const std::string& path,
                      const std::string& documentType, int status, const std::string& invoiceDate, int progressFlag,
                      const std::string& invoiceNumber, const std::string& catalogue, const std::string& paymentDate) {
    using dokuindex::NumberText;
    // Checked before the index is opened, so this early return has no connection to close.
    if (Dokument().aKBezOrdner.empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_1643", "", 99), 0, 0, 0, 0, IniTexte::Text("T_24", "", 99));
        return false;
    }
    bool written = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.close();
    dokuindex::UseDayFirstDates();
    const std::string today = dokuindex::TodayIndexDate();
    const std::string payment = status == 0 ? "1900.01.01" : paymentDate;
    // Status 0 clears only this amount; brutto, brutto2 and netto2 are stored as they were passed
    // in.
    const double received = status == 0 ? 0.0 : netto;
    if (written) {
        dokuindex::IndexRow row;
        row.gruppe = Dokument().aKBezOrdner;
        row.kbez = shortName;
        row.bez = description;
        row.status = status;
        row.aliasint = Dokument().aAliasOrdner;
        row.aliasdoku = alias;
        row.fakdat = invoiceDate;
        row.erfdat = today;
        row.bezdat = payment;
        row.brutto = brutto;
        row.netto = received;
        row.brutto2 = brutto2;
        row.netto2 = netto2;
        row.faknr = invoiceNumber;
        row.regie = Dokument().RegieModus ? 1 : 0;
        row.dokutyp = documentType;
        row.sitrechnung = progressFlag;
        row.pfad = path;
        row.katalog = catalogue;
        written = dokuindex::InsertRow(row);
    }
    TpSQLitefrm::CloseDataBase();
    // The connection is already closed here, and a failed insert neither sends a change nor
    // touches aKBezDoku.
    if (!written) return false;
    if (Tenant().CloudModus)
        dokuindex::WriteChange(dokuindex::InsertChangeText(
            {Dokument().aKBezOrdner, shortName, description, NumberText(static_cast<long long>(status)), Dokument().aAliasOrdner, alias,
             invoiceDate, today, payment, NumberText(brutto), status == 0 ? "0" : NumberText(netto),
             NumberText(brutto2), NumberText(netto2), "0", invoiceNumber, Dokument().RegieModus ? "1" : "0", documentType,
             NumberText(static_cast<long long>(progressFlag)), "", path, catalogue}));
    Dokument().aKBezDoku = shortName;
    return true;
}

namespace {
// Source and target alias both pass through here, so the folder name is derived in one way: "a1.b"
// gives "A1_B".
std::string aliasFolder(const std::string& alias) {
    std::string s = alias;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Text_zu_Dateiname(s);
    return s;
}

// The folder of a document below Dokumente; nullopt-like empty path when a name would leave it.
fs::path documentFolder(const std::string& project, const std::string& alias) {
    // The project name is cleaned here, whereas the alias is expected to come from aliasFolder
    // already; both must pass the check before they become part of a path.
    const std::string folder = JoxStrings::CleanFileName(project);
    if (!JoxPCloud::IsPlainName(folder) || !JoxPCloud::IsPlainName(alias)) return {};
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Dokumente\\" + folder + "\\" + alias));
}
// A real folder at `folder`: anything else lying there (a link above all) goes first.
bool realFolder(const fs::path& folder) {
    std::error_code ec;
    // Removing a link takes away the link itself and leaves its target alone. Errors of this and
    // the next call are not looked at, because the final status check decides.
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) fs::remove(folder, ec);
    fs::create_directory(folder, ec);
    return fs::symlink_status(folder, ec).type() == fs::file_type::directory;
}

// The report folder file by file, each beside and renamed: a link in the source is not taken, one
// placed in the target is replaced, never followed.
void copyReports(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // The target folder is made first, so it exists even when the source has no reports. The
    // source's own status is read without following a link, so a linked report folder is not
    // copied.
    if (!realFolder(to) || !fs::is_directory(fs::symlink_status(from, ec))) return;
    for (fs::recursive_directory_iterator it(from, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Errors of a single entry go into their own variable; in ec they would end the whole
        // walk.
        std::error_code e;
        // The path below the source folder is kept: from/x/a.pdf goes to to/x/a.pdf.
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_symlink(e)) {
            it.disable_recursion_pending();
        } else if (it->is_directory(e)) {
            // Without a real target folder the whole branch is skipped, so no file is written
            // through something else lying there.
            if (!realFolder(target)) it.disable_recursion_pending();
        } else if (it->is_regular_file(e)) {
            std::string error;
            // A file that cannot be copied is passed over and the others still follow; the error
            // text is not reported.
            os::copyFileAtomically(it->path(), target, error);
        }
    }
}
}  // namespace

bool Doku_copy_Files(const std::string& sourceAlias, const std::string& targetAlias, bool dateToday,
                     bool keepMeasurements, int status) {
    const std::string source = aliasFolder(sourceAlias);
    const std::string target = aliasFolder(targetAlias);
    const fs::path from = documentFolder(Kopierordner().CopySourceFolder, source);
    const fs::path to = documentFolder(Kopierordner().CopyTargetFolder, target);
    if (from.empty() || to.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(to.parent_path(), ec)) fs::create_directory(to, ec);  // the project folder must exist
    std::string error;  // beside and renamed: a copy cut short never leaves half a database
    os::copyFileAtomically(from / "DokWerte.3db", to / "DokWerte.3db", error);
    if (Dokument().RegieModus) copyReports(from / "Rapporte", to / "Rapporte");
    dokuindex::UseDayFirstDates();
    const std::string today = dokuindex::TodayHeaderDate();
    // This check decides about success, as the result of the copy above is not used. It has to
    // come before the connect, so that the update meets a file that is really there.
    if (!fs::is_regular_file(to / "DokWerte.3db", ec)) return false;

    const std::string group = JoxStrings::CleanFileName(Kopierordner().CopyTargetFolder);
    if (TpSQLitefrm::JoxSqlConnect_DB(20, group, target)) {
        TpSQLitefrm::CreateTable(21);
        SqlQuery& q = TpSQLitefrm::query();
        q.close();
        q.clear();
        q.clearParams();
        // The optional parts hang on the same conditions as their setParam calls below, and both
        // must change together or a placeholder stays without a value. With dateToday false and
        // status 1 the statement sets only ERFD, STAT and FNUM.
        std::string sql = "UPDATE JoxBasis SET ERFD = :ERFD";
        if (dateToday) sql += ", FDAT = :FDAT";
        sql += ", STAT = :STAT, FNUM = :FNUM";
        if (status <= 0) sql += ", NETT = :NETT";
        q.add(sql + " WHERE PKEY = :PKEY");
        // A negative status is stored as 0, and the copy starts without an invoice number.
        q.setParam("ERFD", today).setParam("STAT", std::max(status, 0)).setParam("FNUM", "").setParam("PKEY", "B01");
        if (dateToday) q.setParam("FDAT", today);
        if (status <= 0) q.setParam("NETT", "");
        q.execSql();  // a failure is logged by the executor
        q.close();
    }
    // Closed before the next connect, which opens a different database of the same document.
    TpSQLitefrm::CloseDataBase();

    if (!keepMeasurements && TpSQLitefrm::JoxSqlConnect_DB(40, group, target)) {
        // A document without this table has nothing to empty, and the delete would only fail.
        if (TpSQLitefrm::ExistTable("JoxAusmass")) TpSQLitefrm::connection().exec("DELETE FROM JoxAusmass");
    }
    TpSQLitefrm::CloseDataBase();
    Dokument().SchlusstextGeaendert = 0;
    return true;
}
