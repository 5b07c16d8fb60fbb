/*
 * A date field whose text is written with two-digit day and month but read more leniently.
 */
#include "platform/widgets/DateEdit.h"

#include <QCalendarWidget>

namespace widgets {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(QDate::currentDate(), parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Must come before the lines below: calendarWidget() gives null while the popup is off.
    setCalendarPopup(true);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    calendarWidget()->setGridVisible(true);
}

QString DateEdit::dateText() const { return date().toString(QStringLiteral("dd.MM.yyyy")); }

bool DateEdit::setDateText(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!d.isValid() || d < minimumDate() || d > maximumDate()) return false;
    setDate(d);
    return true;
}

}  // namespace widgets
