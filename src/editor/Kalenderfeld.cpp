/*
 * Gives a line edit a drop-down calendar. The arrow and Alt+Down both lead to Oeffnen, which sets
 * the calendar from the field's text, and a picked day goes back through Uebernehmen. The object,
 * the arrow and the calendar are children of the field and are destroyed with it.
 */
#include "editor/Kalenderfeld.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace dokeditor {

Kalenderfeld::Kalenderfeld(QLineEdit* field, const char* name, std::function<void()> geoeffnet,
                           std::function<void()> gewaehlt)
    : QObject(field), field_(field), geoeffnet_(std::move(geoeffnet)), gewaehlt_(std::move(gewaehlt)) {
    knopf_ = field->addAction(field->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    knopf_->setObjectName(QString::fromLatin1(name) + "Knopf");
    kalender_ = new QCalendarWidget(field);
    kalender_->setObjectName(name);
    // As a popup the calendar is a window of its own that closes on a click outside it, which is
    // why Oeffnen places it in screen coordinates.
    kalender_->setWindowFlag(Qt::Popup);
    kalender_->setGridVisible(true);
    kalender_->hide();
    connect(knopf_, &QAction::triggered, this, [this] { Oeffnen(); });
    connect(kalender_, &QCalendarWidget::clicked, this, [this] { Uebernehmen(); });
    // The signal clicked covers the mouse; activated adds the Enter key.
    connect(kalender_, &QCalendarWidget::activated, this, [this] { Uebernehmen(); });
    field->installEventFilter(this);
}

void Kalenderfeld::Oeffnen() {
    if (!field_->isEnabled() || field_->isReadOnly()) return;
    // Reads "3.4.2024" as well as "03.04.2024"; an empty or unreadable text opens the calendar on
    // today.
    const QDate d = QDate::fromString(field_->text().trimmed(), "d.M.yyyy");
    kalender_->setSelectedDate(d.isValid() ? d : QDate::currentDate());
    kalender_->setFirstDayOfWeek(Qt::Monday);
    // Runs before the size is adjusted, so what the callback changes on the calendar is still
    // measured.
    if (geoeffnet_) geoeffnet_();
    kalender_->adjustSize();
    kalender_->move(field_->mapToGlobal(QPoint(0, field_->height())));
    kalender_->show();
    kalender_->setFocus();
}

void Kalenderfeld::Uebernehmen() {
    const QDate d = kalender_->selectedDate();
    kalender_->hide();
    field_->setFocus();
    // Setting the text from code does not emit textEdited, so a form learns of the picked day
    // through gewaehlt_.
    field_->setText(d.toString("dd.MM.yyyy"));
    if (gewaehlt_) gewaehlt_();
}

bool Kalenderfeld::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) {
            Oeffnen();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace dokeditor
