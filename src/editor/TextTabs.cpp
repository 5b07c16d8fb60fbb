/*
 * Lays out the text tabs and fills their editors, with pictures as the longest path. A target
 * number is resolved to an editor, a file is chosen and decoded, and its pixels become millimetres
 * that the user can change. These become pixels again, and the picture is drawn at that size on a
 * white bitmap and inserted. The chooser and the last file live in function-local statics, so all
 * targets share them. The editors are looked up on the current document window at each call and
 * not kept here.
 */
#include "editor/TextTabs.h"

#include "documents/DocumentWindow.h"
#include "documents/Services.h"
#include "documents/TextBilder.h"
#include "foundationui/DocumentTab.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "positions/TpFrmPicGroesse.h"
#include "platform/widgets/RichEdit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>

namespace texttabs {
namespace {
// An empty function is the normal state and makes Bilddatei_waehlen open the Qt file dialog.
Dateiwahl& chooser() {
    static Dateiwahl c;
    return c;
}
std::string& lastFile() {
    static std::string f;  // one open dialog for the three buttons
    return f;
}
const char* LogTag(int target) { return target == 1 ? "Pic Vortexttext" : target == 2 ? "Pic Schlusstext" : "Pic Deckblatt"; }

int ScreenDpi() {
    QScreen* s = QApplication::primaryScreen();
    return s ? static_cast<int>(s->logicalDotsPerInch()) : 96;
}

// A size of 0 or an empty font name in the settings leaves that property of the editor as it is.
void PositionFont(widgets::RichEdit* e) {
    if (Hauptlayout().PosiGrad > 0) e->setSelFontSize(Hauptlayout().PosiGrad);
    if (!Hauptlayout().PosiSchriftart.empty()) e->setSelFontName(QString::fromStdString(Hauptlayout().PosiSchriftart));
}
}  // namespace

// Needs a tab whose layout is a QGridLayout and does nothing otherwise. Deleting the items taken
// out of the grid does not delete the widgets they held, so the same controls can be placed again
// below.
void Anordnen(DocumentTab& tab, std::initializer_list<QWidget*> top, widgets::RichEdit* editor, QFrame* panel) {
    auto* grid = qobject_cast<QGridLayout*>(tab.layout());
    if (!grid) return;
    while (QLayoutItem* item = grid->takeAt(0)) delete item;
    const auto rowOf = [&tab](std::initializer_list<QWidget*> controls) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* c : controls) {
            if (!c) h->addStretch(1);  // a gap: what follows stands at the right
            else h->addWidget(c);
        }
        return h;
    };
    grid->addLayout(rowOf(top), 0, 0, 1, 2);
    grid->addWidget(editor, 1, 0);
    grid->addWidget(panel, 1, 1);
    if (panel->minimumWidth() == 0) panel->setMinimumWidth(200);  // the design's, until the window's band sets it
    auto* below = new QHBoxLayout;
    below->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, control] : tab.Controls()) {
        auto* w = qobject_cast<QWidget*>(control);
        // Controls that already have a place are skipped, because adding them here would move them
        // out of it. The null gaps in `top` do no harm, as w is not null by then.
        if (!w || w == editor || w == panel || std::find(top.begin(), top.end(), w) != top.end()) continue;
        below->addWidget(w);
    }
    below->addStretch(1);
    grid->addLayout(below, 2, 0, 1, 2);
}

// Gives nullptr for an unknown target, without a document window or when the window lacks that
// tab, so callers must test the result.
widgets::RichEdit* Editor(int target) {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return nullptr;
    switch (target) {
    case 1: return w->Tab<TpTSVortxt>() ? w->Tab<TpTSVortxt>()->pLMDREVortxt : nullptr;
    case 2: return w->Tab<TpTSSchlusstxt>() ? w->Tab<TpTSSchlusstxt>()->pLMDRESchlusstxt : nullptr;
    case 3: return w->Tab<TpTSDeckblatt>() ? w->Tab<TpTSDeckblatt>()->pLMDREDecktxt : nullptr;
    default: return nullptr;
    }
}

