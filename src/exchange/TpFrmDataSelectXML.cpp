#include "exchange/TpFrmDataSelectXML.h"

#include "exchange/DataSelectXml.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/RefusedEntries.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/KatalogIndex.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
void Notice(QWidget* w, const std::string& text, int picture) {
    const FormRect r = FormWindow(w);
    JoxMessage::Show(1, picture, text, r.left, r.top, r.width, r.height);
}
}  // namespace

TpFrmDataSelectXML::TpFrmDataSelectXML(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmDataSelectXML");
    setWindowTitle("XML");
    auto* l = new QGridLayout(this);
    QLabel* title = nullptr;
    l->addLayout(CreateTitleRow(this, title, pLMDCaptionButtons1), 0, 0, 1, 3);
    title->setText("XML");
    pLZiel = new QLabel(this);
    pLZielKat = new QLabel(this);
    pLZielKat->setObjectName("pLZielKat");
    l->addWidget(pLZiel, 1, 0);
    l->addWidget(pLZielKat, 1, 1, 1, 2);
    pLQuelle = new QLabel(this);
    l->addWidget(pLQuelle, 2, 0, 1, 3);
    pAdvDirectoryEdit1 = new QLineEdit(this);
    pAdvDirectoryEdit1->setObjectName("pAdvDirectoryEdit1");
    pSBDatei = new QToolButton(this);
    pSBDatei->setText("...");
    l->addWidget(pAdvDirectoryEdit1, 3, 0, 1, 2);
    l->addWidget(pSBDatei, 3, 2);
    pLMDProgress1 = new QProgressBar(this);
    pLMDProgress1->setValue(0);
    pLMDProgress1->setTextVisible(true);
    l->addWidget(pLMDProgress1, 4, 0, 1, 3);
    AddOkBackRow(this, l, 5, 3, pBBok, pBBzurueck);
    pBBok->setObjectName("pBBok");
    pBBok->setText(Q(IniTexte::Text("T_95")));
    pBBzurueck->setText(Q(IniTexte::Text("T_7")));
    l->setColumnStretch(1, 1);
    auto* place = new widgets::FormSize(this, "pFrmDataSelectXML");
    place->setRestoreSize(false);
    connect(pSBDatei, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, "XML", pAdvDirectoryEdit1->text(), "XML (*.xml);;* (*)");
        if (!f.isEmpty()) pAdvDirectoryEdit1->setText(f);
    });
    connect(pBBok, &QPushButton::clicked, this, [this] {
        try {
            pBBokClick();
        } catch (const std::exception& ex) {
            Notice(this, ex.what(), 2);
        }
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(482); });
    resize(560, 220);
    FormCreate();
}

void TpFrmDataSelectXML::FormCreate() {
    pLZiel->setText(Q(IniTexte::Text("T_193")));
    pLZielKat->setText(Q(Dokument().aAktKatName));
    pLQuelle->setText(Q(IniTexte::Text("T_197") + ".xml"));
}

void TpFrmDataSelectXML::pBBokClick() {
    pLMDProgress1->setValue(0);
    const auto catalogue = katalog::HostPfad(Dokument().aKatalogNr);
    if (catalogue.empty()) {
        Notice(this, IniTexte::Text("T_224"), 2);
        return;
    }
    std::string bytes;
    const std::string file = pAdvDirectoryEdit1->text().toStdString();
    if (!file.empty()) {
        std::ifstream in(os::toHostPath(JoxStrings::NormalizePath(file)), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        bytes = ss.str();
    }
    if (bytes.empty()) {   // a missing or unreadable file gives no parts and writes nothing
        Notice(this, IniTexte::Text("T_225"), 0);
        accept();
        return;
    }
    JoxAppData settings;
    artimport::PositionFont font;
    font.name = settings.ReadString("Posi Font", "Schriftart", "");
    font.points = settings.ReadInteger("Posi Font", "Grad", 0);
    font.bold = settings.ReadInteger("Posi Font", "Schriftgrad Fett", 0) == 1;
    font.italic = settings.ReadInteger("Posi Font", "Schriftgrad Kursiv", 0) == 1;
    font.underline = settings.ReadInteger("Posi Font", "Schriftgrad Unterstrichen", 0) == 1;
    pLMDProgress1->setRange(0, 0);
    std::filesystem::create_directories(catalogue.parent_path());
    const auto res = supplierxml::Import(bytes, catalogue, font, [this](const std::string& nr) {
        pLMDProgress1->setFormat(Q(nr));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    pLMDProgress1->setRange(0, 100);
    pLMDProgress1->setValue(res.ok ? 100 : 0);
    if (!res.ok) {
        // Nothing of the file was written; the dialog stays open.
        Notice(this, IniTexte::Text(res.textKey) + ":\n" + res.error, 2);
        return;
    }
    if (!res.refused.empty()) {
        // Articles whose price is not in the file's own form: the catalogue keeps what it had for them.
        std::vector<refusedentries::Entry> refused;
        for (const supplierxml::Refusal& x : res.refused) {
            refused.push_back({x.line, x.article, "T_13", x.price});
            JoxLogfile::WriteLog("DataSelect", "nicht gelesen", refusedentries::entryText(refused.back()));
        }
        Notice(this, IniTexte::Text("T_225") + "\n" + IniTexte::Text("T_98407") + ":" + refusedentries::listText(refused), 3);
    } else {
        Notice(this, IniTexte::Text("T_225"), 0);
    }
    accept();
}
