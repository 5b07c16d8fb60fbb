#pragma once
// The tenant window of the catalogue app program: one button per tenant; a double click makes
// that tenant the active one of the user.
#include <QDialog>

namespace widgets {
class FormSize;
class InspectorBar;
}  // namespace widgets

class TpFrmMandWaehlen : public QDialog {
    Q_OBJECT
public:
    TpFrmMandWaehlen(QWidget* owner, int value);
    ~TpFrmMandWaehlen() override;

    void FormActivate();
    void pInspectorBar1ItemDblClick(int panel, int item);

    widgets::InspectorBar* pInspectorBar1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int value_;
    widgets::FormSize* pFormSize1 = nullptr;
};
