#include "exchange/TpFrmSIAImport.h"

#include "documents/OpenDocument.h"
#include "exchange/SIAImport.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundation/RefusedEntries.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const std::string& key) { return IniTexte::Text(key); }
void Notice(QWidget* w, const std::string& text, int picture) {
    const FormRect r = FormWindow(w);
    JoxMessage::Show(1, picture, text, r.left, r.top, r.width, r.height);
}
}  // namespace

TpFrmSIAImport::TpFrmSIAImport(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmSIAImport");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QGridLayout(this);
    pLDoku = new QLabel(this);
    pLDoku->setObjectName("pLDoku");
    QLabel* caption = nullptr;
    l->addWidget(pLDoku, 0, 0, 1, 3);
    l->addLayout(CreateTitleRow(this, caption, pLMDCaptionButtons1), 1, 0, 1, 3);
    pLTitel = caption;
    pBB_Lumvex = new QPushButton(this);
    pBB_Lumvex->setObjectName("pBB_Lumvex");
    l->addWidget(pBB_Lumvex, 2, 0, 1, 3);
    pLSuchen = new QLabel(this);
    l->addWidget(pLSuchen, 3, 0, 1, 3);
    pBBSuchenSIA = new QLineEdit(this);
    pBBSuchenSIA->setObjectName("pBBSuchenSIA");
    pSBSuchen = new QToolButton(this);
    pSBSuchen->setText("...");
    l->addWidget(pBBSuchenSIA, 4, 0, 1, 2);
    l->addWidget(pSBSuchen, 4, 2);
    pBB_Offerte_nach_Rudud = new QPushButton(this);
    pBB_Offerte_nach_Rudud->setObjectName("pBB_Offerte_nach_Rudud");
    l->addWidget(pBB_Offerte_nach_Rudud, 5, 0, 1, 3);
    pLMDProgress1 = new QProgressBar(this);
    pLMDProgress1->setTextVisible(true);
    pLMDProgress1->setValue(0);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    l->addWidget(pLMDProgress1, 6, 0, 1, 2);
    l->addWidget(pBBzurueck, 6, 2);
    for (QPushButton* b : {pBB_Lumvex, pBB_Offerte_nach_Rudud, pBBzurueck}) b->setAutoDefault(false);
    l->setColumnStretch(1, 1);
    pTimer1 = new QTimer(this);
    pTimer1->setInterval(400);
    pTimer1->setSingleShot(true);
    connect(pTimer1, &QTimer::timeout, this, &QDialog::reject);
    connect(pSBSuchen, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, Q(T("T_658")), pBBSuchenSIA->text(), "SIA txt (*.txt);;Alle (*)");
        if (!f.isEmpty()) pBBSuchenSIA->setText(f);
    });
    connect(pBB_Lumvex, &QPushButton::clicked, this, [this] { pBB_LumvexClick(); });
    connect(pBB_Offerte_nach_Rudud, &QPushButton::clicked, this, [this] {
        try {
            pBB_Offerte_nach_RududClick();
        } catch (const std::exception& ex) {
            // The document's rows are as they were (they are written in one transaction).
            Notice(this, T("T_72") + ":\n" + ex.what(), 2);
        }
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(34); });
    setFixedSize(520, 260);
}

void TpFrmSIAImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmSIAImport::FormActivate() {
    setWindowTitle(Q(T("T_658")));
    pLDoku->setText(Q(Dokument().aBezDoku));
    pLTitel->setText(Q(T("T_1484") + ":"));
    pBBzurueck->setText(Q(T("T_7")));
    pLSuchen->setText(Q(T("T_658")));
    pBB_Lumvex->setText(Q("1) " + T("T_1217")));
    pBB_Offerte_nach_Rudud->setText(Q("2) " + T("T_1487")));
    if (Dokument().aKBezDoku.empty()) {
        QMessageBox::critical(this, Q(T("T_24")), Q(T("T_433")));
        pTimer1->start();
    }
}

