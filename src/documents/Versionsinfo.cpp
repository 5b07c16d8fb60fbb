#include "documents/Versionsinfo.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Registry.h"
#include "platform/widgets/StringGrid.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }
}  // namespace

TpFrmVersionsinfo::TpFrmVersionsinfo(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmVersionsinfo");
    auto* l = new QVBoxLayout(this);
    pAdvSGVersInfo = new widgets::StringGrid(this);
    pAdvSGVersInfo->setObjectName("pAdvSGVersInfo");
    pLCopy = new QLabel(this);
    pLCopy->setObjectName("pLCopy");
    pLWeb = new QPushButton(this);
    pLWeb->setObjectName("pLWeb");
    pLWeb->setFlat(true);
    pLemail = new QPushButton(this);
    pLemail->setObjectName("pLemail");
    pLemail->setFlat(true);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    l->addWidget(pAdvSGVersInfo, 1);
    l->addWidget(pLCopy);
    l->addWidget(pLWeb);
    l->addWidget(pLemail);
    l->addWidget(pBBzurueck, 0, Qt::AlignRight);
    resize(616, 547);
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pLWeb, &QPushButton::clicked, this, [] { ShellOpen(maincommands::WebAddress(maincommands::Web::Maker)); });
    connect(pLemail, &QPushButton::clicked, this, [] { ShellOpen("Mailto:" + Txt("T_568")); });
    FormCreate();
}

void TpFrmVersionsinfo::FormCreate() {
    setWindowTitle(QString::fromStdString(Txt("T_1") + Txt("T_561")));
    widgets::StringGrid& g = *pAdvSGVersInfo;
    g.clearCells();
    g.setColCount(3);
    g.setRowCount(20);
    g.setColWidth(0, 25);
    g.setColWidth(1, 220);
    g.setColWidth(2, 437);
    widgets::GridOptions o = g.options();
    o.autoNumber = true;
    o.editing = false;
    g.setOptions(o);
}

void TpFrmVersionsinfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TpFrmVersionsinfo::FormActivate() {
    widgets::StringGrid& g = *pAdvSGVersInfo;
    const os::Registry reg;
    std::string registered = reg.readString("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Rudud.exe", "");
    if (registered.empty()) registered = "kein Eintrag gefunden";
    const IniMandant tenants;
    JoxPfade paths;
    std::string backup = JoxAppData().ReadString("Rudud", "TagSichOrdner", "");
    if (backup.empty()) backup = "c:\\RududData_Sicherungen";
    const std::pair<std::string, std::string> rows[] = {
        {Txt("T_564"), JoxCode::VersionText(2)},
        {Txt("T_562"), QCoreApplication::applicationFilePath().toStdString()},
        {Txt("T_562") + " Registry", registered},
        {"pCloud", Tenant().CloudModus ? "yes" : "no"},
        {"pOrvelSynchUserName", tenants.ReadString(tenants.ActiveTenant(), "UserAPName")},
        {Txt("T_563"), paths.DataPath()},
        {Txt("T_2338"), std::to_string(tenants.TenantCount())},
        {Txt("T_2914"), backup},
        {Txt("T_2913"), paths.OpenDayPath(true)},
    };
    int row = 0;
    for (const auto& [label, value] : rows) {
        ++row;
        g.setCell(1, row, label);
        g.setCell(2, row, value);
    }
    pLCopy->setText(QString::fromStdString(Txt("T_565") + " " + std::to_string(QDate::currentDate().year()) + " " + Txt("T_566")));
    pLWeb->setText(QString::fromStdString(maincommands::WebAddress(maincommands::Web::Maker)));
    pLemail->setText(QString::fromStdString(Txt("T_568")));
    pBBzurueck->setText(QString::fromStdString(Txt("T_7")));
    pBBzurueck->setFocus();
}
