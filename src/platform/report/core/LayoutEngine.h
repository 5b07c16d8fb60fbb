#pragma once
// The engine that lays out a job on one of our layouts: page objects, the table with its header,
// row variants, carry-over lines and footer, flowing rich texts, and the pages that result.
// What becomes of the pages (preview file, PDF, printer, RTF, XLSX) is the Output's; without one
// only the preview file ("PRV") is written. Paths may be Windows form or host paths.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/FileStamp.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Layout.h"
#include "platform/report/core/Pages.h"
#include "platform/report/core/TextLayout.h"

namespace report {

class LayoutEngine;

// Writes the finished pages of a job to its medium.
class Output {
public:
    virtual ~Output() = default;
    // medium: "PDF", "PRN", "RTF", "XLS" ("PRV" is written by the engine itself). 0 or an error code.
    virtual int write(const PageSet& pages, const std::string& medium, const LayoutEngine& job, std::string& error) = 0;
};

class LayoutEngine : public Engine {
public:
    // Neither is owned; a null measurer uses ApproxMeasurer.
    explicit LayoutEngine(Measurer* measurer = nullptr, Output* output = nullptr);

    int setOptionString(int n, std::string_view v) override;
    int printSetOptionString(int n, std::string_view v) override;

    int start(const std::filesystem::path& project, std::string_view title) override;
    int print() override;
    int printFields() override;
    int printFieldsEnd() override;
    int currentPage() const override { return pageNo_; }
    int printGetRemainingSpacePerTable(std::string_view field, int dimension) override;
    double contentBottom() const override;
    void resetProjectState() override;
    int printEnd() override;

    // The user pressed a preview button: the callback hears of it first.
    int previewButton(int code) { return notify(Notification::previewButton(code)); }

    bool running() const { return running_; }
    const Layout& layout() const { return layout_; }
    const std::filesystem::path& project() const { return project_; }
    const std::string& title() const { return title_; }
    std::string medium() const;
    std::filesystem::path exportFile() const;
    // The pages of the last ended job (or those finished so far).
    const PageSet& pages() const { return pages_; }
    // Lays out one page of a layout without a job (1: a first page, 2: a following page), with
    // the names as declared now: the designer's view.
    Page sample(const Layout& layout, int page = 1);

private:
    struct Flow {
        size_t object = 0;
        std::vector<TextLine> lines;
        size_t next = 0;
    };
    struct LaidCell {
        std::vector<TextLine> lines;
        std::string content;
    };
    struct LaidLine {
        const TableLine* line = nullptr;
        double height = 0;
        std::vector<LaidCell> cells;
        bool continued = false;   // the rest of a row split over pages
    };

    EvalContext ctx() const;
    void layPicture(const TableCell& cell, const EvalContext& c, LaidCell& lc);
    bool onThisPage(const LayoutObject& o) const;
    void openPage();
    // last: the section's last page (LastPage() is true for the objects placed now).
    void closePage(bool carry, bool last = false);
    static bool atPageEnd(const LayoutObject& o);
    // The object's bottom on the page.
    double placeObject(size_t index, double yOffset);
    double placeLines(const std::vector<TextLine>& lines, size_t from, size_t& next, double x, double y,
                      double limit);
    LaidLine layLine(const TableLine& l);
    double placeLine(const LaidLine& l, int lineType, double limit);
    LaidLine splitLine(const LaidLine& l, double limit);
    double linesHeight(const std::vector<TableLine>& lines);
    void placeLines(const std::vector<TableLine>& lines, int lineType, double limit);
    void startTableOnPage();
    double emptyPageRoom();
    double tableTop() const;
    double tableTopOn(bool first) const;
    bool waitForFlows();
    // The first object below the table that begins a new page now; the object count when none does.
    size_t pageBreakAfterTable() const;
    bool printsSomething(const LayoutObject& o) const;
    double tableBottom() const;
    void finishFlows();
    void resetSection();

    // The layout file last read, with what identified it then: a job of the same unchanged file
    // starts from this copy instead of parsing the file again. Kept only once the file's times
    // have settled.
    struct KeptLayout {
        std::filesystem::path file;
        os::FileStamp stamp;
        Layout layout;
    };

    Measurer* measurer_;
    ApproxMeasurer approx_;
    Output* output_;
    std::optional<KeptLayout> keptLayout_;
    Layout layout_;
    std::filesystem::path project_;
    std::string title_;
    bool running_ = false;
    PageSet pages_;
    std::vector<size_t> sectionStarts_;
    bool pageOpen_ = false;
    Page page_;
    int pageNo_ = 0;
    double cursor_ = 0;
    double flowBottom_ = 0;
    double endBottom_ = 0;      // bottom of the objects placed below the table's end
    bool closingLast_ = false;
    bool tableOnPage_ = false;
    int rowsOnPage_ = 0;
    int linesOnPage_ = 0;        // the table's lines on the open page, each line kind counted
    int rowsInSection_ = 0;
    bool pendingBreak_ = false;
    bool brokeEmpty_ = false;
    bool tableEnded_ = false;
    bool sectionOutput_ = false;
    std::vector<Flow> flows_;
    std::optional<LaidLine> pendingRow_;
};

}  // namespace report