void TpFrmSIAImport::pBB_LumvexClick() {
    // The converter is installed beside the programs; an older installation kept it in a folder of its own.
    const std::string folder = JoxPfade().ProgramPath();
    std::string program = folder + "\\Lumvex.exe";
    if (os::resolveProgram(program).empty() && !os::resolveProgram(folder + "\\Lumvex\\Lumvex.exe").empty())
        program = folder + "\\Lumvex\\Lumvex.exe";
    const os::StartResult started = os::startProgram(program, {});
    if (started.started) return;
    JoxLogfile::WriteLog("Programmstart", program, started.error);
    Notice(this, T("T_3501") + "\n" + JoxStrings::NormalizePath(program), 2);
}

void TpFrmSIAImport::pBB_Offerte_nach_RududClick() {
    if (running_) return;
    const std::string file = pBBSuchenSIA->text().toStdString();
    auto box = [this](const std::string& key) { QMessageBox::information(this, Q(T("T_24")), Q(T(key))); };
    if (file.empty()) return box("T_23");
    if (file.find(".txt") == std::string::npos) return box("T_2324");
    // Set for the import's run only: an import that ends with an exception leaves "2)" usable.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    ImportSiaFile();
    accept();
}

void TpFrmSIAImport::ImportSiaFile() {
    const std::string file = pBBSuchenSIA->text().toStdString();
    const std::filesystem::path path = os::toHostPath(JoxStrings::NormalizePath(file));
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        std::string text = T("T_1545");
        std::string out;
        for (char c : text) out += (c == 'x' || c == 'X') ? file : std::string(1, c);
        Notice(this, out, 2);
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::vector<tender::Row> rows;
    const auto parsed = tender::Parse(ss.str(), [&](const tender::Row& r) { rows.push_back(r); },
                                      [this](std::size_t i, std::size_t of) {
                                          pLMDProgress1->setRange(0, int(of));
                                          pLMDProgress1->setValue(int(i));
                                      });
    if (!parsed.ok) {
        Notice(this, T(parsed.textKey), 0);
        return;
    }
    JoxAppData settings;
    const auto fonts = [&](int kind) {
        const char* section = kind == tender::Chapter ? "PosTitel Font" : kind == tender::Subtotal ? "HauptZwischentotal Font" : "Posi Font";
        tender::RowFont f;
        f.name = settings.ReadString(section, "Schriftart", "");
        f.points = settings.ReadInteger(section, "Grad", 0);
        f.bold = settings.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
        f.italic = settings.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
        f.underline = settings.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
        return f;
    };
    const auto target = os::toHostPath(JoxPfade().DocumentDbPath(Dokument().aKBezOrdner, Dokument().aAliasDoku));
    std::filesystem::create_directories(target.parent_path());
    pLMDProgress1->setRange(0, int(rows.size()));
    const auto written = tender::WriteRows(target, rows, fonts, Dokument().aKatalogNr, [this](const tender::Row& r, int counter) {
        // The bar names the row just written; titles and positions leave their number on the log.
        pLMDProgress1->setFormat(Q(tender::RowNumberCaption(r, counter)));
        pLMDProgress1->setValue(counter);
        if (r.kind == tender::Chapter) JoxLogfile::WriteLog(r.mainNumber, "", "");
        else if (r.kind == tender::Subtotal) JoxLogfile::WriteLog("", "", "");
        else if (r.kind == tender::Position) JoxLogfile::WriteLog("Menge", r.quantity, "");
        QApplication::processEvents();
    });
    pLMDProgress1->setValue(pLMDProgress1->maximum());
    if (!written.ok) {
        // Nothing of the tender was stored; the document's positions are as they were.
        Notice(this, T("T_72") + ":\n" + written.error, 2);
        return;
    }
    if (parsed.refused.empty()) {
        Notice(this, T("T_366"), 0);
        return;
    }
    // Values not in the tender's form: their positions are in the document without them.
    std::vector<refusedentries::Entry> refused;
    for (const tender::Refusal& x : parsed.refused) {
        const char* field = x.field == tender::Refusal::Field::Quantity ? "T_121"
                            : x.field == tender::Refusal::Field::Unit  ? "T_12"
                                                                       : "T_13";
        refused.push_back({x.line, "", field, x.text});
        JoxLogfile::WriteLog("Ausschreibung", "nicht gelesen", refusedentries::entryText(refused.back()));
    }
    Notice(this, T("T_366") + "\n" + T("T_98406") + ":" + refusedentries::listText(refused), 3);
}
