#pragma once
// A small designer for our layouts: the first or a following page as it prints with the names
// declared now, the layout's objects with their places and values, every declared name with its
// current value; an object's place and value can be changed and the layout saved.
#include <QDialog>
#include <filesystem>

#include "platform/report/core/Layout.h"
#include "platform/report/core/Pages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace report {

class ReportEngine;

class LayoutDesigner : public QDialog {
    Q_OBJECT
public:
    // False with a message in `error` when the layout cannot be read (the dialog is then not usable).
    LayoutDesigner(ReportEngine& engine, std::filesystem::path layoutFile, QWidget* parent = nullptr);
    bool loaded() const { return loaded_; }
    const std::string& lastError() const { return error_; }

    // What the edit fields and buttons do.
    void selectObject(int index);
    bool applyEdit();   // the edit fields into the selected object; false with a message
    bool save();        // the layout back to its file (through a temporary beside it)
    const Layout& layout() const { return layout_; }
    const Page& shownPage() const { return shown_; }   // the sample page as drawn last

private:
    void render();
    bool saveLayout();
    void fillObjects();
    void fillNames();

    ReportEngine& engine_;
    std::filesystem::path file_;
    Layout layout_;
    Page shown_;
    bool loaded_ = false;
    int selected_ = -1;
    std::string error_;
    QComboBox* page_ = nullptr;
    QLabel* image_ = nullptr;
    QListWidget* objects_ = nullptr;
    QTableWidget* names_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* w_ = nullptr;
    QLineEdit* h_ = nullptr;
    QLineEdit* value_ = nullptr;
};

}  // namespace report
