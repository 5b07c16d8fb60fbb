#pragma once
// A supplier's XML article file into a catalogue's article file: one article per price element.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/ArtImportCloud.h"

namespace supplierxml {

// The value of a start tag's text: from its first double quote to its ">", quotes removed.
std::string TagValue(const std::string& tagText);
std::string UnitValue(const std::string& tagText);        // TagValue, "Stück" as "Stk"
std::string SurchargePrice(const std::string& tagText);   // between "Preis=" and "Txt=", quotes removed

// An article whose price is no xs:decimal ("1'250.05", "12,50", "1e3", "NaN"): not written, told
// by the file's line. An empty price reads as 0.
struct Refusal {
    int line = 0;
    std::string article;
    std::string price;   // as the file has it
};

struct Result {
    bool ok = false;
    std::vector<Refusal> refused;   // the other articles are written
    std::string textKey;   // "T_224" the catalogue, "T_IMP01" a broken file
    std::string error;     // with the line of a broken file
    int line = 0;
    std::size_t written = 0;
};

// Reads the whole file first; a file that is not well-formed imports nothing. The articles are
// written in one transaction.
Result Import(const std::string& xmlBytes, const std::filesystem::path& catalogueFile,
              const artimport::PositionFont& font, const std::function<void(const std::string& nr)>& progress = {});

}  // namespace supplierxml
