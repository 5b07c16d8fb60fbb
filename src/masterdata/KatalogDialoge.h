#pragma once
// Small helpers of the catalogue windows: texts by key, messages over the window, one-time
// filling at the first activation.
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "masterdata/KatalogIndex.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>

namespace katalogui {

inline std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline QString QT(const std::string& key) { return Q(T(key)); }
inline std::string S(const QString& s) { return s.toStdString(); }

// An information with one OK button over the window.
inline void Melden(const QWidget* w, const std::string& text, int icon = 0) {
    const QRect r = w ? w->frameGeometry() : QRect();
    JoxMessage::Show(1, icon, text, r.x(), r.y(), r.width(), r.height());
}
// A question; true for yes. set: the button set (765 "Nein" has the focus).
inline bool Frage(const QWidget* w, int set, const std::string& text) {
    const QRect r = w ? w->frameGeometry() : QRect();
    return JoxMessage::Show(set, 1, text, r.x(), r.y(), r.width(), r.height()) == JoxMessage::kYes;
}
// The message of a refused or failed operation, with what failed when there is a detail.
inline void MeldenErgebnis(const QWidget* w, const katalog::Ergebnis& e) {
    Melden(w, e.detail.empty() || e.textKey.rfind("T_KAT", 0) != 0 ? T(e.textKey) : T(e.textKey) + ": " + e.detail);
}

}  // namespace katalogui
