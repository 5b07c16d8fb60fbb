#pragma once
// Choosing a folder: a directory dialog with an edit box for the path. Paths are host paths.
#include <QString>

class QWidget;
class QFileDialog;

namespace widgets {

class FolderDialog {
public:
    void setTitle(const QString& title) { title_ = title; }
    // The folder the dialog starts in, and after a confirmed run the chosen one.
    void setDirectory(const QString& folder) { directory_ = folder; }
    QString directory() const { return directory_; }

    // Modal; true when the user confirmed a folder.
    bool execute(QWidget* parent = nullptr);

private:
    QString title_;
    QString directory_;
};

}  // namespace widgets
