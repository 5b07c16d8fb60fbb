#pragma once
// The tenant choice: every tenant of the tenant list as an item; a double click records it as the
// user's active tenant and closes. The opener decides what follows.
#include <QDialog>

#include <string>

namespace widgets {
class InspectorBar;
}

class TpFrmMandWaehlen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMandWaehlen(QWidget* owner = nullptr);

    // Caption, hint and the items of the tenant list of this moment.
    void FormActivate();
    // Writes [Mandant] "aktiv" = the item's caption (errors swallowed), sets DialogOk and closes.
    // The one item of an empty list names no tenant and closes without writing.
    void pInspectorBar1ItemDblClick(int panel, int item);

    widgets::InspectorBar* pInspectorBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool hasTenants_ = false;
};
