#pragma once
// The table kinds of the data store: table name, columns with their type words and keys.
// Creation texts, insert texts, parameter clearing and the cloud change check all read these
// lists, so a column is named in one place only. Type words stay exactly as stored files have
// them ("INTEGET", "TEXE").
#include <string>
#include <string_view>
#include <vector>

namespace tablekinds {

struct Column {
    std::string_view name;
    std::string_view type;
};

struct TableDef {
    int kind = -1;
    std::string_view table;      // "" for kind 80's existence test (it has no name there)
    std::string_view realTable;  // the table the creation text makes
    std::string_view head;       // "CREATE TABLE JoxTable (" ...
    std::vector<Column> columns;
    std::vector<std::string_view> keys;  // empty: no key piece
};

// Table kinds that have a creation text: 0 to 17, 21, 22, 23, 31, 32, 34, 41, 42, 43, 80.
// nullptr for any other kind.
const TableDef* find(int tableKind);

// Table name used by the existence test of a table kind; "" when the kind has none.
std::string tableName(int tableKind);

// The creation text of a table kind, "" when it has none.
std::string creationText(int tableKind);

// Column names of a table kind in table order (empty when unknown).
std::vector<std::string> columnNames(int tableKind);

// True when the table kind has a column of that name (exact, as the code writes it).
bool hasColumn(int tableKind, std::string_view column);

}  // namespace tablekinds