void Tab_betreten(widgets::RichEdit* editor) {
    if (!editor) return;
    editor->setFocus();
    // Blanks count as text: only a text without any character starts in the position font.
    if (editor->toPlainText().isEmpty()) PositionFont(editor);
}

void Text_leeren(widgets::RichEdit* editor) {
    if (!editor) return;
    editor->selectAllText();
    editor->clearText();
    editor->setFocus();
    // The font comes after the clearing, so that it applies to what is typed next and not to the
    // text being removed.
    PositionFont(editor);
}

void Titelzusatz_Zeilen(const widgets::RichEdit& title, QLabel& caption) {
    // A QTextDocument has one block even when empty, so the empty text is tested separately and
    // counts 0. "a" gives 1, and "a", a line break and "b" give 2.
    const int lines = title.toPlainText().isEmpty() ? 0 : title.document()->blockCount();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%i", lines);
    caption.setText(QString::fromStdString(IniTexte::Text("T_3079", "", 99) + ": " + buf));
}

void SetDateiwahl(Dateiwahl choose) { chooser() = std::move(choose); }

bool Bild_in_Editor(widgets::RichEdit& editor, int target, const std::string& file) {
    // The same resolution serves both directions, pixels to millimetres for the proposal and
    // millimetres to pixels for the bitmap. Different values would change the size of a picture
    // whose proposal was simply accepted.
    const int r = textbilder::Aufloesung(target, ScreenDpi());
    const bool jpeg = textbilder::IstJpeg(file, target);
    // The name decides the format; a file of another one is refused by the reader.
    QImageReader reader(QString::fromStdString(file), jpeg ? "jpeg" : nullptr);
    // Anything not treated as JPEG is recognised by its content, so a PNG file named .bmp still
    // loads.
    if (!jpeg) reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        const QWidget* w = DocumentWindowWidget();
        JoxMessage::Show(1, 2, IniTexte::Text("T_EDT01", "", 99) + "\n\n" + file + "\n" + reader.errorString().toStdString(),
                         w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0, w ? w->height() : 0);
        return false;
    }
    if (!jpeg && target == 1) {
        editor.insertPicture(picture);  // the preface takes other pictures as they are
        return true;
    }
    const bool whole = target == 3;
    int height = textbilder::Millimeter(picture.height(), r, whole);
    int width = textbilder::Millimeter(picture.width(), r, whole);
    TpFrmPicGroesse::Zeigen(height, width, DocumentWindowWidget());  // Cancel leaves the proposal
    const int pw = textbilder::Pixel(width, r), ph = textbilder::Pixel(height, r);
    // A size that comes to no pixels ends here with the editor untouched, since a QImage without
    // width or height cannot be painted on.
    if (pw <= 0 || ph <= 0) return false;
    QImage bitmap(pw, ph, QImage::Format_RGB888);
    // A new QImage has undefined contents and RGB888 has no alpha channel, so the white fill is
    // what shows through the transparent parts of a picture.
    bitmap.fill(Qt::white);
    {
        // The block ends the painter before the bitmap is handed to the editor.
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, pw, ph), picture);
    }
    editor.insertPicture(bitmap);
    return true;
}

bool Bild_einfuegen(int target) {
    widgets::RichEdit* editor = Editor(target);
    // Tested before the file dialog opens, so the user is not asked for a file that has nowhere to
    // go.
    if (!editor) return false;
    JoxLogfile::WriteLog(LogTag(target), "Dateiname", lastFile());
    const std::string file = Bilddatei_waehlen();
    if (file.empty()) return false;
    return Bild_in_Editor(*editor, target, file);
}

std::string Bilddatei_waehlen() {
    std::string file;
    if (chooser()) {
        file = chooser()(lastFile());
    } else {
        file = QFileDialog::getOpenFileName(DocumentWindowWidget(), QString(), QString::fromStdString(lastFile()),
                                            "Bilder (*.jpg *.jpeg *.png *.bmp *.gif);;* (*)")
                   .toStdString();
    }
    // Cancel returns an empty name and keeps the remembered file, which the next dialog then
    // proposes again.
    if (!file.empty()) lastFile() = file;
    return file;
}

}  // namespace texttabs
