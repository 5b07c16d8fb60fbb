#pragma once
// RTF and XLSX exports of laid-out pages.
#include <filesystem>
#include <string>

#include "platform/report/core/Pages.h"

namespace report {

// Positioned: every text at its place in a frame of the page; flowing: the texts of a line joined
// with tabs, one paragraph a line, a page break between pages.
bool writeRtf(const PageSet& pages, const std::filesystem::path& file, bool flowing, std::string& error);
// The texts of all pages in rows (one a printed line) and columns (by their left edge); amounts
// become numbers.
bool writeXlsx(const PageSet& pages, const std::filesystem::path& file, std::string& error);

}  // namespace report
