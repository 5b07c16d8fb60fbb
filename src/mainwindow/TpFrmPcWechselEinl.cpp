/*
 * Reads a PC-move archive back in. OK unpacks it into a work folder, asks before existing things
 * are replaced and then restores the ticked parts; each stage that fails shows its error and
 * leaves the dialog open. The base class PcMoveForm supplies the controls, and pSelect is another
 * name for its pFile.
 */
#include "mainwindow/TpFrmPcWechselEinl.h"

#include "foundation/IniTexte.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

namespace {
std::string Tx(const char* key) { return IniTexte::Text(key, "", 99); }
}  // namespace

TpFrmPcWechselEinl::TpFrmPcWechselEinl(QWidget* owner) : PcMoveForm(owner, "pFrmPcWechselEinl", 758, 394) {
    setWindowTitle("PC Wechsel Einlesen");
    pSelect->setObjectName("pSelect");
    connect(pBrowse, &QToolButton::clicked, this, [this] {
        const std::string chosen = Browse(false);
        // An empty answer from Browse leaves the file name in the field untouched.
        if (!chosen.empty()) pSelect->setText(QString::fromStdString(chosen));
    });
    FormCreate();
}

void TpFrmPcWechselEinl::FormCreate() {
    CreateCommon("T_85", "T_3028", "T_207", Tx("T_553") + " (Movo*.zip);;" + Tx("T_627") + " (*)");
    pCBDaten->setText(QString::fromStdString(Tx("T_1063")));
    pCBMandantenIni->setText(QString::fromStdString(Tx("T_1064")));
    pCBEinstellungen->setText(QString::fromStdString(Tx("T_1065")));
}

std::string TpFrmPcWechselEinl::WorkFolder() const { return pcmove::WorkFolder(pSelect->text().toStdString()); }

void TpFrmPcWechselEinl::pBBokClick() {
    const std::string file = pSelect->text().toStdString();
    if (file.empty()) {
        Notice(Tx("T_209"));
        pSelect->setFocus();
        return;
    }
    // Worked out once from the file name, so that unpacking, comparing and restoring all use the
    // same folder.
    const std::string work = WorkFolder();
    if (const pcmove::Result r = pcmove::UnpackMoveArchive(file, work); !r.ok) {
        Notice(r.error, 2);
        return;
    }
    // The ticks are read once, so the parts the user is asked about are the parts restored.
    const pcmove::Parts parts = TickedParts();
    // Nothing on this PC is replaced without the user's word.
    const std::vector<std::string> replaced = pcmove::WouldReplace(work, parts);
    if (!replaced.empty()) {
        std::string text = Tx("T_3904") + ":\n";
        // At most five entries are listed. With seven, five lines are followed by "... (7)": the
        // number is the total, not the rest.
        for (std::size_t i = 0; i < replaced.size() && i < 5; ++i) text += replaced[i] + "\n";
        if (replaced.size() > 5) text += "... (" + std::to_string(replaced.size()) + ")\n";
        text += Tx("T_3905");
        if (!AskYes(767, text)) return;
    }
    pcmove::Events events;
    events.onFile = [this](const std::string& name) { ShowFile(name); };
    if (const pcmove::Result r = pcmove::RestoreParts(work, parts, events); !r.ok) {
        Notice(r.error, 2);
        return;
    }
    Notice(Tx("T_225"));
    accept();
}
