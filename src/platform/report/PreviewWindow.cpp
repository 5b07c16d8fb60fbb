/*
 * Shows laid-out pages in a modal dialog and sends the same pages to the printer or to a file. The
 * constructor builds the toolbar from the engine's options, connects the buttons and draws the
 * first page; from then on showPage keeps the current index and render turns that page into a
 * pixmap. Export and print both tell the engine which button was pressed, then hand pages_ to its
 * writeMedium. What went wrong is kept in error_, which the button handlers show in a message box.
 */
#include "platform/report/PreviewWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/PagePainter.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportTexts.h"

namespace report {
namespace {
// The style's icons are drawn anew at every call: a preview per print asks for the same few, kept
// while the style stays the one of the application.
QIcon styleIcon(QStyle* style, QStyle::StandardPixmap which) {
    static QPointer<QStyle> keptFor;
    static QHash<int, QIcon> kept;
    // The QPointer turns null when its style is destroyed, so a new style at the same address is
    // not taken for the old one.
    if (keptFor != style) {
        kept.clear();
        keptFor = style;
    }
    auto it = kept.find(which);
    if (it == kept.end()) it = kept.insert(which, style->standardIcon(which));
    return *it;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

QToolButton* button(QWidget* parent, const QString& name, const QString& text, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    if (icon != QStyle::SP_CustomBase) b->setIcon(styleIcon(parent->style(), icon));
    if (!text.isEmpty()) b->setText(text);
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    return b;
}
}  // namespace

PreviewWindow::PreviewWindow(ReportEngine& engine, PageSet pages, QWidget* parent)
    : QDialog(parent), engine_(engine), pages_(std::move(pages)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QString::fromStdString(engine.title()));
    setModal(true);
    auto* top = new QHBoxLayout;
    const Texts& words = texts();
    auto* prev = button(this, QStringLiteral("prev"), {}, QStyle::SP_ArrowLeft);
    auto* next = button(this, QStringLiteral("next"), {}, QStyle::SP_ArrowRight);
    prev->setToolTip(qs(words.previousPage));
    next->setToolTip(qs(words.nextPage));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->setToolTip(qs(words.zoom));
    for (int z : {50, 75, 100, 125, 150, 200}) zoom_->addItem(QStringLiteral("%1 %").arg(z), z);
    // A stored zoom of 0 or less counts as 100. A value outside the list becomes an entry of its
    // own at the end: 110 finds no match and is added as "110 %", so the preview opens at the
    // stored zoom.
    const long long stored = engine.option(opt::kPreviewZoom);
    const int at = zoom_->findData(static_cast<int>(stored > 0 ? stored : 100));
    if (at >= 0) zoom_->setCurrentIndex(at);
    else { zoom_->addItem(QStringLiteral("%1 %").arg(stored), static_cast<int>(stored)); zoom_->setCurrentIndex(zoom_->count() - 1); }
    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("copies"));
    copies_->setToolTip(qs(words.copies));
    copies_->setRange(1, 99);
    copies_->setValue(static_cast<int>(std::max(1LL, engine.printOption(opt::kCopies))));
    top->addWidget(prev);
    top->addWidget(pageLabel_);
    top->addWidget(next);
    top->addWidget(zoom_);
    top->addStretch();
    // With no media set, all four are offered. The names are searched as substrings, so "PDF;XLS;"
    // gives two export buttons and no print button.
    const std::string offered = engine.optionString(opt::kOfferedMedia).empty() ? "PDF;PRN;RTF;XLS;"
                                                                                 : engine.optionString(opt::kOfferedMedia);
    auto offers = [&](const char* m) { return offered.find(m) != std::string::npos; };
    if (offers("PRN")) {
        top->addWidget(copies_);
        auto* print = button(this, QStringLiteral("print"), {});
        print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), styleIcon(style(), QStyle::SP_DialogApplyButton)));
        print->setToolTip(qs(words.print));
        top->addWidget(print);
        connect(print, &QToolButton::clicked, this, [this] {
            if (!printPages()) tellFailure(texts().printFailed);
        });
    } else {
        // Without a print button the box is in no layout and would show up in the dialog's corner;
        // it still exists because printPages reads it.
        copies_->hide();
    }
    for (const char* m : {"PDF", "RTF", "XLS"}) {
        if (!offers(m)) continue;
        auto* b = button(this, QStringLiteral("export%1").arg(m), QString::fromLatin1(m), QStyle::SP_DialogSaveButton);
        b->setToolTip(qs(words.exportAs).arg(QString::fromLatin1(m)));
        top->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, m] {
            // exportTo also returns false when the print code refuses or the user cancels the file
            // dialog; error_ is empty then and no message appears.
            if (!exportTo(m) && !error_.empty()) tellFailure(texts().exportFailed);
        });
    }
    auto* close = button(this, QStringLiteral("close"), {}, QStyle::SP_DialogCloseButton);
    close->setToolTip(qs(words.close));
    top->addWidget(close);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    connect(prev, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    // Connected only after the stored zoom was selected: render draws into image_, which is
    // created further down.
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { render(); });

    auto* scroll = new QScrollArea(this);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("pageImage"));
    image_->setAlignment(Qt::AlignCenter);
    scroll->setWidget(image_);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    resize(900, 1000);
    showPage(0);
}

