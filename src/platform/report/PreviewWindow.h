#pragma once
// The modal preview: pages with zoom, print with copies, and the exports the job offers.
// Its buttons carry symbols and medium names only, so that it needs no texts of its own.
#include <QDialog>

#include "platform/report/core/Pages.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace report {

class ReportEngine;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(ReportEngine& engine, PageSet pages, QWidget* parent = nullptr);

    int page() const { return page_; }
    int zoom() const;
    void showPage(int index);
    // The user's actions, as the buttons do them; false with a message when they fail.
    bool exportTo(const std::string& medium, std::filesystem::path file = {});
    bool printPages();
    const std::string& lastError() const { return error_; }
    // What the job laid out, as every export of this preview draws it.
    const PageSet& pages() const { return pages_; }

private:
    void render();
    bool exportPages(const std::string& medium, std::filesystem::path file);
    ReportEngine& engine_;
    PageSet pages_;
    int page_ = 0;
    QLabel* image_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QSpinBox* copies_ = nullptr;
    std::string error_;
};

}  // namespace report
