/*
 * Packs the ticked parts of this PC into one archive. The first show enters a default target and
 * creates its folder; OK checks the target, asks back where needed and has pcmove write the
 * archive, which reports file names, percentages and failures through callbacks. The controls come
 * from PcMoveForm, with pSave as another name for its pFile.
 */
#include "mainwindow/TpFrmPcWechselSich.h"

#include "foundation/IniTexte.h"
#include "platform/os/Paths.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include <ctime>
#include <filesystem>

namespace {
std::string Tx(const char* key) { return IniTexte::Text(key, "", 99); }

std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Fills the caller's own structure, whereas localtime would return one shared by the whole
    // process.
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

TpFrmPcWechselSich::TpFrmPcWechselSich(QWidget* owner) : PcMoveForm(owner, "pFrmPcWechselSich", 757, 361) {
    pSave->setObjectName("pSave");
    connect(pBrowse, &QToolButton::clicked, this, [this] {
        const std::string chosen = Browse(true);
        if (!chosen.empty()) pSave->setText(QString::fromStdString(chosen));
    });
    FormCreate();
}

void TpFrmPcWechselSich::FormCreate() {
    CreateCommon("T_203", "T_3027", "T_3029", Tx("T_553") + " (*.zip);;" + Tx("T_627") + " (*)");
    pCBDaten->setText(QString::fromStdString(Tx("T_1060")));
    pCBMandantenIni->setText(QString::fromStdString(Tx("T_1061")));
    pCBEinstellungen->setText(QString::fromStdString(Tx("T_1062")));
}

// Only when the window opens: a reactivation (after a message) keeps what the user typed.
void TpFrmPcWechselSich::showEvent(QShowEvent* event) {
    PcMoveForm::showEvent(event);
    if (!activated_) FormActivate();
    activated_ = true;
}

void TpFrmPcWechselSich::FormActivate() {
    pSave->setText(kDefaultTarget);
    std::error_code ec;
    // Creates the folder part of the target without the file name. With the error code overload a
    // failure does not throw, so the dialog opens even when the folder cannot be made.
    std::filesystem::create_directories(os::toHostPath(kDefaultTarget).parent_path(), ec);
}

std::string TpFrmPcWechselSich::WorkFolder() const { return pcmove::WorkFolder(pSave->text().toStdString()); }

std::string TpFrmPcWechselSich::StampedName() { return pcmove::StampedName(Now()); }

void TpFrmPcWechselSich::pBBokClick() {
    const std::string file = pSave->text().toStdString();
    const pcmove::TargetCheck check = pcmove::CheckTarget(file);
    // An empty target or a missing drive ends the attempt with the matching text. The Windows
    // drive is allowed after a yes, and that question is asked in no other case.
    if (check == pcmove::TargetCheck::Empty || check == pcmove::TargetCheck::NoDrive) {
        Notice(Tx(pcmove::TargetCheckKey(check)));
        pSave->setFocus();
        return;
    }
    if (check == pcmove::TargetCheck::WindowsDrive && !AskYes(766, Tx("T_1210"))) {
        pSave->setFocus();
        return;
    }
    // The bar may still show the progress of an earlier attempt that failed.
    pLMDProgressFill1->setValue(0);
    pcmove::Events events;
    events.onFile = [this](const std::string& name) {
        ShowFile(name);
        // Packing runs inside this click, so the window repaints the file name and the bar only if
        // pending events are handled in between.
        QCoreApplication::processEvents();
    };
    events.onPercent = [this](int percent) {
        pLMDProgressFill1->setValue(percent);
        QCoreApplication::processEvents();
    };
    // Reports a single file with its code and text but returns nothing to the writer; whether the
    // run succeeded is decided by r.ok below.
    events.onFileFailure = [this](int code, const std::string& text) { Notice(std::to_string(code) + " " + text); };
    const pcmove::Result r = pcmove::WriteMoveArchive(file, TickedParts(), events, Now());
    if (!r.ok) {
        // The dialog stays open with target and ticks unchanged, ready for another try.
        Notice(Tx("T_205"));
        return;
    }
    Notice(Tx("T_204"));
    accept();
}