int PreviewWindow::zoom() const { return zoom_->currentData().toInt(); }

void PreviewWindow::showPage(int index) {
    if (pages_.pages.empty()) { pageLabel_->setText(QStringLiteral("0 / 0")); image_->clear(); return; }
    // The buttons pass page_ - 1 and page_ + 1 unchecked and the clamp holds them at the ends:
    // with 3 pages, index 3 becomes 2 and -1 becomes 0. An empty set has to return before this, as
    // the upper bound would be -1.
    page_ = std::clamp(index, 0, static_cast<int>(pages_.pages.size()) - 1);
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(page_ + 1).arg(pages_.pages.size()));
    render();
}

void PreviewWindow::render() {
    if (pages_.pages.empty()) return;
    // 100 % stands for 96 dpi, so 150 % asks for the page at 144 dpi. Each zoom draws the page
    // again instead of scaling the last pixmap.
    const double dpi = 96.0 * zoom() / 100.0;
    image_->setPixmap(QPixmap::fromImage(pageImage(pages_.pages[page_], dpi)));
}

bool PreviewWindow::exportTo(const std::string& medium, std::filesystem::path file) {
    error_.clear();
    try {
        return exportPages(medium, std::move(file));
    } catch (const std::exception& e) {
        error_ = e.what();   // nothing leaves the button's handler
        return false;
    }
}

bool PreviewWindow::exportPages(const std::string& medium, std::filesystem::path file) {
    // The print code may set the medium and the PDF parameters when it hears of the export, or
    // refuse it (an answer other than 0; it told the user why).
    if (engine_.previewButton(kButtonExport) != 0) return false;
    std::string m = medium;
    // Read after previewButton, so that a medium the print code has just set counts. It replaces
    // only the PDF button's medium: with "RTF" asked, that button writes RTF, while the RTF and
    // XLS buttons keep their own. "PRV" is the preview itself and is passed over.
    const std::string asked = engine_.printOptionString(opt::kMedium);
    if (medium == "PDF" && !asked.empty() && asked != "PRV") m = asked;
    // A path given by the caller is taken as it is. Otherwise the engine's export file gets the
    // extension of the medium, so "list.pdf" becomes "list.RTF" for RTF. Only without such a file
    // is the user asked, and a cancelled dialog ends the export with error_ still empty.
    if (file.empty()) {
        file = engine_.exportFile();
        const std::string ext = m == "PDF" ? ".pdf" : m == "RTF" ? ".RTF" : ".XLS";
        if (!file.empty()) file.replace_extension(ext);
        else {
            const QString name = askFile(ext);
            if (name.isEmpty()) return false;
            file = name.toStdString();
        }
    }
    return engine_.writeMedium(pages_, m, file, error_) == 0;
}

QString PreviewWindow::askFile(const std::string& ext) {
    const Texts& words = texts();
    QFileDialog d(this, windowTitle(), QString(), QStringLiteral("*%1").arg(qs(ext)));
    d.setObjectName(QStringLiteral("exportFile"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setLabelText(QFileDialog::LookIn, qs(words.lookIn));
    d.setLabelText(QFileDialog::FileName, qs(words.fileName));
    d.setLabelText(QFileDialog::FileType, qs(words.fileType));
    d.setLabelText(QFileDialog::Accept, qs(words.save));
    d.setLabelText(QFileDialog::Reject, qs(words.cancel));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front();
}

void PreviewWindow::tellFailure(const std::string& what) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), qs(what), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("reportFailure"));
    if (!error_.empty()) box.setInformativeText(qs(error_));
    box.exec();
}

bool PreviewWindow::printPages() {
    error_.clear();
    try {
        engine_.previewButton(kButtonPrint);
        // writeMedium takes the number of copies for PRN from this option, so it has to be set
        // before the call. Coming after previewButton, the spin box wins over a count the print
        // code stored there.
        engine_.printSetOption(opt::kCopies, copies_->value());
        return engine_.writeMedium(pages_, "PRN", {}, error_) == 0;
    } catch (const std::exception& e) {
        error_ = e.what();
        return false;
    }
}

}  // namespace report
