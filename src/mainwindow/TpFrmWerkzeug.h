#pragma once
// The tool and equipment picker that the article search fills; empty until the article search exists.
#include <QDialog>

class TpFrmWerkzeug : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmWerkzeug(QWidget* owner = nullptr);
};

extern TpFrmWerkzeug* pFrmWerkzeug;
