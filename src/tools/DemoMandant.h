#pragma once
// The demo tenant "Muster" that a first start of Tessaro opens: laid down by TessaroDemo and by the
// tests that start where a new user starts.
#include <string>

namespace tools {

enum class DemoResult { LaidDown, AlreadyThere, Failed };

// Lays the demo tenant down from the program folder's tenant template when the tenant list names
// no tenant, or names only the demo tenant and this user's copy of its data folder has no project
// file; does nothing otherwise. On failure `error` says why.
DemoResult DemoMandantAnlegen(std::string& error);

// The demo tenant's data folder, in the stored (Windows) form.
inline const char* kDemoDataFolder = "c:\\TessaroData\\Muster";
inline const char* kDemoTenant = "Muster";

}  // namespace tools
