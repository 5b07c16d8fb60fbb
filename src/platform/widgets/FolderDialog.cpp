#include "platform/widgets/FolderDialog.h"

#include <QDir>
#include <QFileDialog>

namespace widgets {

bool FolderDialog::execute(QWidget* parent) {
    QFileDialog dlg(parent, title_);
    dlg.setObjectName(QStringLiteral("FolderDialog"));
    dlg.setFileMode(QFileDialog::Directory);
    // Our own dialog, so it looks and behaves the same on every desktop (and under test).
    dlg.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!directory_.isEmpty() && QDir(directory_).exists()) dlg.setDirectory(directory_);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    directory_ = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    return true;
}

}  // namespace widgets
