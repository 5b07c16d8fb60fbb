#pragma once
// The report engine as the print code drives it: declare names, start a job on a layout, run the
// page loop, end the job. Declarations and options live in this base; the job is the derived
// engine's (the layout engine that lays out and writes pages, the recording engine of tests).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/report/core/Declarations.h"
#include "platform/report/core/Types.h"

namespace report {

class Engine {
public:
    virtual ~Engine() = default;

    // Declarations: the starts forget all variables or all fields; a name declared again is
    // replaced, at any time (before the job, between rows, inside a callback).
    virtual void defineVariableStart();
    virtual void defineFieldStart();
    virtual void defineVariable(std::string_view name, std::string_view content, ValueType type);
    virtual void defineField(std::string_view name, std::string_view content, ValueType type);
    void defineVariable(std::string_view name, std::string_view content, std::uint32_t typeNo) {
        defineVariable(name, content, typeFromNumber(typeNo));
    }
    void defineField(std::string_view name, std::string_view content, std::uint32_t typeNo) {
        defineField(name, content, typeFromNumber(typeNo));
    }
    virtual void defineSumVariable(std::string_view name, std::string_view content);
    std::string sumVariable(std::string_view name) const;     // "0" when never set
    virtual void defineUserVariable(std::string_view name, std::string_view content);
    std::string userVariable(std::string_view name) const;    // "" when never set
    const Declarations& declarations() const { return decl_; }

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Options of the engine and of the running job; 0 = accepted.
    virtual int setOption(int n, long long v);
    long long option(int n) const { return options_.get(n); }
    virtual int setOptionString(int n, std::string_view v);
    std::string optionString(int n) const { return options_.getString(n); }
    bool hasOptionString(int n) const { return options_.hasString(n); }
    virtual int printSetOption(int n, long long v);
    long long printOption(int n) const;
    virtual int printSetOptionString(int n, std::string_view v);
    std::string printOptionString(int n) const { return printOptions_.getString(n); }
    // Export parameters by export ("PDF", "RTF", "XLS") and key; keys compare without case.
    virtual void setExportParameter(std::string_view exportName, std::string_view key, std::string_view value);
    std::string exportParameter(std::string_view exportName, std::string_view key) const;
    void setPrinterDefaultsDir(const std::filesystem::path& dir) { printerDir_ = dir; }
    const std::filesystem::path& printerDefaultsDir() const { return printerDir_; }
    void setDebug(bool on) { debug_ = on; }

    // The job. start() forgets a job that was never ended.
    virtual int start(const std::filesystem::path& project, std::string_view title) = 0;
    virtual int print() = 0;
    virtual int printFields() = 0;
    virtual int printFieldsEnd() = 0;
    virtual int currentPage() const = 0;
    // The room (thousandths of a mm) the open page's table has left for rows; an engine that does
    // not lay out pages has room enough.
    virtual int printGetRemainingSpacePerTable(std::string_view field, int dimension) {
        (void)field;
        (void)dimension;
        return 1000000;
    }
    // How far down the open page (mm) the table and what follows its end reach; 0 when unknown.
    virtual double contentBottom() const { return 0; }
    virtual void resetProjectState() = 0;
    virtual int printEnd() = 0;
    virtual void printSetBoxText(std::string_view text, int percent);
    std::string boxText() const { return boxText_; }
    int boxPercent() const { return boxPercent_; }
    std::string lastError() const { return error_; }

protected:
    int notify(const Notification& n) { return callback_ ? callback_(n) : 0; }
    int fail(int code, std::string message) {
        error_ = std::move(message);
        return code;
    }
    void resetJobOptions() { printOptions_.clear(); }

    Declarations decl_;
    OptionStore options_;
    OptionStore printOptions_;
    std::map<std::string, std::string> exportParams_;   // "PDF|pdf.pdfamode" -> value
    std::filesystem::path printerDir_;
    Callback callback_;
    std::string error_;
    std::string boxText_;
    int boxPercent_ = 0;
    bool debug_ = false;
};

}  // namespace report
