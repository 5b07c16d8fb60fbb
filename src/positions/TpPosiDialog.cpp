/*
 * Gives dialogs a help button and a key filter, and shows a wait panel over a widget for the
 * lifetime of an object. Both Dialog_Hilfe overloads build the button through one helper and
 * differ only in how they place it. The wait panel's constructor and destructor each call the main
 * window's stopwatch, and a shared guarded pointer tracks the label on screen.
 */
#include "positions/TpPosiDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QToolButton>

#include "documents/DocumentWindow.h"
#include "foundation/IniTexte.h"
#include "foundationui/WebAddresses.h"

namespace {
// Shift+F12 anywhere in the dialog: the keys its controls leave reach the dialog too.
class EinheitTaste : public QObject {
public:
    EinheitTaste(QDialog& d, QString einheit) : QObject(&d), d_(d), einheit_(std::move(einheit)) {}
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o == &d_ && ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_F12 && (k->modifiers() & Qt::ShiftModifier)) {
                d_.setWindowTitle(einheit_);
                return true;
            }
        }
        return false;
    }

private:
    QDialog& d_;
    QString einheit_;
};

// QPointer resets itself when the label is destroyed, so a panel deleted along with its parent
// widget leaves null here, not a dangling pointer.
QPointer<QLabel>& aktiv() {
    static QPointer<QLabel> p;
    return p;
}
}  // namespace

namespace {
QToolButton* hilfeKnopf(QDialog& dialog, const QString& einheit, int thema) {
    auto* hilfe = new QToolButton(&dialog);
    hilfe->setObjectName("pBBHilfe");
    hilfe->setText("?");
    hilfe->setFocusPolicy(Qt::NoFocus);
    QObject::connect(hilfe, &QToolButton::clicked, &dialog, [thema] { OpenHelpTopic(thema); });
    // The filter is a child of the dialog it refers to, so it is freed with the dialog.
    dialog.installEventFilter(new EinheitTaste(dialog, einheit));
    return hilfe;
}
}  // namespace

void Dialog_Hilfe(QDialog& dialog, QBoxLayout& knoepfe, const QString& einheit, int thema) {
    knoepfe.insertWidget(0, hilfeKnopf(dialog, einheit, thema));
}

void Dialog_Hilfe(QDialog& dialog, const QRect& platz, const QString& einheit, int thema) {
    hilfeKnopf(dialog, einheit, thema)->setGeometry(platz);
}

TpWartepanel::TpWartepanel(QWidget* ueber) {
    // Without a widget panel_ stays null, and the destructor then skips the stopwatch too.
    if (!ueber) return;
    panel_ = new QLabel(QString::fromStdString(IniTexte::Text("T_3011")), ueber);
    panel_->setObjectName("pAdvSmPanel");
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    panel_->setStyleSheet("background: #fffbe0; padding: 12px;");
    panel_->adjustSize();
    panel_->resize(std::max(260, panel_->width()), std::max(60, panel_->height()));
    // Centred across, a third of the spare height down: a 260 x 60 panel over 600 x 400 lands at
    // (170, 113). A smaller parent gives 0, not a negative offset.
    panel_->move(std::max(0, (ueber->width() - panel_->width()) / 2), std::max(0, (ueber->height() - panel_->height()) / 3));
    panel_->show();
    panel_->raise();
    panel_->repaint();
    aktiv() = panel_;
    // The first paint starts the main window's stopwatch; the hide stops it and holds the panel
    // up 0.6 s in all.
    if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
}

TpWartepanel::~TpWartepanel() {
    if (panel_) {
        panel_->repaint();
        // Must come before hide(), as the panel has to stay visible while it is held.
        if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
        panel_->hide();
        // Deleted now: a deleteLater waits for an event loop a modal window opened next never leaves.
        delete panel_;
    }
    aktiv() = nullptr;
}

QLabel* TpWartepanel::Aktiv() { return aktiv().data(); }
