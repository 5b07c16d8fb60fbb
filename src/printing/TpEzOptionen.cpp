/*
 * Shows the slip options as check boxes and passes each change on to the EzOptionen click
 * functions. The boxes react to toggled, which also fires when code changes a state, so Einrichten
 * runs the same handlers as a user's click. The dialog's run state is held by reference and has to
 * outlive the widget. Einrichten must run before LogosZurueckschreiben, which writes back what it
 * noted.
 */
#include "printing/TpEzOptionen.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "foundation/IniTexte.h"

namespace {

QCheckBox* box(QWidget* parent, QVBoxLayout* layout, const char* name) {
    auto* b = new QCheckBox(parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

}  // namespace

TpEzOptionen::TpEzOptionen(EzOptionenLauf& lauf, std::function<bool()> regieDoku, QWidget* parent)
    : QWidget(parent), lauf_(lauf), regie_(std::move(regieDoku)) {
    setObjectName("TpEzOptionen");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    pCBBitmap1 = box(this, l, "pCBBitmap1");
    pCBBitmap2 = box(this, l, "pCBBitmap2");
    pCBoxWerbung = box(this, l, "pCBoxWerbung");
    pCBoxEsrPic = box(this, l, "pCBoxEsrPic");
    pCBoxNeueSeite = box(this, l, "pCBoxNeueSeite");
    pCBoxEsrPlus = box(this, l, "pCBoxEsrPlus");
    pCBnoQrLinien = box(this, l, "pCBnoQrLinien");
    pCBoxEsrPic->hide();

    // Asked anew at each toggle, because the answer depends on the open document; an empty
    // function counts as no.
    auto regie = [this] { return regie_ && regie_(); };
    connect(pCBBitmap1, &QCheckBox::toggled, this, [regie](bool s) { EzOptionen::Bitmap1Click(s, regie()); });
    connect(pCBBitmap2, &QCheckBox::toggled, this, [regie](bool s) { EzOptionen::Bitmap2Click(s, regie()); });
    connect(pCBoxWerbung, &QCheckBox::toggled, this, [this](bool s) {
        if (s) {
            pCBoxNeueSeite->setChecked(true);  // its handler runs when it was off
            lauf_.EzNeueSeite = pCBoxNeueSeite->isChecked();
        }
        EzOptionen::WerbungClick(s, lauf_);
    });
    connect(pCBoxEsrPic, &QCheckBox::toggled, this, [](bool s) { EzOptionen::EsrPicClick(s); });
    connect(pCBoxNeueSeite, &QCheckBox::toggled, this, [this](bool s) { EzOptionen::NeueSeiteClick(s, lauf_); });
    connect(pCBoxEsrPlus, &QCheckBox::toggled, this, [](bool s) { EzOptionen::EsrPlusClick(s); });
    connect(pCBnoQrLinien, &QCheckBox::toggled, this, [](bool s) { EzOptionen::NoQrLinienClick(s); });
}

void TpEzOptionen::SetCaptions() {
    const auto t = [](const char* key) { return QString::fromStdString(IniTexte::Text(key)); };
    pCBBitmap1->setText(t("T_2226"));
    pCBBitmap2->setText(t("T_1323"));
    pCBoxWerbung->setText(t("T_2412"));
    pCBoxEsrPic->setText(t("T_2697"));
    pCBoxNeueSeite->setText(t("T_2022"));
    pCBoxEsrPlus->setText(t("T_2021"));
    pCBnoQrLinien->setText(t("T_1095"));
}

void TpEzOptionen::Einrichten(const std::string& zahlungsText) {
    logoRegie_ = regie_ && regie_();
    const EzOptionen::Zustand z = EzOptionen::Gespeichert(logoRegie_, zahlungsText);
    logoS1_ = z.bitmap1;
    logoFS_ = z.bitmap2;
    pCBBitmap1->setChecked(z.bitmap1);
    pCBBitmap2->setChecked(z.bitmap2);
    pCBoxNeueSeite->setChecked(z.neueSeite);
    // Comes after pCBoxNeueSeite because switching this box on ticks the other one too: with
    // neueSeite false and werbung true, a widget with both boxes off ends with both ticked.
    pCBoxWerbung->setChecked(z.werbung);
    // Unticked first so that a stored true is a real change and the handler runs, even if the box
    // was ticked already.
    pCBoxEsrPic->setChecked(false);
    pCBoxEsrPic->setChecked(z.esrPic);
    pCBoxEsrPlus->setChecked(z.esrPlus);
    EzOptionen::EsrPlusClick(z.esrPlus);  // the set-up stores it also when the box stays as it was
    pCBnoQrLinien->setChecked(z.noQrLinien);
    // Read from the boxes and not from z, since the handlers above may have changed them.
    lauf_.EzWerbung = pCBoxWerbung->isChecked();
    lauf_.EzNeueSeite = pCBoxNeueSeite->isChecked();
}

void TpEzOptionen::LogosZurueckschreiben() {
    // Uses the document kind noted at set-up, so the values go back to where they were read from
    // even if another document is open by now. The boxes themselves stay as they are.
    EzOptionen::Bitmap1Click(logoS1_, logoRegie_);
    EzOptionen::Bitmap2Click(logoFS_, logoRegie_);
}
