#pragma once
// What every small dialog of the positions tab has: a help button opening its help topic and
// Shift+F12 showing the name of its program unit in the caption; and the wait panel shown over the
// positions grid while a long run works on the rows.
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>

class QBoxLayout;
class QDialog;
class QWidget;

// Adds the help button (named "pBBHilfe") at the start of the button row and the Shift+F12 key.
void Dialog_Hilfe(QDialog& dialog, QBoxLayout& knoepfe, const QString& einheit, int thema = 0);
// The same for a dialog laid out by hand: the help button at the given place.
void Dialog_Hilfe(QDialog& dialog, const QRect& platz, const QString& einheit, int thema);

// Shows "T_3011" over the widget while it lives; painted at once, as the run that follows keeps
// the event loop busy.
class TpWartepanel {
public:
    explicit TpWartepanel(QWidget* ueber);
    ~TpWartepanel();
    TpWartepanel(const TpWartepanel&) = delete;
    TpWartepanel& operator=(const TpWartepanel&) = delete;
    // The panel on screen (nullptr after it is gone), for tests.
    static QLabel* Aktiv();

private:
    QPointer<QLabel> panel_;
};
